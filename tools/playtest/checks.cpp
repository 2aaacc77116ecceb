// The commands that pass time and look at the game without touching it.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/assets/image.h"
#include "playtest/state.h"

namespace playtest {
namespace {

using Comparison = std::function<bool(const Json&, const Json&)>;

/// Only two numbers or two texts have an order, so what is absent is neither less nor more than anything.
template <class Order>
bool InOrder(const Json& a, const Json& b) {
    // The JSON library orders values of different types by their type, so without this test null <
    // 5 would hold.
    return ((a.is_number() && b.is_number()) || (a.is_string() && b.is_string())) && Order()(a, b);
}

// Equality takes any two types: "5" != 5 holds, while < and >= between them both fail.
const std::map<std::string, Comparison> kComparisons = {
    {"==", std::equal_to<Json>()},      {"!=", std::not_equal_to<Json>()},
    {"<", InOrder<std::less<Json>>},    {"<=", InOrder<std::less_equal<Json>>},
    {">", InOrder<std::greater<Json>>}, {">=", InOrder<std::greater_equal<Json>>},
};

// Parsed once from the script and then tested as often as needed, each time against the state of
// that moment.
class Condition {
public:
    explicit Condition(Words& words) : pointer_(words.Text("POINTER")) {
        // An empty pointer is allowed and means the whole state; any other has to start with a
        // slash.
        if (!pointer_.empty() && !pointer_.starts_with('/')) Words::Refuse("POINTER", pointer_);
        compare_ = words.Choice("OP", kComparisons);
        // Ends at the word `within`, which ParseUntil then skips before it reads the seconds.
        const std::string text = words.Verbatim("within");
        // Bad text gives a discarded value instead of an exception, so it can be refused in the
        // script's terms. Texts need their quotes: "Idle" parses, a bare Idle does not.
        value_ = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (value_.is_discarded()) Words::Refuse("a JSON VALUE", text);
    }

    bool Holds(Session& session) const { return compare_(StateAt(session, pointer_), value_); }
    std::string Seen(Session& session) const {
        return fmt::format("{} is {}", pointer_, OneLine(StateAt(session, pointer_)));
    }

private:
    std::string pointer_;
    Comparison compare_;
    Json value_;
};

Action ParseWait(Words& words) {
    // The capture reads the word while the script is being parsed, so a bad amount shows up then
    // and the action keeps no reference to the words.
    return [seconds = words.Amount("SECONDS")](Session& session) { session.RunSeconds(seconds); };
}

Action ParseExpect(Words& words) {
    return [condition = Condition(words)](Session& session) {
        if (!condition.Holds(session)) throw Failure(condition.Seen(session));
    };
}

Action ParseUntil(Words& words) {
    // A statement of its own, because the words have to be taken in order: condition, `within`,
    // seconds.
    const Condition condition(words);
    words.Skip("within");
    return [condition, seconds = words.Amount("SECONDS")](Session& session) {
        if (session.RunUntil(seconds, [&] { return condition.Holds(session); })) return;
        // Reads the state once more, so the message shows the value that was there when time ran
        // out.
        throw Failure(fmt::format("after {} s, {}", seconds, condition.Seen(session)));
    };
}

Action ParseState(Words& words) {
    return [pointer = words.AtEnd() ? "" : words.Text("POINTER")](Session& session) {
        session.Output() << OneLine(StateAt(session, pointer)) << std::endl;
    };
}

void WritePicture(const Image& picture, const std::filesystem::path& file) {
    std::error_code ignored;
    // A folder that cannot be made needs no report of its own: the file then fails to open, and
    // the check below throws.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::vector<std::uint8_t> png = EncodePng(picture);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Flushing brings out a late write error here, where it can still be reported; the destructor
    // would swallow it. A file that never opened fails here too.
    if (!out.flush()) throw Failure(fmt::format("cannot write {}", file.string()));
}

Action ParseShot(Words& words) {
    return [file = words.Text("FILE")](Session& session) {
        // An absolute FILE replaces the shots folder instead of going under it.
        WritePicture(session.Shoot(), std::filesystem::path(session.ShotsFolder()) / file);
    };
}

}  // namespace

void AddChecks(Vocabulary& vocabulary) {
    vocabulary.commands.insert({
        {"wait", {"SECONDS", "Runs frames", ParseWait}},
        {"expect", {"POINTER OP VALUE", "Compares part of the state with a JSON value", ParseExpect}},
        {"until", {"POINTER OP VALUE within SECONDS", "Runs frames until that holds", ParseUntil}},
        {"state", {"[POINTER]", "Prints the state, or part of it, as one line", ParseState}},
        {"shot", {"FILE", "Writes a PNG of the frame", ParseShot}},
    });
}

}  // namespace playtest

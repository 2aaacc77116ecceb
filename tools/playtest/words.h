#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

/// One line of a script, read word by word. Spaces part the words, except between double quotes; `#` starts a comment.
/// Whatever is missing or malformed is an `app::UsageError`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next_ == words_.size(); }
    /// Passes the next word if it is this one.
    bool Skip(std::string_view word);
    void ExpectEnd() const;

    /// The next word without its quotes. `what` names it in the error.
    std::string Text(std::string_view what);
    /// A finite number.
    float Number(std::string_view what);
    /// A finite number that is not negative: seconds, metres.
    float Amount(std::string_view what);
    /// DX and DY, which count pixels right and down, as the engine counts them: right and up.
    engine::Vec2 Offset();
    /// The words before `stop`, or all that remain, with their quotes.
    std::string Verbatim(std::string_view stop);

    template <class Value>
    Value Choice(std::string_view what, const std::map<std::string, Value>& choices) {
        const std::string word = Text(what);
        if (!choices.contains(word)) Refuse(what, word);
        return choices.at(word);
    }

    [[noreturn]] static void Refuse(std::string_view what, std::string_view word);

private:
    struct Word {
        std::string text;
        std::string verbatim;
    };

    static Word TakeWord(std::string_view& line);

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

}  // namespace playtest

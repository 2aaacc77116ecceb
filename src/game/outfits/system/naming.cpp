/*
 * Sorts materials and garments by the pieces of their names between underscores, and compares
 * names in a form of lower-case letters and digits without "(Clone)". NormalizedReader yields that
 * form one character at a time, so that NormalizeOutfitName, OutfitNamesMatch and
 * IsPlaceholderName agree on what counts. The pieces are views into the caller's string, which
 * must outlive them.
 */
#include "game/outfits/system/naming.h"

namespace game::Halvard::Garmentry {
namespace {

constexpr std::string_view kClone = "(Clone)";
constexpr std::string_view kInstance = " (Instance)";

std::string_view FirstPiece(std::string_view name) {
    return name.substr(0, name.find('_'));
}

/// Empty when there is no underscore.
std::string_view SecondPiece(std::string_view name) {
    const std::size_t underscore = name.find('_');
    return underscore == std::string_view::npos ? "" : FirstPiece(name.substr(underscore + 1));
}

/// Reads a name in its normalised form without allocating: the look ray asks about names in every frame.
class NormalizedReader {
public:
    explicit NormalizedReader(std::string_view name) : rest_(name) {}

    /// The next letter or digit in lower case; 0 at the end.
    char Next() {
        while (!rest_.empty()) {
            const char c = rest_.front();
            // Skips a whole "(Clone)" at once, or its letters would be read as part of the name.
            // `c` is then the bracket, which yields nothing, so the loop goes on.
            rest_.remove_prefix(rest_.starts_with(kClone) ? kClone.size() : 1);
            if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
        }
        return 0;
    }

private:
    std::string_view rest_;
};

// Takes the reader by value, so that looking ahead leaves the caller's place unmoved. `word` must
// already be in normalised form.
bool Continues(NormalizedReader reader, std::string_view word) {
    for (const char letter : word)
        if (reader.Next() != letter) return false;
    return true;
}

}  // namespace

MaterialClass ClassOfMaterial(std::string_view name) {
    // "Mat_Outfit (Instance) (Instance)" gives "Outfit": the suffix is stripped as often as it
    // occurs.
    std::string_view kind = SecondPiece(name);
    while (kind.ends_with(kInstance)) kind.remove_suffix(kInstance.size());
    if (kind == "Outfit") return MaterialClass::Outfit;
    if (kind == "Skin") return MaterialClass::Skin;
    if (kind == "Glasses") return MaterialClass::Glasses;
    return FirstPiece(name) == "OutlineFill" ? MaterialClass::OutlineFill : MaterialClass::None;
}

std::string WithoutClone(std::string_view name) {
    std::string result(name);
    for (std::size_t at = 0; (at = result.find(kClone, at)) != std::string::npos;) result.erase(at, kClone.size());
    return result;
}

std::string_view CategoryOf(std::string_view garmentName) {
    return SecondPiece(garmentName);
}

std::string TemplatePath(std::string_view garmentName) {
    const std::string name = WithoutClone(garmentName);
    return std::string(CategoryOf(name)) + '/' + name;
}

std::string NormalizeOutfitName(std::string_view name) {
    std::string normalized;
    NormalizedReader reader(name);
    while (const char c = reader.Next()) normalized += c;
    return normalized;
}

bool OutfitNamesMatch(std::string_view a, std::string_view b) {
    NormalizedReader left(a);
    NormalizedReader right(b);
    for (;;) {
        // The shorter name yields 0 against the other's letter and fails here, so a 0 that gets
        // past means that both ended together.
        const char c = left.Next();
        if (c != right.Next()) return false;
        if (c == 0) return true;
    }
}

bool IsPlaceholderName(std::string_view name) {
    NormalizedReader reader(name);
    // Tries each starting place in turn, so the word may stand anywhere: "Hat_Empty" reads as
    // "hatempty" and matches after three steps.
    while (!Continues(reader, "naked") && !Continues(reader, "empty"))
        if (reader.Next() == 0) return false;
    return true;
}

}  // namespace game::Halvard::Garmentry

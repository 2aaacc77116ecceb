/*
 * Splits argument strings at marker characters and parses number lists; cutting shortens the
 * caller's string in place, so the order of cuts matters.
 */
#include "words.h"

#include <algorithm>
#include <charconv>

#include "engine/core/fault.h"

namespace view {

std::string CutSuffix(std::string& text, char mark) {
    const std::size_t at = text.rfind(mark);
    // An empty result can also mean that nothing followed the mark, but then `text` still loses
    // the mark.
    if (at == std::string::npos) return {};
    std::string suffix = text.substr(at + 1);
    text.erase(at);
    return suffix;
}

std::string CutPrefix(std::string& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return {};
    std::string prefix = text.substr(0, at);
    text.erase(0, at + 1);
    return prefix;
}

std::vector<float> Numbers(const std::string& text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    for (const char* next = text.data(); next < end; ++next) {
        const auto read = std::from_chars(next, end, numbers.emplace_back());
        engine::Expect(read.ec == std::errc(), "not numbers: " + text);
        // The loop's `++next` then skips one separator, whichever character it is: "640x480" gives
        // 640 and 480.
        next = read.ptr;
    }
    return numbers;
}

engine::Vec4 Vector(const std::vector<float>& numbers) {
    engine::Vec4 vector;
    // Numbers past the fourth are ignored.
    for (int i = 0; i < std::min(4, static_cast<int>(numbers.size())); ++i) vector[i] = numbers[i];
    return vector;
}

}  // namespace view

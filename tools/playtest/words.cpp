/*
 * Splits a line into words up front, then hands them out from left to right. Each word is kept
 * twice: without quotes for values, and as written for keywords and for text passed on whole.
 * Callers must ask in the order of the line, since reading only moves forward.
 */
#include "playtest/words.h"

#include <fmt/core.h>

#include <cmath>

#include "app/command_line.h"
#include "engine/core/parse.h"

namespace playtest {
namespace {

using app::UsageError;

bool IsSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r';
}

}  // namespace

Words::Words(std::string_view line) {
    while (!line.empty() && line.front() != '#') {
        if (IsSpace(line.front())) {
            line.remove_prefix(1);
        } else {
            words_.push_back(TakeWord(line));
        }
    }
}

// The line must start with neither a space nor `#`, so that at least one letter is taken and the
// constructor's loop comes to an end. Quotes may open inside a word: a"b c"d is the single word ab
// cd.
Words::Word Words::TakeWord(std::string_view& line) {
    Word word;
    bool quoted = false;
    std::size_t length = 0;
    for (; length < line.size() && (quoted || !(IsSpace(line[length]) || line[length] == '#')); ++length) {
        if (line[length] == '"') {
            quoted = !quoted;
            continue;
        }
        // Within quotes a backslash lets the next letter in as it is, so \" does not close them.
        if (quoted && line[length] == '\\' && length + 1 < line.size()) ++length;
        word.text += line[length];
    }
    if (quoted) throw UsageError("a quote is left open");
    word.verbatim = line.substr(0, length);
    line.remove_prefix(length);
    return word;
}

bool Words::Skip(std::string_view word) {
    // The word is compared as written, so a keyword in quotes does not match.
    if (AtEnd() || words_[next_].verbatim != word) return false;
    ++next_;
    return true;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw UsageError(fmt::format("'{}' is a word too many", words_[next_].verbatim));
}

std::string Words::Text(std::string_view what) {
    if (AtEnd()) throw UsageError(fmt::format("{} is missing", what));
    return words_[next_++].text;
}

float Words::Number(std::string_view what) {
    const std::string word = Text(what);
    const auto number = engine::ParseNumber<float>(word);
    if (!number || !std::isfinite(*number)) Refuse(what, word);
    return *number;
}

float Words::Amount(std::string_view what) {
    const float amount = Number(what);
    // Number has already passed the word, so it is one back.
    if (amount < 0) Refuse(what, words_[next_ - 1].text);
    return amount;
}

engine::Vec2 Words::Offset() {
    const float right = Number("DX");
    return {right, -Number("DY")};
}

std::string Words::Verbatim(std::string_view stop) {
    std::string text;
    for (; !AtEnd() && words_[next_].verbatim != stop; ++next_) {
        if (!text.empty()) text += ' ';
        text += words_[next_].verbatim;
    }
    return text;
}

void Words::Refuse(std::string_view what, std::string_view word) {
    throw UsageError(fmt::format("{} cannot be '{}'", what, word));
}

}  // namespace playtest

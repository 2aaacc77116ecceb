#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "playtest/vocabulary.h"

namespace playtest {

/// One command of a script.
struct Step {
    std::string place;  ///< the script's name, the line's number and its text
    Action action;
};

/// Reads a script one command at a time.
class ScriptReader {
public:
    ScriptReader(std::istream& text, std::string name) : text_(text), name_(std::move(name)) {}

    /// Nothing at the end. A bad line is an `app::UsageError` that says where it is.
    std::optional<Step> Next();

private:
    std::istream& text_;
    std::string name_;
    int lineNumber_ = 0;
};

/// False if the step fails, after printing its place, what it saw and the state to `complaints`.
[[nodiscard]] bool Play(const Step& step, Session& session, std::ostream& complaints);

/// The commands and what each does, one a line.
std::string CommandHelp();

}  // namespace playtest

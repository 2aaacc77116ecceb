// What the programs share at their edges: how options are read, and how a failure ends the process.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace app {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

/// The user asked for something that makes no sense.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An option of one program alone. A name without dashes is an argument that stands by itself.
struct ExtraOption {
    std::string name;
    std::string help;
    std::string* value;
};

struct Program {
    std::string name;
    std::string description;
    std::vector<ExtraOption> extraOptions;
    std::string helpFooter;
};

/// Reads the options and returns the exit status of `run`. `--help` and `--version` are answered instead. Whatever is
/// thrown becomes one line on standard error: with status 2 for a bad option or a `UsageError`, else with status 1.
int RunProgram(const Program& program, int argc, const char* const* argv, const std::function<int(Options)>& run);

}  // namespace app

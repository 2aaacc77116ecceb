#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "platform/desktop/files.h"

namespace test {

struct Outcome {
    int status = -1;  ///< the exit status; above 128 for a signal
    std::string output;
    std::string errors;
};

/// A shell command running beside the test, in a temporary folder, with the game's programs on its path.
class Process {
public:
    explicit Process(const std::string& command);
    /// Stops it if it is still running.
    ~Process() { Stop(); }

    /// What it has printed so far.
    std::string Output() const { return Read("output"); }
    Outcome Wait();
    /// Asks it to end, and waits.
    Outcome Stop();

private:
    std::string Read(const char* name) const;

    platform::TemporaryFolder folder_;
    pid_t id_ = 0;
    int status_ = -1;
};

inline Outcome Shell(const std::string& command) {
    return Process(command).Wait();
}

/// Asks `condition` every few milliseconds; false if it has not held within a very generous time.
bool Eventually(const std::function<bool()>& condition);

/// An X server of the test's own, which is the `DISPLAY` of this process and of its children.
class VirtualDisplay {
public:
    static constexpr engine::Int2 kSize{1024, 768};

    VirtualDisplay();

    /// How many different colours the screen shows.
    std::size_t ColorCount() const;
    /// What the screen shows, four bytes a pixel.
    std::string Picture() const;
    /// How many pixels differ between two pictures.
    static std::size_t ChangedPixels(std::string_view before, std::string_view after);

private:
    platform::TemporaryFolder screen_;
    Process server_;
};

}  // namespace test

/*
 * Runs shell commands beside a test and builds a private X display on top of them. A Process sends
 * its command's output and errors to files in its folder, so the output can be read while it still
 * runs, but the exit status is known only once Wait has reaped the child. VirtualDisplay keeps a
 * Process running Xvfb, learns the display number from its output and reads the pixels from the
 * server's screen file. Create it before anything opens a window, since its constructor sets
 * `DISPLAY`.
 */
#include "shell.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unordered_set>

#include "support/world_test.h"

namespace test {
namespace {

constexpr std::size_t kMostBytes = 16 << 20;
constexpr int kSignalStatus = 128;
constexpr std::size_t kPixelBytes = 4;

}  // namespace

Process::Process(const std::string& command) {
    // The redirections belong to the shell itself, so every program in `command` inherits them,
    // even in a pipeline or a list.
    const std::string script =
        fmt::format("cd '{}'; PATH='{}':$PATH; export XDG_DATA_HOME=$PWD; exec </dev/null >output 2>errors; {}",
                    folder_.Path().string(), AssetsFolder().parent_path().string(), command);
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    EXPECT_EQ(posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
}

Outcome Process::Wait() {
    // The id is cleared before the wait, so a second Wait, or the Stop in the destructor, neither
    // waits again nor signals a process number that may have been reused; it returns the status
    // kept from the first time. An end by SIGTERM, which is 15, gives 128 + 15 = 143.
    if (int result = 0; id_ != 0 && waitpid(std::exchange(id_, 0), &result, 0) > 0) {
        status_ = WIFEXITED(result) ? WEXITSTATUS(result) : kSignalStatus + WTERMSIG(result);
    }
    return {status_, Output(), Read("errors")};
}

Outcome Process::Stop() {
    if (id_ != 0) kill(id_, SIGTERM);
    return Wait();
}

std::string Process::Read(const char* name) const {
    return platform::ReadSmallFile(folder_.Path() / name, kMostBytes).value_or("");
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

VirtualDisplay::VirtualDisplay()
    : server_(fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp -noreset -fbdir '{}'", kSize.x,
                          kSize.y, screen_.Path().string())) {
    // The server writes its number and then a newline, so waiting for the newline keeps stoi from
    // reading an empty or half-written number.
    EXPECT_TRUE(Eventually([this] { return server_.Output().ends_with('\n'); })) << server_.Stop().errors;
    setenv("DISPLAY", fmt::format(":{}", std::stoi(server_.Output())).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

std::size_t VirtualDisplay::ColorCount() const {
    const std::string picture = Picture();
    std::unordered_set<std::string_view> colors;
    for (std::size_t i = 0; i + kPixelBytes <= picture.size(); i += kPixelBytes) {
        colors.emplace(&picture[i], kPixelBytes);
    }
    return colors.size();
}

std::string VirtualDisplay::Picture() const {
    constexpr std::size_t kHeaderBytes = 8192;  // more than the dump's header and colour map
    const std::string dump = platform::ReadSmallFile(screen_.Path() / "Xvfb_screen0", kMostBytes).value_or("");
    // The cut is longer than the header, so the first few pixels of the screen go with it. That
    // does no harm to counting or comparing, as every picture loses the same ones.
    return dump.size() > kHeaderBytes ? dump.substr(kHeaderBytes) : "";
}

std::size_t VirtualDisplay::ChangedPixels(std::string_view before, std::string_view after) {
    std::size_t changed = 0;
    // Only the length that both pictures share is compared, so an empty picture gives 0 changes.
    for (std::size_t i = 0; i + kPixelBytes <= std::min(before.size(), after.size()); i += kPixelBytes) {
        changed += before.substr(i, kPixelBytes) != after.substr(i, kPixelBytes) ? 1 : 0;
    }
    return changed;
}

}  // namespace test

/*
 * Holds the parts of the test support that need no template: the assets path, the log spy, the
 * stepping of frames, and the printing of vectors in failure messages.
 */
#include "support/world_test.h"

#include <algorithm>
#include <cmath>

namespace test {

std::filesystem::path AssetsFolder() {
    // Goes by the running program and not the working directory: /out/tests/run leads to
    // /out/assets.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

LogSpy::LogSpy() {
    // The listener keeps a pointer to this spy, so the destructor has to remove it.
    engine::SetLogListener([this](engine::LogLevel level, std::string_view line) { lines_.emplace_back(level, line); });
}

LogSpy::~LogSpy() {
    engine::SetLogListener({});
}

int LogSpy::Count(engine::LogLevel level, std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
        return line.first == level && line.second.find(text) != std::string::npos;
    }));
}

void WorldTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

void WorldTest::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

int WorldTest::FramesIn(float seconds) {
    // Rounds, since a quotient just under 12 would otherwise lose a frame.
    return static_cast<int>(std::lround(seconds / kFrame));
}

}  // namespace test

namespace glm {

void PrintTo(const vec2& v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

void PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

void PrintTo(const vec4& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w);
}

}  // namespace glm

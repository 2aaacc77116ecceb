#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace test {

inline constexpr float kFrame = 1.0f / 60;

/// Where the build put the baked assets.
std::filesystem::path AssetsFolder();

/// Collects what is logged while it lives.
class LogSpy {
public:
    LogSpy();
    ~LogSpy();
    LogSpy(const LogSpy&) = delete;
    LogSpy& operator=(const LogSpy&) = delete;

    /// How many lines of that level hold `text`.
    int Count(engine::LogLevel level, std::string_view text = "") const;

private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

/// A test with a real world. It fails if there were faults other than those it expects.
class WorldTest : public testing::Test {
protected:
    void RunFrames(int frames = 1);
    void RunSeconds(float seconds);

    /// Runs frames until `condition` holds; false if it still does not after so many seconds.
    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition condition, float seconds) {
        for (int frames = FramesIn(seconds); frames > 0 && !condition(); --frames) RunFrames();
        return static_cast<bool>(condition());
    }

    void TearDown() override { EXPECT_EQ(world.FaultCount(), expectedFaults); }

    LogSpy log;
    engine::World world;
    int expectedFaults = 0;

private:
    static int FramesIn(float seconds);
};

MATCHER_P2(IsNear, expected, tolerance,
           "is within " + testing::PrintToString(tolerance) + " of " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace test

namespace glm {

void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
void PrintTo(const vec4& v, std::ostream* out);

}  // namespace glm

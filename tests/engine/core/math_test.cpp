/*
 * Pins down the conventions of the engine's rotations, colours and random ranges by comparing
 * results with known values, within a tolerance where rounding enters.
 */
#include "engine/core/math.h"

#include <set>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "support/world_test.h"

namespace engine {
namespace {

using test::IsNear;

TEST(Rotations, PitchLooksDownYawTurnsRightAndRollComesFirst) {
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right;
    // another order ends elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
}

TEST(Rotations, AnglesReadBackWithinOneTurn) {
    // A pitch of 120 reads back as 60 with yaw and roll turned by 180. At pitch 90 yaw and roll
    // share an axis, so only 50 - 20 = 30 survives, as yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-30, -90, 10}, {330, 270, 10}},
        {{0, 720, 0}, {0, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}},
        {{90, 50, 20}, {90, 30, 0}},
    };
    for (const auto& [written, read] : cases) EXPECT_THAT(EulerAngles(Euler(written)), IsNear(read, 0.05f));
}

TEST(Rotations, DegenerateDirectionsAreHarmless) {
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
    // Opposite directions leave the axis open; keeping kUp in place demands a turn about the
    // vertical.
    const Quat aboutFace = FromToRotation(kForward, -kForward);
    EXPECT_THAT(aboutFace * kForward, IsNear(-kForward, 1e-5f));
    EXPECT_THAT(aboutFace * kUp, IsNear(kUp, 1e-5f));
}

TEST(Rotations, TurningTowardsTakesTheShortWayAndStopsThere) {
    // The short way from 10 to 340 is 30 degrees down through 0, so a step of 20 gives 350 and one
    // of 90 stops at 340.
    EXPECT_NEAR(EulerAngles(RotateTowards(Euler(0, 10, 0), Euler(0, 340, 0), 20)).y, 350, 0.01f);
    EXPECT_NEAR(EulerAngles(RotateTowards(Euler(0, 10, 0), Euler(0, 340, 0), 90)).y, 340, 0.01f);
}

TEST(Colors, SurviveTheTripThroughHsv) {
    for (const std::uint32_t hex : {0x27365F, 0x22B5B0, 0xFFC93C, 0xFF6B97, 0x4CCB6B, 0x808080})
        EXPECT_THAT(FromHsv(ToHsv(Rgb(hex))), IsNear(Rgb(hex), 1e-4f));
}

TEST(RandomNumbers, WholeOnesCoverTheRangeButNotItsEnd) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace engine

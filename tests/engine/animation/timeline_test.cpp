/*
 * Runs a four-second Timeline in a test world, where cues append letters to a story and the end
 * adds a full stop, so one string shows what ran and in what order. The camera tests read the
 * position that the timeline gives its camera at chosen times.
 */
#include "engine/animation/timeline.h"

#include "engine/render/camera.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;

class TimelineTest : public WorldTest {
protected:
    TimelineTest() {
        timeline.duration = 4;
        timeline.camera = camera;
        timeline.onFinished = {timeline, [this] { story += "."; }};
    }

    void Tell(float time, char letter) {
        timeline.Cue(time, {timeline, [this, letter] { story += letter; }});
    }
    VirtualCamera& Viewpoint(Vec3 position) { return world.NewObject("Viewpoint", position).Add<VirtualCamera>(); }
    Vec3 Eye() const { return camera.GetObject().Position(); }

    Camera& camera = world.NewObject("Camera").Add<Camera>();
    Timeline& timeline = world.NewObject("Intro").Add<Timeline>();
    std::string story;
};

TEST_F(TimelineTest, CuesRunOnceInOrderAndThenItEnds) {
    Object& caption = world.NewObject("Caption");
    timeline.Activate(caption, 1, 2);
    // Added out of order: 'a' and 'b' share a time and keep the order they were added in, and 'c'
    // falls on the last moment, yet before the end.
    Tell(4, 'c');
    Tell(0, 'a');
    Tell(0, 'b');
    RunSeconds(0.5f);
    EXPECT_FALSE(caption.IsActive());
    RunSeconds(1);
    EXPECT_TRUE(caption.IsActive());
    RunSeconds(5);
    EXPECT_FALSE(caption.IsActive());
    EXPECT_EQ(story, "abc.");
}

TEST_F(TimelineTest, StoppingFiresNeitherLaterCuesNorTheEnd) {
    // Stops at 4, ahead of the cue added after it for the same time and before the end is
    // reported.
    timeline.Cue(4, {timeline, &Timeline::Stop});
    Tell(4, 'a');
    RunSeconds(5);
    EXPECT_EQ(story, "");
    EXPECT_FALSE(timeline.IsPlaying());
}

TEST_F(TimelineTest, TheCameraCutsBlendsAndPassesOverInactiveViewpoints) {
    VirtualCamera& hidden = Viewpoint({0, 99, 0});
    hidden.GetObject().SetActive(false);
    VirtualCamera& close = Viewpoint({10, 0, 0});
    close.fieldOfView = 30;
    timeline.Shot(0, Viewpoint({2, 0, 0}));
    timeline.Shot(1, hidden);
    timeline.Shot(2, close, 1);

    RunSeconds(1.5f);
    EXPECT_EQ(Eye(), Vec3(2, 0, 0));
    // Halfway through the one-second blend from x = 2 to x = 10, so 6. The inactive viewpoint due
    // at 1 has left no trace.
    RunSeconds(1);
    EXPECT_THAT(Eye(), IsNear(Vec3(6, 0, 0), 0.01f));
    EXPECT_NEAR(camera.fieldOfView, 40, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(Eye(), Vec3(10, 0, 0));
}

TEST_F(TimelineTest, ADollyPassesThroughItsPointsAndKeepsItsSubjectInView) {
    VirtualCamera& orbit = Viewpoint({0, 0, -5});
    orbit.lookAt = world.NewObject("Subject");
    orbit.Dolly({{5, 0, 0}, {0, 0, 5}});
    timeline.Shot(0, orbit);

    // Half of the timeline's 4 seconds, so half of the path: at (5, 0, 0), looking back at the
    // subject at the origin.
    RunSeconds(2);
    EXPECT_THAT(Eye(), IsNear(Vec3(5, 0, 0), 0.01f));
    EXPECT_THAT(camera.GetObject().Forward(), IsNear(-kRight, 0.01f));
    RunSeconds(3);
    EXPECT_THAT(Eye(), IsNear(Vec3(0, 0, 5), 0.01f));
}

}  // namespace
}  // namespace test

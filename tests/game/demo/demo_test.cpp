/*
 * Tests the small demo components one at a time in an empty world: the bat's sounds, a vase
 * breaking into pieces, the free camera, the rocket and the disc brush. Most tests set up an
 * object, run for a number of frames or seconds and compare the result with a value worked out by
 * hand. The brush is compared with a slow but plain way of painting the same disc.
 */
#include <set>

#include "engine/assets/texture.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/demo/camera_fps.h"
#include "game/demo/cell_fracture.h"
#include "game/demo/disc_brush.h"
#include "game/demo/rocket_rotator.h"
#include "game/demo/spiked_bat.h"
#include "support/world_test.h"

namespace game {
namespace {

using test::IsNear;
using Demo = test::WorldTest;

std::shared_ptr<const Sound> ShortSound() {
    auto sound = std::make_shared<Sound>();
    // Half as many samples as the rate, all zero: nothing to hear, but long enough for a touch 0.1
    // seconds later to find the sound still playing.
    sound->samples.resize(static_cast<std::size_t>(sound->sampleRate / 2));
    return sound;
}

TEST_F(Demo, TheBatSoundsWhatItHitsUnlessItIsStillSounding) {
    Object& bat = world.NewObject("Bat");
    bat.Add<SphereCollider>().isTrigger = true;
    const AudioSource& source = bat.Add<AudioSource>();
    // A reference to the bat's own list, so clearing it near the end takes the sounds away from
    // the bat itself.
    auto& sounds = bat.Add<Pellow::SpikedBat>().sounds;
    sounds = {ShortSound(), ShortSound(), ShortSound()};
    RunFrames();
    const auto touch = [&](const char* name) -> Object& {
        Object& thing = world.NewObject(name);
        thing.Add<BoxCollider>();
        return thing;
    };

    touch("Plane");
    RunSeconds(0.1f);
    EXPECT_EQ(source.clip, sounds[2]);
    // A pitch other than 1 shows that it was varied and not left at its default.
    EXPECT_THAT(source.pitch, testing::AllOf(testing::Ge(0.85f), testing::Le(1.25f), testing::Ne(1)));

    touch("Wall");
    RunSeconds(1);
    // The wall was touched while the first sound was playing, so it stays silent, even though it
    // goes on touching the bat after that sound has ended.
    EXPECT_EQ(source.clip, sounds[2]);
    touch("Wall");
    RunSeconds(1);
    EXPECT_EQ(source.clip, sounds[1]);

    const Ref<Object> vase = touch("Vase");
    vase->Add<Pellow::CellFracture>().cells_prefab = world.NewTemplate("Pieces");
    RunSeconds(1);
    EXPECT_EQ(source.clip, sounds[0]);
    // The Ref is empty because the touch has broken the vase and destroyed it.
    EXPECT_FALSE(vase);

    sounds.clear();
    touch("Plane");
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Demo, PiecesTakeTheWholesPlaceAndGoOneByOne) {
    Object& cells = world.NewTemplate("Pieces");
    for (int k = 0; k < 8; ++k) cells.NewChild("Piece", kForward);
    Object& vase = world.NewObject("Vase", {1, 2, 3}, Euler(0, 90, 0));
    vase.SetLocalScale(Vec3(2));
    auto& fracture = vase.Add<Pellow::CellFracture>();
    fracture.cells_prefab = cells;

    fracture.OnBreakdown();
    RunSeconds(49.9f);
    EXPECT_EQ(world.TopLevelObjects().size(), 9U);
    // The piece sits 1 forward in the template. The vase's turn of 90 degrees points that along x
    // and its scale of 2 doubles it, so (1, 2, 3) becomes (3, 2, 3).
    EXPECT_THAT(world.FindObject("Piece")->Position(), IsNear(Vec3(3, 2, 3), 1e-4f));

    std::set<std::size_t> counts;
    // Collects each different number of objects seen until none is left. Had the pieces gone all
    // at once, the set would hold little more than 9 and 0.
    EXPECT_TRUE(RunUntil([&] { return *counts.insert(world.TopLevelObjects().size()).first == 0; }, 20.2f));
    EXPECT_GT(counts.size(), 6U);
}

TEST_F(Demo, TheFreeCameraDriftsUpAndFadesOut) {
    Object& camera = world.NewObject("Camera");
    camera.Add<Pellow::CameraFPS>();
    const auto riseInAFrame = [&] {
        const float before = camera.Position().y;
        RunFrames();
        return camera.Position().y - before;
    };

    Service<Input>().SetKey(Key::Space, true);
    // 120 frames are enough for the speed to settle, so the rise in one frame is then constant.
    RunFrames(120);
    EXPECT_NEAR(riseInAFrame(), 0.009f, 1e-5f);
    Service<Input>().SetKey(Key::Space, false);
    // Without the key, each frame keeps nine tenths of the speed: 0.009 becomes 0.0081.
    EXPECT_NEAR(riseInAFrame(), 0.0081f, 1e-5f);
}

TEST_F(Demo, TheFreeCameraTiltsNoFurtherThanEightyDegreesAndFliesWhereItLooks) {
    Object& camera = world.NewObject("Camera");
    camera.Add<Pellow::CameraFPS>();
    Service<Input>().AddLook({10, 500});
    RunFrames();
    // A look of 10 turns the camera by 40 degrees, while 500 the other way is stopped at the
    // limit. The 280 is -80 degrees written in the range from 0 to 360.
    EXPECT_THAT(camera.LocalEuler(), IsNear(Vec3(280, 40, 0), 0.01f));

    Service<Input>().SetKey(Key::W, true);
    RunFrames(100);
    // After 100 frames it has moved one unit along its own tilted view, not along the ground.
    EXPECT_THAT(camera.Position(), IsNear(camera.Forward(), 1e-3f));
}

TEST_F(Demo, TheRocketTurnsAboutItsOwnAxis) {
    const Quat tilt = Euler(0, 0, 30);
    Object& rocket = world.NewObject("Rocket", {}, tilt);
    auto& rotator = rocket.Add<Orrin::RocketRotator>();
    RunSeconds(2);
    rotator.isRotating = false;
    RunSeconds(1);
    // Two seconds make a quarter turn, and the third must add nothing. Turning about the world's
    // upright axis would end at plain kRight, 30 degrees away from this.
    EXPECT_THAT(rocket.Forward(), IsNear(tilt * kRight, 0.02f));
}

TEST(DiscBrushTest, PaintsWhatStampingEveryBlockWould) {
    struct Case {
        Int2 center;
        int radius;
        Int2 block;
    };
    // In the middle, over each corner, so wide that whole degrees leave gaps, a single block, and nothing.
    const Case cases[] = {{{90, 70}, 30, {13, 7}},  {{3, 0}, 25, {8, 16}}, {{200, 158}, 25, {5, 5}},
                          {{100, 80}, 120, {1, 2}}, {{9, 9}, 0, {6, 3}},   {{9, 9}, -1, {6, 3}}};
    // One brush serves all the cases, so anything it wrongly kept from one would spoil the next.
    DiscBrush brush;
    for (const auto& [center, radius, size] : cases) {
        Image block(size.x, size.y);
        std::vector<Color> colors;
        for (int k = 0; k < size.x * size.y; ++k) {
            // Every pixel of the block gets its own colour, so a block that is shifted or overlaid
            // in the wrong order shows up in the comparison.
            colors.push_back(Rgb(static_cast<std::uint32_t>(k)));
            block.SetPixel(k % size.x, k / size.x, colors.back());
        }
        Image stamped(200, 160, kWhite);
        Image painted = stamped;
        // Stamps the block at each whole degree of each ring, with later stamps covering earlier
        // ones. At radius 120 one degree is about 2.1 pixels, wider than the block of 1, hence the
        // gaps that the brush must reproduce. A radius of -1 gives no ring, so the image stays
        // white.
        for (int ring = 0; ring <= radius; ++ring) {
            for (int degrees = 0; degrees < 360; ++degrees) {
                const float angle = Radians(static_cast<float>(degrees));
                stamped.WriteBlock(Vec2(center) + Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(ring),
                                   block);
            }
        }

        brush.Paint(painted, center, radius, size, colors);
        EXPECT_TRUE(painted == stamped) << "radius " << radius << " at " << center.x << ", " << center.y;
    }
}

}  // namespace
}  // namespace game

/*
 * Puts decals, particles, lines and blob shadows into a world and judges them by the colours that
 * reach the picture. Each check converts a world point to a pixel and draws anew, so a change to
 * the scene shows in the next check. Effects that live through time need frames run first. Draw
 * call counts are read straight after a colour check, and so tell of that draw.
 */
#include "engine/render/blob_shadow.h"
#include "engine/render/decal_projector.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "picture_test.h"

namespace test {
namespace {

using namespace engine;
using EffectsTest = PictureTest;

/// Decals are lit, so only black comes out as it went in.
Object& Stamp(Object& parent, Vec3 position) {
    // The box is 0.4 wide and high, so a stamp at x = 0.2 covers 0 to 0.4 and leaves x = -0.2
    // clear. Its depth of 3 goes right through a cube of side 1, so depth alone does not keep the
    // far side unmarked.
    auto& decal = parent.NewChild("Stamp", position).Add<DecalProjector>();
    decal.material = Paint(kBlack, "Decal");
    decal.size = {0.4f, 0.4f, 3};
    return decal.GetObject();
}

TEST_F(EffectsTest, ADecalRidesOnTheSideOfTheSkinThatItHit) {
    Object& bone = *AddSkinnedCube(kWhite).rootBone;
    // The stamp hangs below an extra object, not on the bone itself, so the bone has to be found
    // further up the tree.
    Stamp(bone.NewChild("Anchor"), {0.2f, 0.2f, -0.5f});
    EXPECT_THAT(ColorAt({0.2f, 0.2f, -0.5f}), Shows(kBlack));
    EXPECT_THAT(ColorAt({-0.2f, 0.2f, -0.5f}), Shows(kWhite));

    bone.SetLocalPose({{1, 0, 0}, Euler(0, 20, 90)});
    EXPECT_THAT(ColorAt(bone.ToWorld({0.2f, 0.2f, -0.5f})), Shows(kBlack));
    EXPECT_THAT(ColorAt(bone.ToWorld({-0.2f, 0.2f, -0.5f})), Shows(kWhite));

    // After half a turn, the side at local z = 0.5 faces the camera. It lies within the depth of
    // the box and still has to stay white, because the decal hit the opposite side.
    bone.SetLocalPose({{}, Euler(0, 180, 0)});
    EXPECT_THAT(ColorAt(bone.ToWorld({0.2f, 0.2f, 0.5f})), Shows(kWhite));
}

TEST_F(EffectsTest, ADecalFadesOffASurfaceThatTurnsAwayFromIt) {
    Object& stamp = Stamp(*AddSkinnedCube(kWhite).rootBone, {0.2f, 0.2f, -0.5f});
    // The stamp turns about the very point that is sampled, so the point never leaves the box.
    // Only the angle to the surface changes: at 30 degrees the mark is full, at 72 it is gone.
    for (const auto& [degrees, color] : {std::pair(30.0f, kBlack), std::pair(72.0f, kWhite)}) {
        stamp.SetLocalEuler({0, degrees, 0});
        EXPECT_THAT(ColorAt({0.2f, 0.2f, -0.5f}), Shows(color)) << degrees;
    }
}

TEST_F(EffectsTest, ADecalMarksWhatItsWearerPutsOnButNoPasserBy) {
    SkinnedMeshRenderer& body = AddSkinnedCube(kWhite);
    Stamp(*body.rootBone, {0, 0, -0.5f});
    // Its front lies at z = -1, within the depth of the decal, but it does not share the wearer's
    // bones.
    Object& passerBy = AddCube({0, 0, -0.5f}, kRed).GetObject();
    EXPECT_THAT(ColorAt({0, 0, -1}), Shows(kRed));
    passerBy.SetActive(false);

    SkinnedMeshRenderer& coat = AddSkinnedCube(kGreen);
    coat.bones = body.bones;
    // The bind pose enlarges the coat by 1.5, which puts its front at z = -0.75, outside the
    // body's at -0.5.
    coat.mesh->bindPoses = {Compose({}, {}, Vec3(1.5f))};
    EXPECT_THAT(ColorAt({0, 0, -0.75f}), Shows(kBlack));
    EXPECT_THAT(ColorAt({0.3f, 0, -0.75f}), Shows(kGreen));

    coat.GetObject().Destroy();
    RunFrames();
    EXPECT_THAT(ColorAt({0, 0, -0.5f}), Shows(kBlack));
    EXPECT_THAT(ColorAt({0.3f, 0, -0.5f}), Shows(kWhite));
}

TEST_F(EffectsTest, AMeshIsCoarserFromAfarUnlessItWearsADecal) {
    SkinnedMeshRenderer& body = AddSkinnedCube(kWhite);
    body.mesh->coarseIndices = {0, 1, 2};  // the upper left half of its front
    // The coarse level holds one triangle, so the lower right corner tells the levels apart: white
    // with the full mesh, background with the coarse one.
    body.mesh->detailLevels = {{.error = 0.03f, .range = {0, 3}}};
    const Vec3 lowerRight{0.3f, -0.3f, -0.5f};
    EXPECT_THAT(ColorAt(lowerRight), Shows(kWhite));

    camera.GetObject().SetPosition({0, 0, -15});
    EXPECT_THAT(ColorAt(lowerRight), Shows(kBlack));
    EXPECT_THAT(ColorAt({-0.3f, 0.3f, -0.5f}), Shows(kWhite));

    Stamp(*body.rootBone, {-0.3f, 0.3f, -0.5f});
    // One draw with the new stamp goes by before the picture that counts.
    graphics.DrawOffscreen();
    EXPECT_THAT(ColorAt(lowerRight), Shows(kWhite));
}

TEST_F(EffectsTest, AStreamFliesAlongItsAxisAndRunsOutAfterItStops) {
    auto& jet = world.NewObject("Jet", {}, LookRotation(kRight)).Add<ParticleSystem>();
    jet.rate = 100;
    jet.looping = true;
    jet.spread = 0;
    jet.speed = {2};
    jet.lifetime = {1};
    jet.size = {0.3f};
    jet.shape = SpriteShape::Square;
    jet.colors = {kBlue};
    jet.Play();
    RunSeconds(2.5f);
    // At 100 a second and a life of one second, about 100 are alive at any time once the first
    // second is over.
    EXPECT_NEAR(jet.ParticleCount(), 100, 2);
    EXPECT_THAT(ColorAt({1, 0, 0}), Shows(kBlue));
    EXPECT_THAT(ColorAt({-1, 0, 0}), Shows(kBlack));
    EXPECT_EQ(graphics.Stats().drawCalls, 1);

    jet.Stop();
    // Nothing new comes out, so half a life later about half are left. A further 0.6 seconds
    // passes the end of the last life.
    RunSeconds(0.5f);
    EXPECT_NEAR(jet.ParticleCount(), 50, 2);
    RunSeconds(0.6f);
    EXPECT_FALSE(jet.IsPlaying());
}

TEST_F(EffectsTest, ABurstPlaysItsChildrenWhereItWasLastPutAndEndsWithItsObject) {
    Object& blast = world.NewObject("Blast");
    auto& smoke = blast.Add<ParticleSystem>();
    auto& debris = blast.NewChild("Debris").Add<ParticleSystem>();
    smoke.burst = 5;
    debris.burst = 3;
    debris.mesh = Cube();
    debris.size = {1};
    debris.colors = {kRed};

    // Only the parent is told to play, and it moves before any frame runs. Both bursts must still
    // appear, at x = 2 and not at the origin.
    smoke.Play();
    blast.SetPosition({2, 0, 0});
    RunFrames(3);
    EXPECT_EQ(smoke.ParticleCount(), 5);
    EXPECT_EQ(debris.ParticleCount(), 3);
    EXPECT_GT(ColorAt({2, 0, 0}).r, 0.6f);
    EXPECT_THAT(ColorAt({}), Shows(kBlack));

    blast.SetActive(false);
    blast.SetActive(true);
    EXPECT_FALSE(smoke.IsPlaying() || debris.IsPlaying());
}

TEST_F(EffectsTest, ALineJoinsItsPointsInItsObjectsSpace) {
    auto& line = world.NewObject("Arc", {-1, 0, 0}, LookRotation(kRight)).Add<LineRenderer>();
    // The object's forward is the world's X, so these points land at (-1, 0, 0), (0, 1, 0) and (1,
    // 0, 0). The first sample is the middle of the second stretch, and the origin lies below the
    // peak.
    line.points = {{0, 0, 0}, {0, 1, 1}, {0, 0, 2}};
    line.startWidth = line.endWidth = 0.2f;
    EXPECT_THAT(ColorAt({0.5f, 0.5f, 0}), Shows(kWhite));
    EXPECT_THAT(ColorAt({}), Shows(kBlack));
}

TEST_F(EffectsTest, ShadowsLieUnderLowThingsInOneDrawCall) {
    camera.background = kWhite;
    camera.GetObject().SetWorldPose({{0, 5, -5}, Euler(45, 0, 0)});
    // Heights of 0.9 and 0.5 cast a shadow at y = 0, a height of 3 does not.
    for (const Vec3& position : {Vec3(-2, 0.9f, 0), Vec3(0, 0.5f, 0), Vec3(2, 3, 0)}) {
        world.NewObject("Caster", position).Add<BlobShadow>();
        world.NewObject("Line", position).Add<LineRenderer>().points = {{}, kUp};
    }
    EXPECT_LT(ColorAt({-2, 0, 0}).r, 0.8f);
    EXPECT_LT(ColorAt({0, 0, 0}).r, 0.8f);
    EXPECT_THAT(ColorAt({2, 0, 0}), Shows(kWhite));
    // One call for the shadows together and one for the three lines.
    EXPECT_EQ(graphics.Stats().drawCalls, 2);
}

}  // namespace
}  // namespace test

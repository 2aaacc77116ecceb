/*
 * Builds meshes, glyph outlines and whole models with the art kit and checks them by measurement.
 * Several tests rest on Volume, which sums signed tetrahedra over a triangle list, so a closed
 * surface facing outwards gives its textbook volume and a reversed one gives it negated. The model
 * test encodes a Model as GLB bytes, decodes them with the engine's loader and compares the result
 * with what went in.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "art/kit/canvas.h"
#include "art/kit/detail_levels.h"
#include "art/kit/field.h"
#include "art/kit/fracture.h"
#include "art/kit/model.h"
#include "art/kit/parallel.h"
#include "art/kit/shapes.h"
#include "engine/assets/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/decoders.h"
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/assets/model.h"
#include "engine/assets/texture.h"
#include "support/world_test.h"

namespace art {
namespace {

using test::IsNear;

/// Right only for a closed surface whose fronts face out: measured from far off, a hole or a flipped face shows.
template <class PositionAt>
float Volume(const std::vector<std::uint32_t>& indices, PositionAt positionAt) {
    // Summed in double, since the terms added by the far-off origin are large and have to cancel.
    double volume = 0;
    for (std::size_t k = 0; k < indices.size(); k += 3) {
        const auto corner = [&](std::size_t which) {
            // On a closed surface this shift cancels out. Round a hole it does not, so missing
            // faces change the sum even where their planes pass through the mesh's own origin.
            return glm::dvec3(positionAt(indices[k + which]) + Vec3(5, 7, 9));
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return static_cast<float>(volume);
}

float Volume(const Mesh& mesh) {
    return Volume(mesh.indices, [&](std::uint32_t index) { return mesh.vertices[index].position; });
}

TEST(Kit, CoarserLevelsStayClosedAndKeepTheirBulk) {
    const Mesh ball = Ball({}, 0.3f, 60);
    const std::vector<DetailLevel> levels = DetailLevels(ball);
    ASSERT_GE(levels.size(), 2U);
    EXPECT_LT(levels.back().indices.size(), ball.indices.size() / 4);
    for (const DetailLevel& level : levels) {
        // The ball's area times the level's error, which is the volume of a shell that thick. A
        // level may gain or lose twice that.
        const float skin = 4 * kPi * 0.3f * 0.3f * level.error;
        EXPECT_NEAR(Volume(Mesh{ball.vertices, level.indices}), Volume(ball), 2 * skin);
    }
}

TEST(Kit, ShapesAreClosedAndFaceOutwards) {
    const Field sphere = [](Vec3 point) { return sdf::Sphere(point, {}, 1); };
    Contour hole = RoundedRectangle(Vec2(0.5f), 0);
    std::ranges::reverse(hole);
    // Sizes are half extents, so Box({1, 2, 3}) holds 2 * 4 * 6 = 48. The mirrored box must still
    // give +48, which takes a Transform that turns the triangles back round. The capsule's ends
    // lie 3 apart, hence 3 * kPi plus a full ball. The extrusion has area 4 - 1 = 3 and thickness
    // 1.
    const std::pair<Mesh, float> cases[] = {
        {Box({1, 2, 3}, 0), 48},
        {Box({1, 2, 3}, 0.02f, 2, 0.5f).Transform(Scale({-1, 1, 1})), 48},
        {Ball({}, 1, 60), 4 * kPi / 3},
        {Puck(1, 1, 2, 0.01f, 60), 2 * kPi},
        {Torus(2, 0.5f, 60, 40), kPi * kPi},
        {Capsule({}, {1, 2, 2}, 1, 60), 3 * kPi + 4 * kPi / 3},
        {Extrude({RoundedRectangle(Vec2(1), 0), hole}, 0.5f, 0.02f), 3},
        {MeshField(sphere, {Vec3(-1.2f), Vec3(1.2f)}, 0.05f, 3000), 4 * kPi / 3},
    };
    for (const auto& [mesh, volume] : cases) EXPECT_NEAR(Volume(mesh), volume, volume * 0.015f);
}

TEST(Kit, FracturedPiecesAreClosedAndMakeUpTheWhole) {
    // The flipped inner ball faces the cavity, so its volume is subtracted and only the wall
    // between radius 0.8 and 1 counts.
    const Mesh hollow = Ball({}, 1, 20).Add(Ball({}, 0.8f, 20).Flip());
    const std::vector<Mesh> pieces = Fracture(hollow, 9, engine::kWhite);
    float total = 0;
    for (const Mesh& piece : pieces) {
        EXPECT_GT(Volume(piece), 0);
        total += Volume(piece);
    }
    EXPECT_EQ(pieces.size(), 9U);
    EXPECT_NEAR(total, Volume(hollow), 0.01f);
}

TEST(Kit, FruitShowsItsRindOnlyWhereABreakMeetsTheSkinAndPipsOnlyOnTheFlesh) {
    constexpr Color kSkin = engine::Rgb(0x30A050);
    const Flesh flesh{
        .rind = engine::kWhite, .flesh = engine::Rgb(0xF04050), .pips = engine::kBlack, .rindWidth = 0.02f};
    const Vec4 skin = ToLinear(kSkin);
    const Vec4 rind = ToLinear(flesh.rind);
    const Vec4 inside = ToLinear(flesh.flesh);
    const Vec4 pip = ToLinear(flesh.pips);
    for (const Mesh& piece : Fracture(Ball({}, 0.15f, 24).Paint(kSkin), 7, flesh)) {
        int rinds = 0;
        int pips = 0;
        for (const Vertex& vertex : piece.vertices) {
            ASSERT_TRUE(std::isfinite(glm::dot(vertex.position, vertex.normal)));
            EXPECT_THAT(vertex.color, testing::AnyOf(skin, rind, inside, pip));
            // Distance below the skin, as the ball of radius 0.15 is centred on the origin. Rind
            // may reach 0.023 deep, and pips start beyond 0.01.
            const float depth = 0.15f - glm::length(vertex.position);
            if (vertex.color == rind) {
                EXPECT_LT(depth, flesh.rindWidth + 0.003f) << "a rind away from the skin";
            }
            if (vertex.color == pip) {
                EXPECT_GT(depth, flesh.rindWidth / 2) << "a pip on the rind";
            }
            rinds += vertex.color == rind;
            pips += vertex.color == pip;
        }
        EXPECT_GT(rinds, 0);
        EXPECT_GT(pips, 0);
    }
}

TEST(Kit, LettersAreFilledExactlyAndKeepTheirHoles) {
    const std::vector<Outline> glyphs = TextOutlines("B8g&i%" + Icon("gift"), 1);
    ASSERT_EQ(glyphs.size(), 7U);
    for (const Outline& glyph : glyphs) {
        float enclosed = 0;
        float covered = 0;
        // Holes wind the other way and subtract. Triangles that spill into a hole or face
        // backwards would make the two sums differ.
        for (const Contour& contour : glyph) enclosed += SignedArea(contour);
        for (const auto& [a, b, c] : Triangulate(glyph)) covered += SignedArea({a, b, c});
        EXPECT_NEAR(covered, enclosed, 1e-4f);
    }
    EXPECT_THROW(Icon("no-such-icon"), engine::Fault);
}

TEST(Kit, AModelReachesTheEngineAsItWasMade) {
    auto picture = std::make_shared<Canvas>(4, 4, engine::kBlack);
    picture->Fill(Stencil::Box({1, 1}, {1, 1}), engine::kWhite);
    Mesh box = Box({0.1f, 0.2f, 0.3f}, 0).Transform(Move({1, 2, 3})).BindTo(1);
    box.AddMorph("Right", Mesh(box).Transform(Move(kRight)));

    Model model;
    const NodeId hips = model.AddBone("Hips", kNoNode, {0.5f, 1, 0}, Euler(10, 20, 30));
    const NodeId hand = model.AddBone("Hand", hips, {1, 2, 3}, Euler(0, 90, 0));
    const NodeId body = model.Add("Body", box, {.name = "Skin", .shader = "Figure", .picture = picture});
    model[body].joints = {hips, hand};
    // A name without a morph in the mesh takes index 0, which pushes "Right" to 1.
    model[body].morphNames = {"Unused"};
    model.clips.push_back(Clip{"Wave", 2, true}.Angles("Hand", Curve<Vec3>{{0, {}}, {2, {0, 0, 90}}}));

    engine::Assets assets(".");
    const engine::Model loaded = engine::DecodeModel(EncodeGlb(model), assets);
    const engine::Mesh& mesh = *loaded.GetNode("Body").mesh;
    const Mat4 handMatrix = loaded.NodeMatrix(loaded.NodeIndex("Hand"));
    // Bones are placed in model space, not relative to their parent: the hand sits at (1, 2, 3),
    // and its quarter turn about Y carries kForward to +X.
    EXPECT_THAT(TransformPoint(handMatrix, kForward), IsNear(Vec3(2, 2, 3), 1e-4f));
    // At rest the bind pose undoes the hand's matrix, so the box stays centred at (1, 2, 3).
    EXPECT_THAT(TransformPoint(handMatrix * mesh.bindPoses.at(1), mesh.LocalBounds().Center()),
                IsNear(Vec3(1, 2, 3), 1e-4f));
    EXPECT_NEAR(Volume(mesh.indices, [&](std::uint32_t k) { return mesh.positions[k]; }), Volume(box), 1e-4f);
    EXPECT_EQ(mesh.BlendShapeIndex("Right"), 1);
    EXPECT_THAT(mesh.blendShapes.at(1).deltas.at(0).position, IsNear(kRight, 1e-5f));
    EXPECT_TRUE(loaded.GetClip("Wave")->loop);

    const engine::Image& image = loaded.GetMaterial("Skin")->GetTexture(engine::kMainTexture)->image;
    // The white square fills the corner at (0, 0). An image turned upside down would show it at
    // (0, 3) instead.
    EXPECT_EQ(image.GetPixel(0, 0), engine::kWhite);
    EXPECT_EQ(image.GetPixel(0, 3), engine::kBlack);

    // The box is bound to joint 1, which a list of one joint no longer has.
    model[body].joints = {hips};
    EXPECT_THAT([&] { EncodeGlb(model); }, testing::ThrowsMessage<engine::Fault>(testing::HasSubstr("'Body'")));
}

TEST(Kit, NestedParallelLoopsDoEverythingOnceAndPassOnFaults) {
    std::atomic<int> sum = 0;
    // The pairs add up the numbers from 0 to 99, which makes 4950. The sum is atomic because
    // iterations may run on several threads.
    ParallelFor(10, [&](int tens) { ParallelFor(10, [&](int ones) { sum += tens * 10 + ones; }); });
    EXPECT_EQ(sum, 4950);
    EXPECT_THROW(ParallelFor(50, [](int index) { Expect(index != 31, "unlucky"); }), engine::Fault);
}

}  // namespace
}  // namespace art

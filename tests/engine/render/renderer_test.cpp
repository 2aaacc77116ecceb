/*
 * Checks how materials, meshes, textures and bones end up as pixels. The tests change a renderer
 * or what it refers to between two pictures, and each picture has to show the state of that
 * moment. Draw statistics, read after a picture, prove what colours can't, such as triangles that
 * were submitted but face away.
 */
#include "engine/assets/model.h"
#include "engine/assets/texture.h"
#include "engine/render/instantiate.h"
#include "picture_test.h"

namespace test {
namespace {

using namespace engine;
using RendererTest = PictureTest;

TEST_F(RendererTest, OwnMaterialsAndPropertyBlocksLeaveOthersAlone) {
    MeshRenderer& original = AddCube({}, kRed);
    const auto shared = original.SharedMaterial();
    // The copy still uses the shared material, and its property block turns it blue without
    // changing that material.
    MeshRenderer& blocked = *original.GetObject().Copy(Pose{{-2, 0, 0}}).Get<MeshRenderer>();
    Properties block;
    block.SetColor(kMainColor, kBlue);
    blocked.SetPropertyBlock(block);

    const auto own = original.OwnMaterial();
    EXPECT_EQ(own->name, "Paint (Instance)");
    EXPECT_EQ(original.OwnMaterial(), own);
    own->SetColor(kMainColor, kGreen);
    // This copy is made after the original got a material of its own. Painting it white must not
    // reach the original, which is expected to stay green.
    original.GetObject().Copy(Pose{{2, 0, 0}}).Get<MeshRenderer>()->OwnMaterial()->SetColor(kMainColor, kWhite);

    EXPECT_EQ(blocked.SharedMaterial(), shared);
    EXPECT_EQ(shared->GetColor(kMainColor), kRed);
    EXPECT_THAT(ColorAt({-2, 0, 0}), Shows(kBlue));
    EXPECT_THAT(ColorAt({}), Shows(kGreen));
    EXPECT_THAT(ColorAt({2, 0, 0}), Shows(kWhite));
    EXPECT_THROW(original.OwnMaterial(1), Fault);
}

TEST_F(RendererTest, GlassBlendsFromFarToNear) {
    // The cubes are added near, far, middle, so drawing them in the order of their making would
    // give another colour.
    for (const auto& [z, color] : {std::pair(-2.0f, kRed), {2.0f, kGreen}, {0.0f, kBlue}}) {
        Material& glass = *AddCube({0, 0, z}, WithAlpha(color, 0.5f)).SharedMaterial();
        glass.transparent = true;
        glass.queue = Material::kTransparentQueue;
    }
    // Over black, green gives (0, 0.5, 0), then blue (0, 0.25, 0.5), then red (0.5, 0.125, 0.25).
    EXPECT_THAT(ColorAt({}), Shows({0.5f, 0.125f, 0.25f, 1}));
}

TEST_F(RendererTest, TheSunLightsTheSideThatFacesItEvenOnAMirroredObject) {
    MeshRenderer& cube = AddCube({}, kWhite);
    // At 45 degrees an edge points at the camera, and the two samples lie on the sides to its left
    // and right.
    cube.GetObject().SetEuler({0, 45, 0});
    for (const char* shader : {"Lit", "Figure"}) {
        cube.SetSharedMaterial(Paint(Rgb(0xB0B0B0), shader));
        cube.GetObject().SetLocalScale({1, 1, 1});
        const Color sunny = ColorAt({-0.3f, 0, -0.4f});
        EXPECT_GT(sunny.r, ColorAt({0.3f, 0, -0.4f}).r + 0.08f) << shader;
        // A mirrored cube has the same outline, but its triangles wind the other way. The picture
        // stays the same only if both culling and normals allow for that.
        cube.GetObject().SetLocalScale({-1, 1, 1});
        EXPECT_THAT(ColorAt({-0.3f, 0, -0.4f}), Shows(sunny)) << shader;
    }
}

TEST_F(RendererTest, WrittenPixelsShowOnceApplied) {
    const auto texture = std::make_shared<Texture>(16, 16, kRed);
    // The front of this cube lies at z = 0 and spans -1 to 1. The point (-0.5, -0.5) is thus uv
    // (0.25, 0.25), or texel (4, 4), inside the block that turns green. The point (-0.5, 0.5)
    // falls on texel row 12, outside it.
    AddCube({0, 0, 1}, kWhite, 2).SharedMaterial()->SetTexture(kMainTexture, texture);
    EXPECT_THAT(ColorAt({-0.5f, -0.5f, 0}), Shows(kRed));

    texture->image.FillBlock({0, 0}, {8, 8}, kGreen);
    texture->Apply();
    EXPECT_THAT(ColorAt({-0.5f, -0.5f, 0}), Shows(kGreen));
    EXPECT_THAT(ColorAt({-0.5f, 0.5f, 0}), Shows(kRed));
}

TEST_F(RendererTest, BlendShapesDeformOneRendererBeforeItsBonesCarryIt) {
    SkinnedMeshRenderer& tall = AddSkinnedCube(kRed);
    BlendShape& shape = tall.mesh->blendShapes.emplace_back();
    for (std::uint32_t i = 0; i < tall.mesh->positions.size(); ++i) {
        // Lifts the top corners by one unit at a weight of 100.
        if (tall.mesh->positions[i].y > 0) shape.deltas.push_back({i, kUp});
    }
    tall.GetObject().Copy(Pose{{-2, 0, 0}});

    // Half the weight raises the top from 0.5 to 1, between the two samples. The copy's top stays
    // at 0.5, as weights belong to the renderer.
    tall.SetBlendShapeWeight(0, 50);
    EXPECT_THAT(ColorAt({0, 0.9f, -0.5f}), Shows(kRed));
    EXPECT_THAT(ColorAt({0, 1.1f, -0.5f}), Shows(kBlack));
    EXPECT_THAT(ColorAt({-2, 0.9f, -0.5f}), Shows(kBlack));
    EXPECT_THAT(ColorAt({-2, 0.4f, -0.5f}), Shows(kRed));

    // Weights above 100 go on stretching: the top reaches 2.5, and the bone then lays the cube
    // along X. Were the bone applied first, the cube would stretch upwards and show at y = 0.9.
    tall.SetBlendShapeWeight(0, 200);
    tall.rootBone->SetLocalEuler({0, 0, -90});
    EXPECT_THAT(ColorAt({2.4f, 0, -0.5f}), Shows(kRed));
    EXPECT_THAT(ColorAt({0, 0.9f, -0.5f}), Shows(kBlack));
    EXPECT_THROW(tall.SetBlendShapeWeight(1, 0), Fault);
}

TEST_F(RendererTest, HiddenCornersLeaveOutTheirTrianglesAtEveryLevelOfDetail) {
    MeshRenderer& cube = AddCube({}, kRed);
    Mesh& mesh = *cube.mesh;
    std::vector<bool> facingTheCamera;
    for (const Vec3& normal : mesh.normals) facingTheCamera.push_back(glm::dot(normal, kForward) < -0.5f);

    cube.HideCorners(facingTheCamera);
    EXPECT_THAT(ColorAt({}), Shows(kBlack));  // the other sides face away, and are not drawn
    // Two of the twelve triangles are gone. The rest are counted although they face away.
    EXPECT_EQ(graphics.Stats().triangles, 10);

    mesh.coarseIndices = mesh.indices;  // a level as fine as the mesh, which any distance takes
    mesh.detailLevels = {{.subMesh = 0, .error = 0, .range = {0, static_cast<std::uint32_t>(mesh.indices.size())}}};
    mesh.Apply();
    EXPECT_THAT(ColorAt({}), Shows(kBlack));
    EXPECT_EQ(graphics.Stats().triangles, 10);

    // Both triangles of a side contain its diagonal of about 1.41, which is over the limit, so
    // they are drawn again.
    cube.HideCorners(facingTheCamera, 1.2f);  // shorter than the diagonal of a side
    EXPECT_THAT(ColorAt({}), Shows(kRed));

    cube.HideCorners(std::vector<bool>(mesh.positions.size(), true));
    EXPECT_EQ(PixelsOf(kRed), 0);
    EXPECT_EQ(graphics.Stats().drawCalls, 0);

    // An empty list hides nothing and brings back all twelve triangles.
    cube.HideCorners({});
    EXPECT_THAT(ColorAt({}), Shows(kRed));
    EXPECT_EQ(graphics.Stats().triangles, 12);
}

TEST_F(RendererTest, AnInstantiatedFigureStaysVisibleFarFromItsObject) {
    SkinnedMeshRenderer& pattern = AddSkinnedCube(kRed);
    pattern.SetEnabled(false);
    // Shifts the mesh down by one, which cancels the height of the hips, so the figure is centred
    // on the origin.
    pattern.mesh->bindPoses = {Compose(-kUp)};
    const Model model{.name = "figure",
                      .nodes = {{.name = "Body", .mesh = pattern.mesh, .materials = {Paint(kGreen)}, .skin = 0},
                                {.name = "Hips", .position = kUp}},
                      .skins = {{{1}}}};
    Object& figure = Instantiate(model);
    EXPECT_THAT(figure.GetInChildren<Renderer>()->WorldBounds().Center(), IsNear(Vec3(), 0.001f));

    figure.SetPosition({50, 0, 0});
    EXPECT_EQ(PixelsOf(kGreen), 0);
    // The hips return to the view while the figure's own object stays at x = 50. Bounds taken from
    // the object instead of the bones would leave the cube out of the picture.
    figure.Require("Hips").SetPosition({1, 1, 0});
    EXPECT_THAT(ColorAt({1, 0, 0}), Shows(kGreen));
}

TEST_F(RendererTest, WarmingUpReachesTemplatesAndDrawsNothing) {
    world.NewTemplate("Spare").Add<MeshRenderer>(Cube(), Materials{Paint(kRed)});
    graphics.WarmUp();
    EXPECT_EQ(PixelsOf(kRed), 0);

    // The object is a template and never drawn, so the fault shows that warming up loads the
    // shaders of templates too.
    world.NewTemplate("Broken").Add<MeshRenderer>(Cube(), Materials{Paint(kRed, "Missing")});
    EXPECT_THAT([this] { graphics.WarmUp(); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("shaders/Missing.glsl")));
}

TEST_F(RendererTest, EveryShaderCompilesForRigidAndSkinnedMeshes) {
    Renderer& rigid = AddCube({}, kRed);
    Renderer& skinned = AddSkinnedCube(kRed);
    const std::vector<std::string> paths = assets.List("shaders");
    // With an empty list the loop below would pass without testing anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // The stem drops folder and extension, which leaves the name by which a material asks for
        // its shader.
        const auto material = Paint(kRed, std::filesystem::path(path).stem());
        rigid.SetSharedMaterial(material);
        skinned.SetSharedMaterial(material);
        EXPECT_NO_THROW(graphics.DrawOffscreen()) << path;
    }
}

}  // namespace
}  // namespace test

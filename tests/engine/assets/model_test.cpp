/*
 * Loads binary glTF models made in memory and checks what the engine's Model holds afterwards. Glb
 * pairs the JSON in kDocument with a buffer of numbered views; a test changes single values with
 * Set, turns the whole into bytes with File and reads it through ModelTest::Load. Loading mirrors
 * X, so positions, rotations and bind matrices come back reversed along it, while triangle fronts
 * still have to face forward. Later tests swap in other forms of the same data, break one value at
 * a time and finally damage random bytes.
 */
#include "engine/assets/model.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "engine/assets/animation_clip.h"
#include "engine/assets/assets_test.h"
#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/assets/texture.h"
#include "engine/core/random.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
using Json = nlohmann::json;
using testing::ElementsAre;

constexpr float kClose = 1e-4f;

/// A model that uses what other programs' exporters use. Views and accessors are numbered as in `Glb`.
constexpr const char* kDocument = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [2]}],
  "nodes": [
    {"name": "Bone", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]},
    {"name": "Flag", "mesh": 0, "skin": 0},
    {"children": [1, 0], "matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 5,0,0,1]}],
  "skins": [{"joints": [2, 0], "inverseBindMatrices": 7}],
  "meshes": [{"weights": [0.25], "extras": {"targetNames": ["Wave"]}, "primitives": [
    {"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2, "JOINTS_0": 3, "WEIGHTS_0": 4},
     "indices": 5, "material": 0, "targets": [{"POSITION": 6}]}]}],
  "materials": [{"name": "Cloth", "alphaMode": "BLEND", "extras": {"shader": "Outfit", "floats": {"_X": 3}},
    "pbrMetallicRoughness": {"baseColorFactor": [0.2140411, 0, 1, 0.5], "baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0, "sampler": 0}],
  "samplers": [{"wrapS": 33071}],
  "images": [{"bufferView": 10, "mimeType": "image/png"}],
  "animations": [{"name": "Sway", "extras": {"loop": true, "events": [{"time": 1, "name": "Flap"}]},
    "samplers": [{"input": 8, "output": 9, "interpolation": "CUBICSPLINE"},
                 {"input": 8, "output": 8, "interpolation": "STEP"}],
    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                 {"sampler": 1, "target": {"node": 1, "path": "weights"}}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 1, "componentType": 5123, "normalized": true, "count": 4, "type": "VEC2"},
    {"bufferView": 2, "componentType": 5121, "count": 4, "type": "VEC4"},
    {"bufferView": 3, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
    {"bufferView": 4, "componentType": 5121, "count": 6, "type": "SCALAR"},
    {"componentType": 5126, "count": 4, "type": "VEC3",
     "sparse": {"count": 1, "indices": {"bufferView": 5, "componentType": 5123}, "values": {"bufferView": 6}}},
    {"bufferView": 7, "componentType": 5126, "count": 2, "type": "MAT4"},
    {"bufferView": 8, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 9, "componentType": 5126, "count": 6, "type": "VEC3"},
    {"bufferView": 11, "componentType": 5123, "count": 3, "type": "SCALAR"},
    {"bufferView": 12, "componentType": 5125, "count": 4, "type": "SCALAR"},
    {"bufferView": 13, "componentType": 5122, "count": 4, "type": "VEC3"},
    {"bufferView": 13, "byteOffset": 8, "componentType": 5120, "normalized": true, "count": 4, "type": "VEC3"},
    {"bufferView": 14, "componentType": 5126, "count": 4, "type": "VEC2"},
    {"bufferView": 15, "componentType": 5123, "count": 4, "type": "VEC4"},
    {"bufferView": 16, "componentType": 5126, "count": 4, "type": "VEC4"},
    {"bufferView": 17, "componentType": 5126, "count": 4, "type": "VEC3",
     "sparse": {"count": 1, "indices": {"bufferView": 18, "componentType": 5121}, "values": {"bufferView": 27}}},
    {"bufferView": 19, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
    {"bufferView": 20, "componentType": 5126, "count": 4, "type": "VEC4"},
    {"bufferView": 21, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 22, "componentType": 5126, "count": 4, "type": "VEC3"},
    {"bufferView": 23, "componentType": 5126, "count": 2, "type": "VEC4"},
    {"bufferView": 24, "componentType": 5126, "count": 2, "type": "VEC3"},
    {"bufferView": 25, "componentType": 5126, "count": 4, "type": "SCALAR"}]
})";

/// Positions and normals packed small, as exporters pack them, with room for alignment.
struct QuantisedVertex {
    // The fourth number is padding: it puts the normal at byte 8, where accessor 13 looks for it,
    // and makes the vertex 12 bytes.
    std::array<std::int16_t, 4> position;
    std::array<std::int8_t, 4> normal;
};

// A glTF file in parts: json describes it and buffer holds the numbers. The order of the View
// calls is the numbering that the accessors and images use, so a new view belongs at the end.
struct Glb {
    Glb() {
        // Each vertex is a position and then a normal, 6 floats or 24 bytes. Accessors 0 and 1
        // read this same view from bytes 0 and 12.
        View<float>({0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1});  // 0: a square
        json["bufferViews"][0]["byteStride"] = 24;
        // Normalised, so 65535 reads as 1. V counts from the top here and is flipped on loading:
        // (0, 1) becomes (0, 0).
        View<std::uint16_t>({0, 65535, 65535, 65535, 0, 0, 65535, 0});              // 1: UVs
        View<std::uint8_t>({0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0});       // 2: joints
        // Out of 255: 51 and 204 are 0.2 and 0.8. The lone 9 does not add up to 255 and has to be
        // scaled up to 1.
        View<std::uint8_t>({51, 204, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0});  // 3: weights
        View<std::uint8_t>({0, 1, 2, 2, 1, 3});                                     // 4: indices
        // Accessor 6 has no view of its own and is zero except at vertex 3, which gets the value
        // in view 6.
        View<std::uint16_t>({3});                                                   // 5: the sparse index
        View<float>({1, 0, 2});                                                     // 6: and its value
        View<Mat4>({Mat4(), Compose({-1, -2, -3})});                                // 7: bind matrices
        View<float>({0, 2});                                                        // 8: times
        // Three vectors for each key: tangent in, value, tangent out.
        View<Vec3>({{}, {}, {0, 4, 0}, {}, {2, 0, 0}, {}});                         // 9: a cubic track
        View(EncodePng(Image(2, 1, kWhite)));                                       // 10
        View<std::uint16_t>({0, 1, 2});                                             // 11: one triangle
        View<std::uint32_t>({0, 1, 3, 2});                                          // 12: a fan
        // Other exporters' forms, read through the accessors from 12 on. 13: the square packed small, interleaved
        const std::array<std::int8_t, 4> forward{0, 0, 127};
        // 127 reads as 1 in a normalised signed byte. The positions are plain whole numbers and
        // are not scaled.
        View<QuantisedVertex>({{{0, 0, 0}, forward}, {{1, 0, 0}, forward}, {{0, 1, 0}, forward}, {{1, 1, 0}, forward}});
        json["bufferViews"][13]["byteStride"] = sizeof(QuantisedVertex);
        View<float>({0, 1, 1, 1, 0, 0, 1, 0});                                  // 14: UVs
        View<std::uint16_t>({0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0});  // 15: joints
        View<float>({0.2f, 0.8f, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0});    // 16: weights
        // Corner 3 is wrong in the view itself; accessor 17 replaces it with the value in view 27.
        View<float>({0, 0, 0, 1, 0, 0, 0, 1, 0, 9, 9, 9});                      // 17: a wrong corner
        View<std::uint8_t>({3});                                                // 18: its index
        // On a little-endian machine the lowest byte comes first, so 0xFF0000FF is opaque red, and
        // the 0x33 of the last is an alpha of 51 / 255 = 0.2.
        View<std::uint32_t>({0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0x33FFFFFF});  // 19: colours, RGBA bytes
        View(std::vector<Vec4>(4, {1, 0, 0, 1}));                               // 20: tangents
        View<float>({0, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0});                   // 21: a second shape
        View<float>({0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0});                      // 22: and its normals
        View<Vec4>({{0, 0, 0, 1}, {0, 0.7071068f, 0, 0.7071068f}});             // 23: rotations
        View<Vec3>({Vec3(1), Vec3(3)});                                         // 24: scales
        View<float>({0, 0, 1, 0.5f});                                           // 25: two shapes' weights
        View(Assets(FIXTURES "/../../fuzz/seeds").ReadBytes("baseline.jpg"));   // 26
        View<float>({1, 1, 0});                                                 // 27: the corner put right
        json["buffers"][0]["byteLength"] = buffer.size();
    }

    template <class T>
    void View(const std::vector<T>& values) {
        // The length is taken without padding, while the offset is a multiple of 4 because the
        // buffer was padded after the view before. View 5 is 2 bytes long, for example, and takes
        // up 4.
        json["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", values.size() * sizeof(T)}});
        Append(buffer, values);
        buffer.resize((buffer.size() + 3) / 4 * 4);
    }

    // Puts JSON text at a pointer, creating a key that is missing or adding an element when the
    // index is one past the end of an array. A string therefore needs its own quotes. Returns the
    // object so that changes can be chained.
    Glb& Set(const std::string& pointer, const char* value) {
        json[Json::json_pointer(pointer)] = Json::parse(value);
        return *this;
    }

    FileBytes File() const {
        std::string text = json.dump();
        // Padded with spaces, which JSON ignores, before the size is taken.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const auto textSize = static_cast<std::uint32_t>(text.size());
        const auto bufferSize = static_cast<std::uint32_t>(buffer.size());
        FileBytes file = ToBytes("glTF");
        // 28 is the 12-byte file header plus 8 for the header of each of the two chunks.
        Append<std::uint32_t>(file, {2, 28 + textSize + bufferSize, textSize, 0x4E4F534A});
        Append(file, ToBytes(text));
        Append<std::uint32_t>(file, {bufferSize, 0x004E4942});
        Append(file, buffer);
        return file;
    }

    Json json = Json::parse(kDocument);
    FileBytes buffer;
};

class ModelTest : public AssetsTest {
protected:
    Model Load(const FileBytes& file) {
        Write("flag.glb", file);
        // A new Assets for each call, so nothing held from an earlier load of the same file name
        // can be returned.
        return *Assets(assets.Root()).LoadModel("flag.glb");
    }

    /// The area of those triangles whose fronts, and whose vertices' normals, face along Z.
    static float AreaFacingForward(const Mesh& mesh) {
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.positions.at(mesh.indices[i + n]); };
            // The cross product's Z is twice the triangle's area, and negative when its front
            // faces away, so a reversed triangle lowers the sum instead of raising it.
            area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2 * mesh.normals.at(mesh.indices[i]).z;
            EXPECT_EQ(mesh.normals.at(mesh.indices[i]), kForward);
        }
        return area;
    }
};

TEST_F(ModelTest, NodesArriveParentsFirstAndMirrored) {
    const Model model = Load(Glb().File());
    ASSERT_EQ(model.nodes.size(), 3U);
    // The file lists the root last, as node 2. Its children 1 and 0 follow it here, so Flag is 1
    // and Bone is 2, and the skin's joints [2, 0] become 0 and 2.
    const ModelNode& top = model.nodes[0];
    EXPECT_THAT(top.position, IsNear(Vec3(-5, 0, 0), kClose));
    EXPECT_THAT(top.scale, IsNear(Vec3(2), kClose));
    EXPECT_THAT(top.rotation * kForward, IsNear(-kRight, kClose));

    const ModelNode& bone = model.GetNode("Bone");
    EXPECT_EQ(bone.parent, 0);
    EXPECT_EQ(bone.position, Vec3(-1, 2, 3));
    EXPECT_THAT(bone.rotation * kForward, IsNear(-kRight, kClose));
    EXPECT_THAT(model.skins.at(0).joints, ElementsAre(0, 2));
}

TEST_F(ModelTest, InterleavedNormalisedAndSparseAttributesAreRead) {
    const Model model = Load(Glb().File());
    const ModelNode& flag = model.GetNode("Flag");
    const Mesh& mesh = *flag.mesh;
    EXPECT_THAT(mesh.positions, ElementsAre(Vec3(), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(-1, 1, 0)));
    EXPECT_THAT(mesh.uvs, ElementsAre(Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)));
    EXPECT_THAT(mesh.weights[0], IsNear(Vec4(0.2f, 0.8f, 0, 0), kClose));
    EXPECT_EQ(mesh.weights[1], Vec4(1, 0, 0, 0));
    EXPECT_EQ(mesh.bindPoses.at(1), Compose({1, -2, -3}));
    EXPECT_EQ(mesh.LocalBounds().min, Vec3(-1, 0, 0));

    const BlendShape& wave = mesh.blendShapes.at(mesh.BlendShapeIndex("Wave"));
    // Only vertices that change are kept, here one of four.
    ASSERT_EQ(wave.deltas.size(), 1U);
    EXPECT_EQ(wave.deltas[0].vertex, 3U);
    EXPECT_EQ(wave.deltas[0].position, Vec3(-1, 0, 2));
    // Weights are fractions in the file and percentages in the engine.
    EXPECT_THAT(flag.blendShapeWeights, ElementsAre(25));
}

TEST_F(ModelTest, OtherExportersFormsOfTheSameVerticesReadTheSame) {
    const std::string attributes = "/meshes/0/primitives/0/attributes/";
    // Each case but the last replaces accessors by ones that hold the same vertices in another
    // form: packed whole numbers, float UVs, 16-bit joints with float weights, a sparse correction
    // over a view. The last adds a second UV set and tangents, which must leave the mesh as it
    // was.
    const std::vector<std::pair<std::string, const char*>> cases[] = {
        {{"/extensionsRequired", R"(["KHR_mesh_quantization"])"},
         {attributes + "POSITION", "12"},
         {attributes + "NORMAL", "13"}},
        {{attributes + "TEXCOORD_0", "14"}},
        {{attributes + "JOINTS_0", "15"}, {attributes + "WEIGHTS_0", "16"}},
        {{attributes + "POSITION", "17"}},
        {{attributes + "TEXCOORD_1", "14"}, {attributes + "TANGENT", "19"}},
    };
    // Copied, because the model it belongs to is a temporary.
    const Mesh plain = *Load(Glb().File()).GetNode("Flag").mesh;
    for (const auto& changes : cases) {
        SCOPED_TRACE(changes.back().first);
        Glb glb;
        for (const auto& [pointer, value] : changes) glb.Set(pointer, value);
        const Mesh mesh = *Load(glb.File()).GetNode("Flag").mesh;
        EXPECT_EQ(mesh.positions, plain.positions);
        EXPECT_EQ(mesh.normals, plain.normals);
        EXPECT_EQ(mesh.uvs, plain.uvs);
        EXPECT_TRUE(mesh.colors.empty());
        EXPECT_EQ(mesh.joints, plain.joints);
        ASSERT_EQ(mesh.weights.size(), plain.weights.size());
        for (std::size_t i = 0; i < mesh.weights.size(); ++i)
            EXPECT_THAT(mesh.weights[i], IsNear(plain.weights[i], kClose));
        EXPECT_EQ(mesh.indices, plain.indices);
        const BlendShape& wave = mesh.blendShapes.at(0);
        ASSERT_EQ(wave.deltas.size(), 1U);
        EXPECT_EQ(wave.deltas[0].vertex, 3U);
        EXPECT_EQ(wave.deltas[0].position, plain.blendShapes[0].deltas[0].position);
    }
}

TEST_F(ModelTest, VertexColoursAreKeptAndASkinWithoutBindMatricesBindsAtTheOrigin) {
    Glb glb;
    // Without the matrices, each of the two joints gets the identity.
    glb.Set("/meshes/0/primitives/0/attributes/COLOR_0", "18").json["skins"][0].erase("inverseBindMatrices");
    const Mesh mesh = *Load(glb.File()).GetNode("Flag").mesh;
    EXPECT_THAT(mesh.colors, ElementsAre(Vec4(1, 0, 0, 1), Vec4(0, 1, 0, 1), Vec4(0, 0, 1, 1), Vec4(1, 1, 1, 0.2f)));
    EXPECT_THAT(mesh.bindPoses, ElementsAre(Mat4(), Mat4()));
}

TEST_F(ModelTest, EveryKindOfPrimitiveKeepsItsFront) {
    // Each primitive is added beside the first, whose square has area 1. Accessor 10 indexes a
    // single triangle, hence 0.5. Mode 5 is a strip, in which every second triangle winds the
    // other way, mode 6 is a fan, and mode 1 is lines, which add no area. The fourth has no
    // normals and needs them made from its triangles.
    const std::pair<const char*, float> cases[] = {
        {R"({"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 10})", 0.5f},
        {R"({"attributes": {"POSITION": 0, "NORMAL": 1}, "mode": 5})", 1},
        {R"({"attributes": {"POSITION": 0, "NORMAL": 1}, "mode": 6, "indices": 11})", 1},
        {R"({"attributes": {"POSITION": 0}, "indices": 5})", 1},
        {R"({"attributes": {"POSITION": 0}, "mode": 1})", 0},
    };
    for (const auto& [primitive, area] : cases) {
        SCOPED_TRACE(primitive);
        const ModelNode flag = Load(Glb().Set("/meshes/0/primitives/1", primitive).File()).GetNode("Flag");
        EXPECT_FLOAT_EQ(AreaFacingForward(*flag.mesh), 1 + area);
        EXPECT_EQ(flag.materials.size(), flag.mesh->subMeshes.size());
        // The added primitives have no UVs, yet the shared arrays have to stay equally long.
        EXPECT_EQ(flag.mesh->uvs.size(), flag.mesh->positions.size());
    }
}

TEST_F(ModelTest, MaterialsTakeTheirColourTextureAndExtras) {
    const auto cloth = Load(Glb().File()).GetMaterial("Cloth");
    // The file's colour is linear: 0.2140411 becomes 0.5 in sRGB, while alpha stays 0.5.
    EXPECT_THAT(cloth->GetColor(kMainColor), IsNear(Color(0.5f, 0, 1, 0.5f), 0.01f));
    EXPECT_TRUE(cloth->transparent);
    EXPECT_EQ(cloth->shader, "Outfit");
    EXPECT_EQ(cloth->GetFloat("_X"), 3);
    EXPECT_EQ(cloth->GetTexture(kMainTexture)->Size(), Int2(2, 1));
    // The sampler's wrapS of 33071 means clamp to edge in glTF.
    EXPECT_EQ(cloth->GetTexture(kMainTexture)->wrap, TextureWrap::Clamp);
}

TEST_F(ModelTest, AJpegTextureIsRead) {
    const auto cloth =
        Load(Glb().Set("/images/0", R"({"bufferView": 26, "mimeType": "image/jpeg"})").File()).GetMaterial("Cloth");
    const Image& image = cloth->GetTexture(kMainTexture)->image;
    ASSERT_EQ(image.Size(), Int2(16, 16));
    EXPECT_GT(image.GetPixel(8, 15).r, 0.8f) << "red at the top";
    EXPECT_GT(image.GetPixel(8, 0).b, 0.8f);
}

TEST_F(ModelTest, ClipsKeepTheirCurvesAndEvents) {
    const auto sway = Load(Glb().File()).GetClip("Sway");
    EXPECT_EQ(sway->length, 2);
    EXPECT_TRUE(sway->loop);
    EXPECT_EQ(sway->events.at(0).name, "Flap");
    // Halfway, the two values give X = 1, mirrored to -1. The outgoing tangent of 4 adds 4 * 2
    // seconds * 0.125 = 1 to Y.
    EXPECT_THAT(Vec3(sway->tracks.at(0).Sample(1)), IsNear(Vec3(-1, 1, 0), kClose));

    const AnimationTrack& wave = sway->tracks.at(1);
    EXPECT_EQ(wave.property, "Wave");
    // A stepped track keeps its first value right up to the next key at 2. Past the last key the
    // value holds, and 2 is 200 percent.
    EXPECT_EQ(wave.Sample(1.9f).x, 0);
    EXPECT_EQ(wave.Sample(5).x, 200);
}

TEST_F(ModelTest, LinearRotationsAndScalesAndTwoShapesWithNormalsArePlayed) {
    Glb glb;
    // A second shape joins the first, so sampler 1 now needs two weights for each key and reads
    // accessor 24. Samplers that name no interpolation are linear.
    glb.Set("/meshes/0/primitives/0/targets/1", R"({"POSITION": 20, "NORMAL": 21})")
        .Set("/meshes/0/extras/targetNames/1", R"("Bend")")
        .Set("/meshes/0/weights/1", "0.5")
        .Set("/animations/0/samplers/1", R"({"input": 8, "output": 24})")
        .Set("/animations/0/samplers/2", R"({"input": 8, "output": 22})")
        .Set("/animations/0/samplers/3", R"({"input": 8, "output": 23})")
        .Set("/animations/0/channels/2", R"({"sampler": 2, "target": {"node": 0, "path": "rotation"}})")
        .Set("/animations/0/channels/3", R"({"sampler": 3, "target": {"node": 0, "path": "scale"}})");
    const Model model = Load(glb.File());
    const ModelNode& flag = model.GetNode("Flag");
    EXPECT_THAT(flag.blendShapeWeights, ElementsAre(25, 50));
    const BlendShape& bend = flag.mesh->blendShapes.at(flag.mesh->BlendShapeIndex("Bend"));
    ASSERT_EQ(bend.deltas.size(), 2U);
    // Vertex 1 changes only its normal and still has to be kept.
    EXPECT_EQ(bend.deltas[0].vertex, 1U);
    EXPECT_EQ(bend.deltas[0].position, Vec3());
    EXPECT_EQ(bend.deltas[0].normal, kUp);
    EXPECT_EQ(bend.deltas[1].vertex, 2U);
    EXPECT_EQ(bend.deltas[1].position, Vec3(0, 0, 0.5f));
    EXPECT_EQ(bend.deltas[1].normal, -kRight);

    const auto sway = model.GetClip("Sway");
    const auto track = [&](AnimationTrack::Channel channel, const std::string& property = "") -> const AnimationTrack& {
        const auto found = std::ranges::find_if(
            sway->tracks, [&](const AnimationTrack& t) { return t.channel == channel && t.property == property; });
        EXPECT_NE(found, sway->tracks.end()) << property;
        return found == sway->tracks.end() ? sway->tracks.at(0) : *found;
    };
    using Channel = AnimationTrack::Channel;
    const Quat turning = UnpackRotation(track(Channel::Rotation).Sample(1));
    EXPECT_NEAR(Angle(turning, Quat()), 45, 0.1f);
    // A turn the wrong way would also be 45 degrees from the identity, but 135 from the bone's own
    // quarter turn.
    EXPECT_NEAR(Angle(turning, model.GetNode("Bone").rotation), 45, 0.1f);
    EXPECT_THAT(Vec3(track(Channel::Scale).Sample(1)), IsNear(Vec3(2), kClose));
    EXPECT_NEAR(track(Channel::BlendShape, "Wave").Sample(1).x, 50, kClose);
    EXPECT_NEAR(track(Channel::BlendShape, "Bend").Sample(1).x, 25, kClose);
}

TEST_F(ModelTest, AMalformedModelIsRefusedWithItsReason) {
    // Each row changes one value of a model that otherwise loads, and gives words that the refusal
    // must contain. Five positions at 24 bytes each overrun the 96 of view 0. Read as indices, the
    // weights point at vertices 51 and 204. A count of 3 leaves the sparse index 3 outside, and as
    // that accessor has no view, only a limit can stop a count of 1000000000. Five output values
    // cannot be three for each of two keys, and a child link back to node 2 makes a loop.
    const std::array<const char*, 3> cases[] = {
        {"/accessors/0/count", "5", "beyond its buffer view"},
        {"/accessors/0/byteOffset", "4000000000", "beyond its buffer view"},
        {"/accessors/1/count", "3", "differ in length"},
        {"/accessors/2/type", "\"SCALAR\"", "wrong type"},
        {"/accessors/5/bufferView", "3", "beyond the last vertex"},
        {"/accessors/6/count", "3", "sparse index"},
        {"/accessors/6/count", "1000000000", "too many"},
        {"/accessors/9/count", "5", "do not match"},
        {"/bufferViews/10/byteLength", "100000", "beyond its buffer"},
        {"/nodes/0/children", "[2]", "tree"},
        {"/nodes/1/mesh", "7", "no mesh 7"},
        {"/skins/0/joints", "[0]", "not in its skin"},
        {"/images/0", R"({"uri": "elsewhere.png"})", "not embedded"},
        {"/extensionsRequired", R"(["EXT_meshopt_compression"])", "EXT_meshopt_compression"},
    };
    for (const auto& [pointer, value, reason] : cases) {
        const FileBytes file = Glb().Set(pointer, value).File();
        EXPECT_THAT([&] { Load(file); }, IsRefused("flag.glb", reason)) << pointer;
    }
    FileBytes cut = Glb().File();
    cut.pop_back();
    EXPECT_THAT([&] { Load(cut); }, IsRefused("flag.glb", "truncated"));
}

TEST_F(ModelTest, RandomDamageEitherLoadsSoundlyOrIsRefused) {
    const FileBytes whole = Glb().File();
    // A fixed seed, so each run does the same damage.
    Random random(1);
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
        FileBytes file = whole;
        for (int wound = 0; wound < 3; ++wound) {
            std::uint8_t& byte = file[random.Index(file.size())];
            const bool digit = byte >= '0' && byte <= '9';
            // The first wound changes whatever byte it hits. The other two count only where they
            // land on a digit, and a digit stays a digit, so the JSON can still parse and carry
            // wrong numbers to the loader.
            if (digit || wound == 0) byte = digit ? random.Range('0', '9' + 1) : random.Range(0, 256);
        }
        try {
            for (const auto& mesh : Load(file).meshes) {
                // A model that does load must not point past its vertices. An exception other than
                // FatalError is not caught here and fails the test.
                EXPECT_THAT(mesh->indices, testing::Each(testing::Lt(mesh->positions.size())));
            }
        } catch (const FatalError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace test

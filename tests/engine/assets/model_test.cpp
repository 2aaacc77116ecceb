#include "engine/assets/model.h"

#include <nlohmann/json.hpp>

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
    {"bufferView": 12, "componentType": 5125, "count": 4, "type": "SCALAR"}]
})";

struct Glb {
    Glb() {
        View<float>({0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1});  // 0: a square
        json["bufferViews"][0]["byteStride"] = 24;
        View<std::uint16_t>({0, 65535, 65535, 65535, 0, 0, 65535, 0});              // 1: UVs
        View<std::uint8_t>({0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0});       // 2: joints
        View<std::uint8_t>({51, 204, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0});  // 3: weights
        View<std::uint8_t>({0, 1, 2, 2, 1, 3});                                     // 4: indices
        View<std::uint16_t>({3});                                                   // 5: the sparse index
        View<float>({1, 0, 2});                                                     // 6: and its value
        View<Mat4>({Mat4(), Compose({-1, -2, -3})});                                // 7: bind matrices
        View<float>({0, 2});                                                        // 8: times
        View<Vec3>({{}, {}, {0, 4, 0}, {}, {2, 0, 0}, {}});                         // 9: a cubic track
        View(EncodePng(Image(2, 1, kWhite)));                                       // 10
        View<std::uint16_t>({0, 1, 2});                                             // 11: one triangle
        View<std::uint32_t>({0, 1, 3, 2});                                          // 12: a fan
        json["buffers"][0]["byteLength"] = buffer.size();
    }

    template <class T>
    void View(const std::vector<T>& values) {
        json["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", values.size() * sizeof(T)}});
        Append(buffer, values);
        buffer.resize((buffer.size() + 3) / 4 * 4);
    }

    Glb& Set(const char* pointer, const char* value) {
        json[Json::json_pointer(pointer)] = Json::parse(value);
        return *this;
    }

    FileBytes File() const {
        std::string text = json.dump();
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const auto textSize = static_cast<std::uint32_t>(text.size());
        const auto bufferSize = static_cast<std::uint32_t>(buffer.size());
        FileBytes file = ToBytes("glTF");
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
        return *Assets(assets.Root()).LoadModel("flag.glb");
    }

    /// The area of those triangles whose fronts, and whose vertices' normals, face along Z.
    static float AreaFacingForward(const Mesh& mesh) {
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.positions.at(mesh.indices[i + n]); };
            area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2 * mesh.normals.at(mesh.indices[i]).z;
            EXPECT_EQ(mesh.normals.at(mesh.indices[i]), kForward);
        }
        return area;
    }
};

TEST_F(ModelTest, NodesArriveParentsFirstAndMirrored) {
    const Model model = Load(Glb().File());
    ASSERT_EQ(model.nodes.size(), 3U);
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
    ASSERT_EQ(wave.deltas.size(), 1U);
    EXPECT_EQ(wave.deltas[0].vertex, 3U);
    EXPECT_EQ(wave.deltas[0].position, Vec3(-1, 0, 2));
    EXPECT_THAT(flag.blendShapeWeights, ElementsAre(25));
}

TEST_F(ModelTest, EveryKindOfPrimitiveKeepsItsFront) {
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
        EXPECT_EQ(flag.mesh->uvs.size(), flag.mesh->positions.size());
    }
}

TEST_F(ModelTest, MaterialsTakeTheirColourTextureAndExtras) {
    const auto cloth = Load(Glb().File()).GetMaterial("Cloth");
    EXPECT_THAT(cloth->GetColor(kMainColor), IsNear(Color(0.5f, 0, 1, 0.5f), 0.01f));
    EXPECT_TRUE(cloth->transparent);
    EXPECT_EQ(cloth->shader, "Outfit");
    EXPECT_EQ(cloth->GetFloat("_X"), 3);
    EXPECT_EQ(cloth->GetTexture(kMainTexture)->Size(), Int2(2, 1));
    EXPECT_EQ(cloth->GetTexture(kMainTexture)->wrap, TextureWrap::Clamp);
}

TEST_F(ModelTest, ClipsKeepTheirCurvesAndEvents) {
    const auto sway = Load(Glb().File()).GetClip("Sway");
    EXPECT_EQ(sway->length, 2);
    EXPECT_TRUE(sway->loop);
    EXPECT_EQ(sway->events.at(0).name, "Flap");
    EXPECT_THAT(Vec3(sway->tracks.at(0).Sample(1)), IsNear(Vec3(-1, 1, 0), kClose));

    const AnimationTrack& wave = sway->tracks.at(1);
    EXPECT_EQ(wave.property, "Wave");
    EXPECT_EQ(wave.Sample(1.9f).x, 0);
    EXPECT_EQ(wave.Sample(5).x, 200);
}

TEST_F(ModelTest, AMalformedModelIsRefusedWithItsReason) {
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
    Random random(1);
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
        FileBytes file = whole;
        for (int wound = 0; wound < 3; ++wound) {
            std::uint8_t& byte = file[random.Index(file.size())];
            const bool digit = byte >= '0' && byte <= '9';
            if (digit || wound == 0) byte = digit ? random.Range('0', '9' + 1) : random.Range(0, 256);
        }
        try {
            for (const auto& mesh : Load(file).meshes) {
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

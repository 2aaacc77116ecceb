/*
 * Gives tests a world with a camera, simple painted cubes, and ways to read the drawn picture
 * back. A test places objects and then asks for the colour at a world point, which the camera
 * turns into a pixel of a fresh capture. Nothing is kept between two reads, so each one shows the
 * scene as it stands.
 */
#pragma once

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "platform/desktop/offscreen_context.h"
#include "support/world_test.h"

namespace test {

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};

inline auto Shows(engine::Color color) {
    return IsNear(color, 0.05f);
}

/// A cube round the origin, with hard edges.
inline std::shared_ptr<engine::Mesh> Cube(float side = 1) {
    using namespace engine;
    auto mesh = std::make_shared<Mesh>();
    std::vector<std::uint32_t> triangles;
    for (const Vec3& out : {-kForward, kForward, kRight, -kRight, kUp, -kUp}) {
        // The rotation looks at the side from outside. Top and bottom need another up vector,
        // since kUp would be parallel to their direction.
        const Quat facing = LookRotation(-out, out.y == 0 ? kUp : kForward);
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Maps uv from 0..1 to -1..1 and turns it onto the side. Rounding removes the
            // rotation's small errors, so that corners of different sides meet exactly. For the
            // side towards the camera, uv (0, 1) becomes (-1, 1, -1), and (-0.5, 0.5, -0.5) with a
            // side of 1.
            mesh->positions.push_back(glm::round(facing * Vec3(uv * 2.0f - 1.0f, -1)) * (side / 2));
            mesh->normals.push_back(out);
            mesh->uvs.push_back(uv);
        }
        // Both triangles run clockwise as seen from outside and share the diagonal from the first
        // corner to the third.
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh->AddSubMesh(triangles);
    mesh->Apply();
    return mesh;
}

// Makes a new material at each call, so a test may change one without touching another object's.
inline std::shared_ptr<engine::Material> Paint(engine::Color color, const std::string& shader = "Unlit") {
    auto material = std::make_shared<engine::Material>();
    material->name = "Paint";
    material->shader = shader;
    material->SetColor(engine::kMainColor, color);
    return material;
}

/// A test that looks at real pixels. The camera stands at z = -5 and looks along Z at a black background.
class PictureTest : public WorldTest {
protected:
    PictureTest() {
        display.windowSize = {320, 240};
        display.qualityLevel = 0;
        camera.background = engine::kBlack;
    }

    engine::MeshRenderer& AddCube(engine::Vec3 position, engine::Color color, float side = 1) {
        return world.NewObject("Cube", position).Add<engine::MeshRenderer>(Cube(side), engine::Materials{Paint(color)});
    }

    /// A cube that its one bone, a child of its object, carries.
    engine::SkinnedMeshRenderer& AddSkinnedCube(engine::Color color) {
        const auto mesh = Cube();
        mesh->joints.resize(mesh->positions.size());
        // Puts each corner's whole weight on its first joint, so the single bone moves the cube
        // rigidly.
        mesh->weights.assign(mesh->positions.size(), {1, 0, 0, 0});
        mesh->bindPoses.resize(1);
        engine::Object& figure = world.NewObject("Figure");
        auto& renderer = figure.Add<engine::SkinnedMeshRenderer>(mesh, engine::Materials{Paint(color)});
        renderer.rootBone = figure.NewChild("Bone");
        renderer.bones = {renderer.rootBone};
        return renderer;
    }

    /// Draws, and gives the colour that lands where this point is.
    engine::Color ColorAt(engine::Vec3 point) {
        // The pixel shows whatever is nearest to the camera on the line through the point. Asking
        // for the origin inside a cube therefore gives the colour of its front.
        const engine::Int2 pixel = camera.WorldToScreenPoint(point);
        return graphics.Capture().GetPixel(pixel.x, pixel.y);
    }

    /// Draws, and counts.
    int PixelsOf(engine::Color color) {
        const engine::Image picture = graphics.Capture();
        return static_cast<int>(std::ranges::count_if(
            picture.Pixels(), [&](engine::Pixel pixel) { return glm::distance(ToColor(pixel), color) < 0.05f; }));
    }

    // Members are built in this order and destroyed in reverse. The context is thus there before
    // the graphics are made and goes after them, so keep it first.
    platform::OffscreenContext context;
    engine::Assets& assets = world.Provide<engine::Assets>(AssetsFolder().string());
    engine::Display& display = world.Service<engine::Display>();
    engine::Graphics graphics{world};
    engine::Camera& camera = world.NewObject("Camera", {0, 0, -5}).Add<engine::Camera>();
};

}  // namespace test

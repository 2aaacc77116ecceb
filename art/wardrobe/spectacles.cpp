/*
 * Models glasses as one half that is then paired. The tube, hinge, bridge and lens all take their
 * places from `Rim`, so a change to that curve carries through to them. The designs differ only in
 * the `Frame` they pass in. Lenses are returned as a mesh of their own, apart from the frame.
 */
#include "art/kit/shapes.h"
#include "art/wardrobe/garment.h"

namespace art::wardrobe {
namespace {

constexpr Vec2 kLensCenter{0.06f, 1.597f};
constexpr int kRimSteps = 18;

struct Frame {
    Vec2 radii;
    float roundness = 1;  ///< less is squarer
    float thickness = 0.0042f;
    float sweep = 0;  ///< metres by which the outer top corner flies out
    Color tint = Rgb(0xCFEBFF, 0.06f);

    /// The right rim, from its outer side over the top; `inset` 1 is the middle of the lens.
    Vec3 Rim(float turns, float inset = 0) const {
        const Vec2 around = OnCircle(turns);
        // The power bends an ellipse towards a rectangle: at an eighth of a turn each part is
        // 0.707, and a roundness of 0.6 raises it to 0.81. It is taken of the absolute value, so
        // the sign is put back.
        Vec2 offset = glm::sign(around) * glm::pow(glm::abs(around), Vec2(roundness)) * radii;
        // The eighth power keeps the sweep close to the outer top corner, and the clamp stops the
        // opposite side from being swept too.
        offset += Vec2(sweep) * std::pow(std::max(glm::dot(around, Vec2(0.77f, 0.64f)), 0.0f), 8.0f);
        const Vec2 at = kLensCenter + offset * (1 - inset);
        // Wraps the front round the face: z is 0.157 at the lens centre but 0.139 at x = 0.107.
        return {at, 0.166f - 2.4f * Square(at.x)};
    }
};

Garment Glasses(const Frame& frame) {
    const Vec3 hinge = frame.Rim(0.04f);
    const Vec3 ear{0.146f, 1.598f, -0.01f};
    const Path arm = [&](float t) { return Bezier(hinge, {0.158f, 1.61f, 0.1f}, ear, t); };
    Mesh half =
        Dyed(Tube([&frame](float t) { return frame.Rim(t); }, frame.thickness, kRimSteps, 4), Dye::Main, kGlossy);
    half.Add(Dyed(Tube(arm, 0.004f, 4, 4), Dye::Trim, kGlossy));
    // Half a bridge, begun at x = 0 so that the two halves meet there.
    half.Add(Dyed(Rod({0, 1.612f, 0.168f}, frame.Rim(0.46f), 0.004f, 4), Dye::Accent, kGlossy));
    half.Add(Dyed(Ball(hinge, frame.thickness + 0.0018f, 5), Dye::Detail, kGlossy));
    half.Add(Dyed(Rod(ear, ear - Vec3(0.004f, 0.02f, 0.022f), 0.0045f, 4), Dye::Print));
    // `v` serves as the inset, so the grid runs from the rim to the middle of the lens.
    Mesh lens = Grid(kRimSteps, 1, [&frame](float u, float v) {
        const Vec3 position = frame.Rim(u, v);
        return Vertex{.position = position, .normal = kForward, .color = ToLinear(frame.tint), .uv = position};
    });
    return {.mesh = Paired(half), .lenses = Paired(lens)};
}

}  // namespace

std::vector<Design> Spectacles() {
    return {
        {"Garment_Face_Round01",
         [] {
             return Glasses({.radii = {0.047f, 0.045f}});
         }},
        {"Garment_Face_Square01",
         [] {
             return Glasses({.radii = {0.047f, 0.038f}, .roundness = 0.6f, .thickness = 0.005f});
         }},
        {"Garment_Face_CatEye01",
         [] {
             return Glasses({.radii = {0.046f, 0.038f}, .roundness = 0.85f, .sweep = 0.014f});
         }},
        {"Garment_Face_Shades01",
         [] {
             return Glasses(
                 {.radii = {0.049f, 0.04f}, .roundness = 0.72f, .sweep = 0.005f, .tint = Rgb(0x2A1850, 0.72f)});
         }},
        {"Garment_Face_Goggles01",
         [] {
             return Glasses({.radii = {0.049f, 0.046f}, .thickness = 0.009f, .tint = Rgb(0x7CF5C8, 0.16f)});
         }},
    };
}

}  // namespace art::wardrobe

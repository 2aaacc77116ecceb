// Accessory pictures are white, with one ink for each accessory colour: ink takes away red for the first (hair and
// freckles), green for the second (rouge) and blue for the third (shadow and cream).
#include "art/kit/canvas.h"
#include "art/kit/field.h"
#include "art/passenger/passenger.h"
#include "art/passenger/skin.h"

namespace art::passenger {
namespace {

constexpr int kPixels = 256;
constexpr float kCrisp = 0.0015f;  ///< metres: about a pixel

/// The cover of the three inks at a place on the face.
using Inks = Vec3;

// SmoothStep gets its edges in falling order, so the cover is 1 inside, a half on the outline and
// 0 beyond. With z at 0 throughout, the ellipsoid is cut to a flat ellipse.
float Blot(Vec2 at, Vec2 center, Vec2 radii, float softness = kCrisp) {
    return SmoothStep(softness, -softness, sdf::Ellipsoid({at, 0}, {center, 0}, {radii, radii.y}));
}

float Dash(Vec2 at, Vec2 from, Vec2 to, float fromRadius, float toRadius) {
    return SmoothStep(kCrisp, -kCrisp, sdf::RoundCone({at, 0}, {from, 0}, {to, 0}, fromRadius, toRadius));
}

float Swatch(Vec2 at, Vec2 swatch) {
    return Blot(at, swatch, Vec2(0.012f));
}

// The absolute value puts a spot on both cheeks; y is positive at head height, so only x is
// mirrored.
float Cheeks(Vec2 at) {
    return Blot(glm::abs(at), {0.078f, 1.532f}, {0.023f, 0.016f}, 0.016f);
}

/// Where whiskers grow: the jaw and the upper lip.
float BeardArea(Vec2 at, float softness) {
    const float line = Lerp(1.518f, 1.575f, SmoothStep(0.06f, 0.135f, std::abs(at.x)));
    // The last factor keeps whiskers off the lid swatch. Eyelids take their colour from that one
    // place, so ink there would tint the whole lid.
    return SmoothStep(softness, -softness, at.y - line) * SmoothStep(1.392f, 1.404f, at.y) *
           (1 - Blot(glm::abs(at), kLidSwatch, Vec2(0.02f)));
}

Inks Bare(Vec2) {
    return {};
}

Inks Blush(Vec2 at) {
    return {0, 0.45f * Cheeks(at), 0};
}

Inks Lipstick(Vec2 at) {
    // All the lips read the picture at kLipSwatch, so one small disc of full ink colours the whole
    // mouth.
    return {0, 0.16f * Cheeks(at) + Swatch(at, kLipSwatch), 0};
}

Inks Glamour(Vec2 at) {
    // The spot beside the mouth is not mirrored, so it shows on the +X side alone.
    return Lipstick(at) + Inks(Blot(at, {0.052f, 1.519f}, Vec2(0.003f)), 0, Swatch(at, kLidSwatch));
}

Inks Freckles(Vec2 at) {
    constexpr int kCount = 26;
    float cover = 0;
    for (int i = 0; i < kCount; ++i) {
        const float x = Lerp(-0.098f, 0.098f, static_cast<float>(i) / (kCount - 1));
        // The band falls away from the nose by a fifth of the distance, 0.0196 m at its ends.
        const Vec2 center{x, 1.558f - 0.2f * std::abs(x) + 0.02f * (Scatter(i) - 0.6f)};
        cover += Blot(at, center, Vec2(0.0015f + 0.001f * Scatter(i + kCount)));
    }
    return Lipstick(at) + Inks(0.6f * cover, 0, 0);
}

Inks Moustache(Vec2 at) {
    // The thick ends stop 0.0005 m short of the middle, so the mirrored halves all but meet.
    return Inks(Dash(glm::abs(at), {0.008f, 1.514f}, {0.05f, 1.519f}, 0.0075f, 0.0015f), 0, 0) + 0.4f * Blush(at);
}

Inks Stubble(Vec2 at) {
    return {BeardArea(at, 0.008f) * (0.25f + 0.14f * Noise(at * 500.0f)), 0, 0};
}

Inks Beard(Vec2 at) {
    // The mouth is cleared from 1.471 to 1.509, which leaves 9 mm of beard below the line at
    // 1.518.
    return {BeardArea(at, kCrisp) * (1 - Blot(at, {0, 1.49f}, {0.054f, 0.019f})), 0, 0};
}

Inks Wrinkles(Vec2 at) {
    const Vec2 p = glm::abs(at);
    float lines = Dash(p, {0.04f, 1.533f}, {0.06f, 1.505f}, 0.0004f, 0.0012f);
    for (const float fan : {-1.0f, 0.0f, 1.0f}) {
        // The three creases fan out, from 5 mm apart at the eye to 12 mm.
        lines += Dash(p, {0.1f, 1.594f + 0.005f * fan}, {0.113f, 1.594f + 0.012f * fan}, 0.001f, 0.0003f);
    }
    lines += Dash(p, {0, 1.688f}, {0.04f, 1.685f}, 0.0011f, 0.0003f);
    return Lipstick(at) + 0.6f * Blush(at) + Inks(0.4f * lines, 0, 0);
}

Inks Sunblock(Vec2 at) {
    return {0, 0, Dash(glm::abs(at), {0.06f, 1.547f}, {0.092f, 1.549f}, 0.005f, 0.004f)};
}

struct Accessory {
    // Becomes part of the picture's file name.
    const char* name;
    Inks (*inks)(Vec2 at);
};

constexpr Accessory kAccessories[] = {
    {"none", Bare},         {"blush", Blush},         {"lipstick", Lipstick}, {"glamour", Glamour},
    {"freckles", Freckles}, {"moustache", Moustache}, {"stubble", Stubble},   {"beard", Beard},
    {"wrinkles", Wrinkles}, {"sunblock", Sunblock},
};

}  // namespace

void WriteAccessories(Output& out) {
    for (const Accessory& accessory : kAccessories) {
        Canvas picture(kPixels, kPixels);
        picture.Set([&](Vec2 pixel) {
            const Inks inks = accessory.inks(kAccessoryArea.min + kAccessoryArea.Size() * pixel / picture.Size());
            // Sums of inks can pass 1 where marks overlap, hence the clamp. A rouge cover of 0.45
            // leaves green at 0.55.
            return Color(1.0f - glm::clamp(inks, 0.0f, 1.0f), 1);
        });
        out.Write(std::string("textures/accessory_") + accessory.name + ".png", picture);
    }
}

}  // namespace art::passenger

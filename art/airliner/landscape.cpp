/*
 * Makes the far scenery in two forms: a still country round an airfield, and land and clouds that
 * stream past a flying cabin. AddSky draws the dome behind either, and the haze given to it must
 * equal the "_Haze" of the materials in front, or distant things would fade to a colour that the
 * sky does not have. Streaming things are built where they stand at the start, spread over one
 * kLap, and the shader moves them. Variety comes from Scatter with integer seeds, so the code
 * spaces its seeds to keep neighbours from looking alike.
 */
#include "art/airliner/landscape.h"

#include <array>

#include "art/airliner/airliner.h"
#include "art/kit/field.h"

namespace art {
namespace {

constexpr float kSkyRadius = 420;
constexpr Color kHorizonHaze = Rgb(0xD8F1FF);
constexpr Color kHighHaze = Rgb(0x8CCDFF);  // blue enough to show through a window, and for clouds to show on
constexpr int kLandQueue = 2300;            // after whatever may hide it, and before the sky
constexpr int kSkyQueue = 2400;

/// Metres that a streaming thing travels before it comes round again, out of sight at both ends.
constexpr float kLap = 880;
constexpr float kField = 40;
// Times kField this must equal kLap, as 22 * 40 = 880 does, or the land would show a gap or an
// overlap where it comes round again.
constexpr int kFieldsPerLap = 22;
constexpr std::array kCrops{Rgb(0x8FD67A), Rgb(0x6FC96F), Rgb(0xB5E284), Rgb(0xF3DC7A), Rgb(0x7FD08C), Rgb(0xA2DC7C)};

float Between(float low, float high, int seed) {
    return Lerp(low, high, Scatter(seed));
}

/// About 20 m long, along X.
Mesh Cumulus(int seed, int triangles) {
    const Field puffs = [seed](Vec3 point) {
        float distance = sdf::Ellipsoid(point, {}, {9, 2.2f, 4.5f});
        for (int puff = -2; puff <= 2; ++puff) {
            // Radii fall from 4.6 in the middle to 2.5 at the ends before the random factor. Seven
            // seeds are set aside for each cloud and five are used, so clouds with neighbouring
            // seeds share no puff.
            const float radius = (4.6f - std::abs(puff) * 1.05f) * Between(0.8f, 1.15f, seed * 7 + puff + 2);
            const Vec3 center{puff * 3.7f, radius * 0.45f, puff % 2};
            distance = sdf::SmoothMin(distance, sdf::Sphere(point, center, radius), 0.7f);
        }
        // Cuts the cloud off smoothly below y = -1.4, which gives it a flat base.
        return sdf::SmoothMax(distance, -1.4f - point.y, 1.2f);
    };
    // The box must enclose the largest cloud or it would be sliced open. The middle puff can reach
    // 1.45 * 4.6 * 1.15 = 7.7 in height, under the limit of 9.
    return MeshField(puffs, {{-12, -3, -7}, {12, 9, 7}}, 0.4f, triangles).Edit([](Vertex& vertex) {
        // Shades by the way a face points, helped by its height. A vertical face at y = 1.5 gets
        // 0.65 of the way to white, while the flat base stays blue.
        const float lit = SmoothStep(-0.9f, 0.6f, vertex.normal.y + (vertex.position.y - 1.5f) * 0.15f);
        vertex.color = ToLinear(Lerp(Rgb(0xC3D8F8), engine::kWhite, lit));
        vertex.surface = {0, 1, 0, 0};
    });
}

Mesh Crop(int seed) {
    const Color color = kCrops[static_cast<int>(Scatter(seed) * 1000) % kCrops.size()];
    return Quad(Vec2(kField / 2)).Transform(TurnX(90)).Paint(color, kGlowing);
}

/// A low cone, which is all that shows of a tree or a hill from the air.
Mesh Mound(float radius, float height, Color color, int sides) {
    return Lathe({{radius, 0}, {radius * 0.7f, height * 0.7f}, {0, height}}, sides).Paint(color, {0, 0.5f});
}

/// What stands on one field, if anything.
Mesh Landmark(int seed) {
    // Uses another seed than Crop does, so a landmark is not tied to a crop's colour. The limits
    // below give a pond under 0.05, trees up to 0.17, a house up to 0.25 and otherwise an empty
    // mesh.
    const float kind = Scatter(seed * 3 + 1);
    Mesh landmark;
    if (kind < 0.05f) {
        // Fully rounded ends keep it within 18 m of the centre, so it stays on its field of half
        // size 20 at whatever angle it is turned.
        landmark.Add(Plate({18, 12}, 12).Paint(kSky, kGlowing), At(kUp * 0.5f, seed * 40.0f) * TurnX(90));
    } else if (kind < 0.17f) {
        for (int tree = 0; tree < 3; ++tree)
            landmark.Add(Mound(4, 6, Rgb(0x3FAE68), 5), TurnY(tree * 100.0f + seed) * Move({3 + 3 * tree, 0, 0}));
    } else if (kind < 0.25f) {
        landmark.Add(Box({3, 2, 3}, 0).Paint(kCream, {0, 0.5f}), Move({0, 2, 0}));
        // Four sides make the cone a pyramid, and the 45 degree turn lines its corners up with
        // those of the walls. Its eaves overhang them by about 0.7 m.
        landmark.Add(Lathe({{5.2f, 4}, {0, 7.5f}}, 4).Paint(kCoral, {0, 0.4f}), TurnY(45));
    }
    return landmark;
}

Material LandscapeMaterial() {
    return {.name = "Landscape", .shader = "Landscape", .queue = kLandQueue, .colors = {{"_Haze", kHorizonHaze}}};
}

void AddSky(Model& model, Color haze) {
    const Mesh dome = Grid(16, 10, [haze](float u, float v) {
        // The row at v = 0.1 is the horizon, which relies on the grid having 10 rows. Squaring
        // crowds the rows just above it, where the colour changes fastest: v = 0.2 is only about 1
        // degree up.
        const float height = v == 0 ? -1 : Square((v - 0.1f) / 0.9f);  // one row closes it underneath
        const Vec2 elevation = OnCircle(height / 4);
        const Vec3 direction{OnCircle(u).x * elevation.x, elevation.y, OnCircle(u).y * elevation.x};
        // The root makes the haze give way quickly: at height 0.1, or 9 degrees, the colour is
        // already halfway to blue.
        const Color color = Lerp(haze, Rgb(0x3FA2F5), std::sqrt(InverseLerp(0, 0.4f, height)));
        return Vertex{direction * kSkyRadius, -direction, ToLinear(color), {0, 1, 0, 0}};
    });
    model.Add("Sky", dome, {.name = "Sky", .queue = kSkyQueue});
}

/// Puts `thing` somewhere in the stream. The shader moves it as a whole, by the Z that it finds in its U.
void AddStreaming(Mesh& stream, Mesh thing, Vec3 position) {
    // All vertices of a thing get the same U, so it jumps back in one piece instead of being
    // stretched across the lap. Its former UVs are lost.
    stream.Add(thing.Edit([&](Vertex& vertex) { vertex.uv = {position.z, 0}; }), Move(position));
}

Material StreamMaterial(std::string name, float speed) {
    Material material = LandscapeMaterial();
    material.name = std::move(name);
    // Replaces the horizon's haze with the one that ViewInFlight gives to its sky.
    material.colors = {{"_Haze", kHighHaze}};
    material.floats = {{"_Speed", speed}, {"_Lap", kLap}};
    return material;
}

/// The half on one side of the flight path.
Mesh LandBelow(float side) {
    constexpr float kAltitude = 60;
    Mesh land;
    for (int row = 0; row < kFieldsPerLap; ++row) {
        for (int column = 0; column < kFieldsPerLap / 2; ++column) {
            // Columns and sides add at most 21, less than the 37 between rows, so no two fields
            // share a seed.
            const int seed = row * 37 + column * 2 + (side > 0);
            const Vec3 center{side * (column + 0.5f) * kField, -kAltitude, (row + 0.5f) * kField - kLap / 2};
            // Landmarks stand only in the four columns nearest the flight path, within 160 m,
            // which saves triangles farther out.
            AddStreaming(land, column < 4 ? Crop(seed).Add(Landmark(seed)) : Crop(seed), center);
        }
    }
    return land;
}

Mesh PassingClouds(float side) {
    constexpr int kClouds = 12;
    Mesh clouds;
    for (int k = 0; k < kClouds; ++k) {
        // The two sides draw from separate ranges, since one side's seeds stay below 200.
        const int seed = 5 * k + (side > 0 ? 200 : 0);
        const bool below = k % 5 == 0;
        const float x = below ? Between(6, 40, seed) : Between(26, 70, seed);
        const float y = below ? Between(-40, -20, seed + 1) : Between(-13, 3, seed + 1);
        // Clouds beside the path are turned to lie nearly along it, and those farther out are made
        // larger: 1.47 times at 26 m and 2.1 times at 70 m.
        const Mat4 shape = TurnY(below ? 20 : 70) * Scale(1.1f + x / 70);
        // Every cloud has its own slot of 880 / 12 = 73 m and a random place within it, so they
        // neither bunch up nor leave a long empty stretch.
        const float z = ((k + Scatter(seed + 2)) / kClouds - 0.5f) * kLap;
        AddStreaming(clouds, Cumulus(seed, 184).Transform(shape), {side * x, y, z});
    }
    return clouds;
}

}  // namespace

Mesh Tree(int seed) {
    const Color leaves = Lerp(Rgb(0x3FB868), Rgb(0x8AD65A), Scatter(seed));
    Mesh tree = Rod({}, kUp * 2.2f, 0.28f, 8).Paint(Rgb(0xB07A4E), {0, 0.3f});
    // The crown's underside is at 3.4 - 1.9 = 1.5, so it swallows the top of the 2.2 m trunk.
    tree.Add(
        Ball({0, 3.4f, 0}, {1.9f, 1.9f, 1.9f}, 14).Add(Ball({1.2f, 2.6f, 0.4f}, 1.2f, 10)).Paint(leaves, {0, 0.35f}));
    return tree.Transform(TurnY(seed * 70.0f) * Scale(Between(0.8f, 1.4f, seed + 1)));
}

Model OpenSky() {
    Model model;
    AddSky(model, kHorizonHaze);
    return model;
}

void AddCountryside(Model& model, float height) {
    constexpr int kHills = 26;
    constexpr int kClouds = 16;
    constexpr Vec3 kMiddle{0, 0, 80};  // of the way that the departure goes
    Mesh country;
    for (int row = -11; row < 16; ++row) {
        for (int column = -11; column <= 11; ++column) {
            const int seed = (row + 11) * 41 + column + 11;
            // Five columns by nine rows, 200 by 360 m, are painted as one even field. Beyond it,
            // column 0 still gets no landmark, which keeps the strip along Z clear.
            const bool isAirfield = std::abs(column) <= 2 && row > -4 && row < 6;
            Mesh field = Crop(isAirfield ? 0 : seed);
            if (isAirfield) field.Paint(kCrops[0], kGlowing);
            if (!isAirfield && column != 0 && std::abs(column) < 4) field.Add(Landmark(seed));
            country.Add(field, Move(Vec3(column, 0, row) * kField));
        }
    }
    for (int k = 0; k < kHills; ++k) {
        const Mesh hill =
            Ball({}, {Between(55, 85, k), Between(14, 32, k + 50), 45}, 12).Paint(Rgb(0x74CC86), {0, 0.6f});
        // The ellipsoid is centred on the ground, so its buried half is dropped while it is still
        // in its own frame. The 26 hills stand about 14 degrees apart, some 65 m, and are at least
        // 110 m wide, so they close into a ridge.
        country.Add(Mesh(hill).RemoveWhere([](Vec3 at) { return at.y < 0.1f; }),
                    Move(kMiddle) * TurnY(k * 360.0f / kHills) * Move({0, 0, 270 + 35 * (k % 2)}));
    }
    for (int k = 0; k < kClouds; ++k) {
        // Scaling comes first, so it changes the cloud's size but not its distance or height.
        country.Add(Cumulus(k, 200), Move(kMiddle / 2.0f) * TurnY((k + Scatter(k) / 2) * 360 / kClouds) *
                                         Move({0, Between(32, 75, k + 9), 210}) * Scale(Between(1.6f, 2.5f, k + 20)));
    }
    // Everything above is laid out with the ground at 0 and raised only here.
    model.Add("Countryside", country.Transform(Move(kUp * height)), LandscapeMaterial());
}

Model ViewInFlight() {
    Model model;
    AddSky(model, kHighHaze);
    for (const float side : kSides) {
        model.Add("Clouds", PassingClouds(side), StreamMaterial("Clouds", 42));
        model.Add("Land", LandBelow(side), StreamMaterial("Land", 22));
    }
    return model;
}

}  // namespace art

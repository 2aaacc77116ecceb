// The airfield, and the weather over it.
#include "art/furniture/outdoors.h"
#include "art/hall/hall.h"
#include "art/kit/thinning.h"

namespace art::hall {
namespace {

constexpr Color kTarmac = Rgb(0xA3B0CC);

/// Behind everything indoors, but before the sky.
Material FarMaterial() {
    return {.name = "Far", .queue = 2300};
}

/// Seen from below, through the skylight and the upper windows.
Mesh HighClouds() {
    constexpr int kClouds = 7;
    Mesh clouds;
    for (int k = 0; k < kClouds; ++k) {
        const Mat4 place = TurnY(k * 360.0f / kClouds) * Move({0, 100, Lerp(22.0f, 95.0f, Scatter(k + 3))});
        for (int puff = -2; puff <= 2; ++puff) {
            const float radius = (7.5f - std::abs(puff) * 1.6f) * Lerp(0.8f, 1.2f, Scatter(k * 5 + puff));
            const Vec3 middle{puff * 5.5f, 0.1f * puff, 5 * Scatter(k * 9 + puff)};
            clouds.Add(Fill({RoundedRectangle(Vec2(radius), radius, 5)}).Paint(Rgb(0xF4FAFF), kGlowing),
                       place * Move(middle) * TurnX(-90));
        }
    }
    return clouds;
}

void AddClouds(Model& model) {
    constexpr float kSecondsATurn = 1200;
    model.Add("Clouds", Clouds().Add(HighClouds()), FarMaterial());
    Clip drift{.name = "Clouds", .duration = kSecondsATurn, .loop = true, .sampleRate = 0.05f};
    model.clips.push_back(drift.Angles("Clouds", [](float time) { return kUp * 360.0f * time / kSecondsATurn; }));
}

/// It only ever shows the hall its left side.
Mesh DistantAirliner() {
    Mesh airliner = Thinned(Airliner(), [](Vec3) { return 0.15f; });
    return airliner.RemoveWhere([](Vec3 at) { return at.z > 0.25f && at.z < 2.1f; });
}

/// It rolls in from the right, climbs across the windows, and shrinks away where no window looks.
void AddDeparture(Model& model) {
    constexpr float kFlightTime = 26;
    constexpr float kSize = 0.6f;
    const auto course = [](float time) {
        return Bezier<Vec3>({125, 0, 70}, {10, -2, 95}, {-95, 52, 95}, time / kFlightTime);
    };
    const Mesh airliner = DistantAirliner();
    model[model.Add("Departure", airliner, FarMaterial())].position = course(0);
    Clip flight{.name = "Departure", .duration = 45, .loop = true, .sampleRate = 4};
    flight.Position("Departure", course);
    flight.Angles("Departure", Curve<Vec3>{{2, {0, 10, 0}}, {kFlightTime * 0.7f, {0, 0, -22}}});
    flight.Scale(
        "Departure",
        Curve<Vec3>{{0, Vec3(0.01f)}, {1, Vec3(kSize)}, {kFlightTime - 3, Vec3(kSize)}, {kFlightTime, Vec3(0.01f)}});
    model.clips.push_back(flight);
}

}  // namespace

Mesh Surroundings() {
    const Mat4 stand = At({16.6f, 0, 36}, 14);
    Mesh outside;
    outside.Add(Thinned(Airliner(), [](Vec3) { return 0.025f; }), stand);
    outside.Add(Plate({9.5f, 2.4f}, 2.4f).Paint(Rgb(0x8893B8), kGlowing), stand * LaidAt({0.6f, -0.02f, 0}));
    outside.Add(ControlTower(), Move({11, 0, 80}));
    // The hall's floor is one rectangle, and runs on under the corner beside the lounge.
    outside.Add(Quad({3, 3.2f}).Paint(kTarmac, kGlowing), LaidAt({kHalfWidth + 3, 0.03f, kFront - 2.9f}));
    return outside.Add(Apron()).Add(ClearSky());
}

void AddSkyLife(Model& model) {
    AddClouds(model);
    AddDeparture(model);
}

}  // namespace art::hall

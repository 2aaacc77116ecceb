// What a passenger goes past on the way to the desk.
#include "art/furniture/furniture.h"
#include "art/hall/hall.h"
#include "art/kit/thinning.h"

namespace art::hall {
namespace {

constexpr float kPostX = 0.72f;
constexpr Vec3 kHalfPost{0.1f, 1.12f, 0.3f};
constexpr Vec3 kHalfHeader{0.9f, 0.2f, 0.35f};
constexpr float kHeaderY = 2.38f;
constexpr float kArchTop = kHeaderY + kHalfHeader.y;

constexpr int kLamps = 8;
constexpr float kLowestLamp = 0.62f;
constexpr float kLampPitch = 0.18f;
constexpr Vec2 kHalfLamp{0.022f, 0.06f};

constexpr Vec3 kBeltSpot{-3.7f, 0, 4.3f};
constexpr float kBeltYaw = -36;
constexpr float kBeltHeight = 0.77f;

/// `face`, on the front and on the back.
Assembly BothWays(Assembly face) {
    // Adds a copy, so that Add does not read from the assembly it is growing.
    face.Add(Assembly(face), TurnY(180));
    return face;
}

/// One lamp on each post, `layers` of paint out from it.
Assembly LampPair(float height, Color color, int layers) {
    Assembly pair;
    for (const float side : kSides)
        pair.Patch({side * kPostX, height, -kHalfPost.z - layers * kLayer}, kHalfLamp, 0.02f, color);
    return BothWays(pair);
}

Assembly ScannerArch() {
    Assembly face;
    for (const float side : kSides)
        face.Patch({side * kPostX, 1.25f, -kHalfPost.z - kLayer}, {0.04f, 0.72f}, 0.04f, kNavy, 0);
    face.Patch({0, kHeaderY, -kHalfHeader.z - kLayer}, {0.62f, 0.115f}, 0.06f, kNavy);
    face.Label({0, kHeaderY, -kHalfHeader.z - 2 * kLayer}, Icon("security") + " SECURITY", 0.185f, kWhite);

    Assembly arch = BothWays(face);
    for (const float side : kSides) {
        const Vec3 post{side * kPostX, kHalfPost.y, 0};
        arch.Block(post, kHalfPost, 0.07f, kWhite, {}, {0.3f, 0.15f});
        arch.Block({post.x, 0.13f, 0}, {0.125f, 0.13f, 0.33f}, 0.05f, kBlue);
        // Posts and header block separately, which keeps the way between them open.
        arch.Obstruct(post, kHalfPost);
    }
    // Two layers out, above the navy strip at one and below the running lamps at three; equal
    // depths would flicker.
    for (int lamp = 0; lamp < kLamps; ++lamp) arch.Add(LampPair(kLowestLamp + lamp * kLampPitch, Rgb(0x35B58F), 2));
    arch.Block({0, kHeaderY, 0}, kHalfHeader, 0.11f, kBlue, {}, kSatin);
    arch.Obstruct({0, kHeaderY, 0}, kHalfHeader);
    arch.Add(Puck(0.13f, 0.13f, 0.04f, 0.01f), kNavy, kSatin, Move({0, kArchTop, 0}));
    arch.Add(Plate({0.56f, 0.6f}, 0.06f), Rgb(0x364A7E), kMatte, LaidAt(kUp * kLayer));
    return arch;
}

Assembly BaggageScanner() {
    constexpr float kHalfHood = 0.55f;
    constexpr float kMouth = -kHalfHood - kLayer;
    constexpr Vec3 kBed{0, 0.68f, -0.15f};
    constexpr Vec3 kHalfBed{0.42f, 0.07f, 1.3f};
    Assembly mouth;
    mouth.Patch({0, 1.01f, kMouth}, {0.37f, 0.26f}, 0.08f, kMidnight);
    // Six flaps centred on x = 0, from -0.2875 to 0.2875, with gaps of 15 mm: the pitch is 0.115
    // and a flap is 0.1 wide.
    for (int flap = 0; flap < 6; ++flap)
        mouth.Patch({(flap - 2.5f) * 0.115f, 1.02f, kMouth - kLayer}, {0.05f, 0.22f}, 0.02f, Rgb(0x46527E), 0);
    mouth.Patch({0, 1.375f, kMouth}, {0.3f, 0.07f}, 0.05f, kYellow);
    mouth.Label({0, 1.375f, kMouth - kLayer}, "X-RAY", 0.115f, kNavy);
    Assembly flank;
    flank.Patch({0, 1.1f, kMouth}, Vec2(0.24f), 0.24f, kYellow, 0.6f);
    flank.Label({0, 1.1f, kMouth - kLayer}, Icon("radioactive"), 0.38f, kNavy);

    Assembly hood = BothWays(mouth);
    hood.Add(BothWays(flank), TurnY(90));
    hood.Block({0, 1.02f, 0}, {kHalfHood, 0.58f, kHalfHood}, 0.16f, kWhite, {}, {0.3f, 0.15f});
    hood.Block({0, 0.3f, 0}, {0.5f, 0.3f, 0.5f}, 0.05f, kBlue);
    hood.Add(Ball({0.3f, 1.62f, -0.15f}, {0.06f, 0.09f, 0.06f}), kCoral, {0.6f, 0.5f});
    hood.Obstruct({0, 0.8f, 0}, {kHalfHood, 0.8f, kHalfHood});

    Assembly scanner;
    scanner.Add(hood, Move({0, 0, 0.2f}));
    scanner.Block(kBed, kHalfBed, 0.06f, kSteel);
    scanner.Block({0, kBeltHeight - 0.02f, kBed.z}, {0.34f, 0.02f, kHalfBed.z - 0.05f}, 0.02f, Rgb(0x3D4668));
    for (const float end : kSides) {
        for (const float side : kSides)
            scanner.Block({side * 0.32f, 0.32f, kBed.z + end * 1.1f}, {0.04f, 0.32f, 0.04f}, 0.02f, kNavy);
    }
    // Reaches from the floor to the belt and fills the space between the legs too; the hood has a
    // taller box of its own.
    scanner.Obstruct({0, kBeltHeight / 2, kBed.z}, {kHalfBed.x, kBeltHeight / 2, kHalfBed.z});
    return scanner;
}

/// Where to stand.
Assembly FloorMark(Color color, std::string_view icon) {
    Assembly mark;
    // With a corner radius equal to both half sides, the patch is a disc.
    mark.Patch({0, 0, -kLayer}, Vec2(0.42f), 0.42f, color, 0.3f);
    mark.Add(Text(Icon(icon), 0.5f), kWhite, {0, 0.3f}, Move({0, 0, -2 * kLayer}));
    return mark;
}

void AddArchLights(Model& model) {
    constexpr float kStep = 0.16f;  // seconds
    // The same spot and yaw as SecurityLane gives the arch, so the moving lamps can be placed in
    // the arch's own coordinates.
    const NodeId arch = model.AddMarker("Arch Lights", kArchSpot, Euler(0, kArchYaw, 0));
    Assembly runner = LampPair(kLowestLamp, Rgb(0x8CFFDA), 3);
    runner.Add(LampPair(kLowestLamp + kLampPitch, Rgb(0xE6FFF6), 3));
    model.Add("Running Lamps", runner.mesh, {}, arch);
    const Mesh beacon = Ball({}, {0.1f, 0.14f, 0.1f}, 12).Paint(Rgb(0x5CF08A), {0.6f, 0.6f});
    model[model.Add("Beacon", beacon, {}, arch)].position = kUp * (kArchTop + 0.04f);

    std::vector<Curve<Vec3>::Key> climb;
    // Eight keys for seven places: step 7 wraps to 0 at 1.12 s, which is also the clip's duration,
    // so the loop closes without a jump. At the top, step 6 lifts the upper lamp from 0.8 to 0.8 +
    // 1.08 = 1.88, the height of the highest fixed lamp. Hold makes the light hop from lamp to
    // lamp where easing would slide it.
    for (int step = 0; step < kLamps; ++step)
        climb.push_back({step * kStep, kUp * kLampPitch * static_cast<float>(step % (kLamps - 1)), Ease::Hold});
    Clip clip{.name = "Arch Lights", .duration = (kLamps - 1) * kStep, .loop = true};
    // Clips refer to their nodes by name, so these names must match those given to model.Add
    // above.
    clip.Position("Running Lamps", Curve<Vec3>(climb));
    clip.Scale("Beacon", Curve<Vec3>{{0, Vec3(1)}, {0.15f, {1.12f, 1.25f, 1.12f}, Ease::Out}, {0.6f, Vec3(1)}});
    model.clips.push_back(clip);
}

/// A case that the scanner keeps calling back for another look.
void AddSuspectBag(Model& model) {
    constexpr Vec3 kOut{0, kBeltHeight + 0.125f, -1.02f};
    constexpr Vec3 kIn{0, kOut.y, 0.15f};
    const NodeId belt = model.AddMarker("Belt", kBeltSpot, Euler(0, kBeltYaw, 0));
    Mesh bag = Thinned(Suitcase(kCoral, Handle::Stowed).mesh, [](Vec3) { return 0.004f; });
    // Moved down 0.34 before the turn, so the case tips about a point at that height and not about
    // its foot.
    model[model.Add("Suspect Bag", bag.Transform(TurnX(90) * Move({0, -0.34f, 0})), {}, belt)].position = kOut;
    Clip clip{.name = "Belt", .duration = 14, .loop = true};
    // The trip in takes 2.5 s, the case stays under the hood until 11.5 and is back out at 14. The
    // last key repeats the first, so the loop joins.
    clip.Position("Suspect Bag", Curve<Vec3>{{7, kOut}, {9.5f, kIn}, {11.5f, kIn}, {14, kOut}});
    model.clips.push_back(clip);
}

}  // namespace

Assembly SecurityLane() {
    Assembly lane;
    lane.Add(ScannerArch(), At(kArchSpot, kArchYaw));
    lane.Add(BaggageScanner(), At(kBeltSpot, kBeltYaw));
    lane.Add(QueueBarrier({{-1.05f, 5.65f}, {-1.45f, 7.5f}, {-2.9f, 8.5f}, {-4.6f, 8.8f}}));
    lane.Add(QueueBarrier({{0.9f, 5.1f}, {2.3f, 5.7f}, {3.8f, 5.7f}, {5.3f, 5.7f}}));
    // Line Stop Point in kSpots has the same place and yaw, so change both together.
    lane.Add(FloorMark(kYellow, "timer-sand"), LaidAt({-2.42f, 0, 6.8f}, 160));
    lane.Add(FloorMark(kTeal, "account-check"), LaidAt({0, 0, 1.9f}, 180));
    return lane;
}

void AddSecurityLife(Model& model) {
    AddArchLights(model);
    AddSuspectBag(model);
}

}  // namespace art::hall

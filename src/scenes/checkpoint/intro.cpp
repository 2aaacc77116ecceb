/*
 * Writes a short film onto a Timeline while the scene is built; nothing in it plays until the
 * intro's object is switched on. Director lays down the welcome, one portrait for each regular and
 * the farewell, all at absolute times worked out from the constants below. Its private helpers
 * each add one kind of cue: a jump, a gesture, a shot, a spoken line or a name. The actors,
 * viewpoints and captions hang below the intro's object, so they come and go with it.
 */
#include "scenes/checkpoint/intro.h"

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/input/pointer_freer.h"
#include "engine/render/camera.h"
#include "game/layers.h"
#include "game/ui/hud/typing_text.h"
#include "scenes/checkpoint/robot_figure.h"
#include "scenes/common/sounds.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/common/voices.h"
#include "scenes/passenger/passenger.h"
#include "scenes/passenger/passenger_controller.h"

namespace scenes {
namespace {

// Seconds.
constexpr float kWelcomeTime = 3.6f;
// Five portraits fill 14.75 seconds, so the farewell starts at 18.35 and the film ends at 21.65.
// Another regular in the table moves both by 2.95.
constexpr float kPortraitTime = 2.95f;
constexpr float kFarewellTime = 3.3f;
constexpr float kWordDelay = 0.33f;

/// One of the cast, and the corner of the hall where the robot finds them.
struct Regular {
    // Picks the look from the wardrobe and is also shown on the ribbon, as in "The Chef".
    const char* preset;
    // The list in the robot's voice script; its first line is the one spoken.
    const char* line;
    const char* label;
    // The animator state that the actor plays as the portrait starts.
    const char* partyPiece;
    ui::Tone tone;
    Vec3 position;
    float yaw;
};

// clang-format off
constexpr std::array kRegulars{
    Regular{"Housewife", "introHousewife", "Robo_HouseWifeDialogText",
            party_piece::kHousewife, ui::Tone::Coral, {-4.9f, 0, 2.5f}, 172},
    Regular{"Model", "introModel", "Robo_ModelDialogText",
            party_piece::kModel, ui::Tone::Purple, {6.2f, 0, 3.1f}, 262},
    Regular{"Cricketer", "introCricketer", "Robo_CrickterDialogText",
            party_piece::kCricketer, ui::Tone::Green, {4.5f, 0, 4.5f}, 190},
    Regular{"Chef", "introChef", "Robo_ChefDialogText",
            party_piece::kChef, ui::Tone::Yellow, {5.8f, 0, -1.25f}, 255},
    Regular{"Scientist", "introScientist", "Robo_ScientistDialogText",
            party_piece::kScientist, ui::Tone::Blue, {0.85f, 0, 9.9f}, 192},
};
// clang-format on

constexpr float kFarewellStart = kWelcomeTime + kRegulars.size() * kPortraitTime;

Pose Standing(Vec3 position, float yaw) {
    return {position, Euler(0, yaw, 0)};
}

/// Writes the scenes of the intro on its timeline.
class Director {
public:
    Director(Object& intro, const Wardrobe& wardrobe)
        : intro_(intro),
          wardrobe_(wardrobe),
          timeline_(intro.Add<Timeline>()),
          robot_(AddRobotFigure(intro, "Host Robot")),
          captions_(ui::NewCanvas(World::Current(), "Intro Captions")) {
        // Below the intro, so that the captions are switched on and off with it.
        captions_.SetParent(intro, Keep::Local);
        Object& camera = intro.NewChild("Intro Camera");
        camera.SetTag(kMainCameraTag);
        camera.Add<AudioListener>();
        timeline_.camera = camera.Add<Camera>();
        // Leaves out what is meant for the X-ray alone.
        timeline_.camera->layers = kVisible;
        timeline_.camera->narrowestAspect = kFramedAspect;
        timeline_.duration = kFarewellStart + kFarewellTime;
    }

    /// Down from under the skylight to the robot.
    void Welcome() {
        constexpr Vec3 kHostSpot{0.35f, 0, 3.5f};
        Put(0, robot_, Standing(kHostSpot, 185));
        // The crane starts 4.2 up and sinks through 2.3 to 1.5, aimed all the while at a point
        // 1.15 above the robot's spot, and the view narrows from 58 to 44 degrees.
        VirtualCamera& crane = Film(0, {-2.6f, 4.2f, -3.4f}, kHostSpot + kUp * 1.15f, 58);
        crane.Dolly({{-1, 2.3f, -0.5f}, {0.15f, 1.5f, 0.9f}});
        crane.zoomTo = 44;
        Gesture(0.9f, "Wave");
        Say(0.6f, kWelcomeTime, "introWelcome", "Welcome Text");
    }

    /// Beside the robot, while the camera swings in on them.
    void Portrait(int turn) {
        const Regular& regular = At(kRegulars, turn);
        // Turns count from 0, so turn 2 starts at 3.6 + 2 * 2.95 = 9.5 seconds.
        const float start = kWelcomeTime + turn * kPortraitTime;
        const Pose mark = Standing(regular.position, regular.yaw);
        // Offsets are in the actor's own frame, with +Z in front of the face, so one set of
        // numbers frames every regular wherever they stand.
        const auto beside = [&](Vec3 offset) { return mark.position + mark.rotation * offset; };
        // Even turns move the camera sideways from 0.15 to -0.75 and odd turns go back the other
        // way. Both are centred on -0.3, between the actor at 0 and the robot at -1.3.
        const float swing = turn % 2 == 0 ? 0.45f : -0.45f;

        Object& actor = AddExtra(intro_, wardrobe_, regular.preset, mark);
        // The intro is inactive while it is being written, so the search has to take in inactive
        // objects.
        Animator& animator = *actor.GetInChildren<Animator>(Among::All);
        timeline_.PlayState(start, animator, regular.partyPiece);
        Put(start, robot_, Standing(beside({-1.3f, 0.1f, -0.1f}), regular.yaw + 12));
        Gesture(start, "Present");

        VirtualCamera& view = Film(start, beside({swing - 0.3f, 1.25f, 3.1f}), beside({-0.45f, 1.08f, 0}), 45);
        view.Dolly({beside({-swing - 0.3f, 1.4f, 2.6f})});
        Say(start + 0.1f, start + kPortraitTime, regular.line, regular.label);
        ShowName(start, regular);
        LineUp(start + kPortraitTime, actor, animator, turn);
    }

    /// Back over the desk, to where the officer stands.
    void Farewell() {
        Put(kFarewellStart, robot_, Standing({2.05f, 0.15f, 3.1f}, 215));
        Gesture(kFarewellStart + 0.3f, "Wave");
        VirtualCamera& view = Film(kFarewellStart, {0.2f, 1.6f, 0.35f}, {0.1f, 1.2f, 3}, 54);
        view.Dolly({{0, 1.65f, 0}});
        // No shot follows that the caption would have to make way for, so it stays up to the end.
        Say(kFarewellStart + 0.2f, kInfinity, "introFarewell", "Farewell Text");
    }

private:
    static constexpr LayerMask kVisible = LayerMask::All().Without({layers::kXRayOnly});

    // A jump, not a walk. Each one falls on the moment of a cut, which hides it. The pose is
    // captured by value because the cue runs long after the builder has returned.
    void Put(float time, Object& object, Pose pose) {
        timeline_.Cue(time, {object, [pose](Object& self) { self.SetWorldPose(pose); }});
    }

    // Reaches the body's animator, which sits on the robot's own object; the face has another one
    // further down.
    void Gesture(float time, const char* state) { timeline_.PlayState(time, *robot_.Get<Animator>(), state); }

    /// Out of the next shot, to wait in front of the desk and wave at the end.
    void LineUp(float time, Object& actor, Animator& animator, int turn) {
        constexpr float kLeftEnd = -1.95f;
        constexpr float kShoulderRoom = 0.76f;
        constexpr float kRipple = 0.12f;  // seconds from one wave to the next
        // Turn 0 stands at x -1.95 and turn 4 at 1.09. The square term bends the row into a
        // shallow arc, with z 2.84 at the left end and 3.16 at the right, and the yaw, 149 to 197
        // degrees, turns both ends inwards.
        const float x = kLeftEnd + turn * kShoulderRoom;
        Put(time, actor, Standing({x, 0, 3.3f - 0.12f * x * x}, 180 + 16 * x));
        timeline_.PlayState(kFarewellStart + turn * kRipple, animator, party_piece::kWave);
    }

    VirtualCamera& Film(float time, Vec3 from, Vec3 subject, float fieldOfView) {
        VirtualCamera& view = intro_.NewChild("Viewpoint", from).Add<VirtualCamera>();
        // The intro's object is only a fixed anchor: the subject is an offset from it, so it reads
        // as a place in the hall as long as the intro stays at the origin.
        view.lookAt = intro_;
        view.lookOffset = subject;
        view.fieldOfView = fieldOfView;
        timeline_.Shot(time, view);
        return view;
    }

    /// The robot speaks, and a caption keeps pace with it.
    void Say(float from, float until, const char* list, const char* labelName) {
        const VoiceLine line = script_.FirstLine(list);
        Label& label = ui::AddPill(captions_, "Caption", Pinned(anchor::kBottom, {0, 26}, {600, 60}), ui::Tone::Teal,
                                   ui::icon::kShield);
        label.alignment = anchor::kLeft;
        label.fontSize = 27;
        label.GetObject().SetName(labelName);
        TypingText& typing = label.GetObject().Add<TypingText>();
        // The cue below starts the typing, in step with the voice.
        typing.atStart = false;
        typing.wordDelay = kWordDelay;

        // The label's parent is the whole pill, so background and icon appear and vanish with the
        // text.
        Object& caption = *label.GetObject().Parent();
        caption.SetActive(false);
        timeline_.Activate(caption, from, until);
        timeline_.Cue(from, {typing, [text = line.subtitle](TypingText& self) { self.StartText(text, 0); }});
        // Playing this source is also what moves the robot's mouth, since RobotManners watches it.
        timeline_.Cue(from,
                      {robot_.Get<AudioSource>(), [clip = line.maleVoice](AudioSource& self) { self.Play(clip); }});
    }

    void ShowName(float from, const Regular& regular) {
        Object& ribbon = ui::AddImage(captions_, "Name Ribbon", Pinned(anchor::kBottom, {0, 92}, {360, 66}),
                                      ui::RibbonSprite(regular.tone))
                             .GetObject();
        ui::AddTitle(ribbon, std::string("The ") + regular.preset, Inset(40, 10, 40, 6), 34, regular.tone);
        ribbon.Add<ui::PopIn>(0.4f);
        ribbon.SetActive(false);
        // Comes in a quarter of a second after the cut and leaves on the next one.
        timeline_.Activate(ribbon, from + 0.25f, from + kPortraitTime);
    }

    Object& intro_;
    const Wardrobe& wardrobe_;
    Timeline& timeline_;
    Object& robot_;
    Object& captions_;
    VoiceScript script_{"robot"};
};

}  // namespace

Object& BuildIntro(World& world, const Wardrobe& wardrobe) {
    Object& intro = world.NewObject("Intro");
    // Before anything is added, so that the music and the timeline do not start while the scene
    // loads.
    intro.SetActive(false);
    intro.Add<PointerFreer>();
    AddBackgroundLoop(intro, "music_intro");

    // Needed only for the writing: the cues capture their own copies and never the Director, so it
    // may go when this function returns.
    Director director(intro, wardrobe);
    director.Welcome();
    for (int turn = 0; turn < std::ssize(kRegulars); ++turn) director.Portrait(turn);
    director.Farewell();
    return intro;
}

}  // namespace scenes

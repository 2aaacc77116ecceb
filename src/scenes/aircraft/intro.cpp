/*
 * Puts together the opening sequence as a single timeline with everything it uses beneath one
 * object: camera, music, canvas and voice. AddAircraftIntro creates that object switched off, then
 * turns the tables of camera moves and announcements into shots, timed subtitles and voice cues.
 * The tables share one clock, in seconds from the start, so a change to one cut may call for
 * changes to the title or the announcements.
 */
#include "scenes/aircraft/intro.h"

#include <array>

#include "engine/animation/timeline.h"
#include "engine/input/pointer_freer.h"
#include "engine/render/camera.h"
#include "scenes/common/sounds.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/common/voices.h"

namespace scenes {
namespace {

constexpr float kDuration = 11.5f;
constexpr float kTitleFrom = 0.4f;
constexpr float kTitleUntil = 3.6f;
constexpr float kMusicVolume = 0.6f;  // under the tannoy

// The camera starts at `from` and travels by way of `through` to `to`, while turning to keep
// `subject` in view. `time` is when the shot begins: the first runs from 0 to the cut at 3.7.
struct CameraMove {
    float time;
    Vec3 from;
    Vec3 through;
    Vec3 to;
    Vec3 subject;
    float fieldOfView;
};

/// Down from the sky, round the nose, along the waiting passengers, and up to the door.
constexpr std::array kMoves{
    CameraMove{0, {38, 17, 2}, {30, 10, 12}, {21, 5, 21}, {-2, 4.5f, 6}, 46},
    CameraMove{3.7f, {3.5f, 0, 23}, {6.5f, 0.7f, 20.5f}, {9, 1.6f, 17}, {0, 1.5f, 10.5f}, 48},
    CameraMove{kIntroMeetsTravellers, {-1.6f, 0.5f, -9.3f}, {0, 0.4f, -9.5f}, {1.6f, 0.5f, -9.6f}, {0, -0.8f, -14}, 42},
    CameraMove{9.1f, {4, 0.3f, -11}, {2.4f, 0.3f, -9.8f}, {1, 0.4f, -8}, {0, 1.2f, 0}, 50},
};

struct Announcement {
    const char* list;
    float from;
    float until;
};

// The windows leave a gap, from 6.7 to 7, so the two subtitles, which share one place on the
// screen, never overlap.
constexpr std::array kAnnouncements{Announcement{"boarding", 3.4f, 6.7f}, Announcement{"briefing", 7, kDuration}};

void AddShot(Timeline& timeline, const CameraMove& move) {
    Object& intro = timeline.GetObject();
    auto& viewpoint = intro.NewChild("Virtual Camera", move.from).Add<VirtualCamera>();
    viewpoint.fieldOfView = move.fieldOfView;
    // The subject becomes an object of its own because the viewpoint aims at an object, not at a
    // bare position.
    viewpoint.lookAt = intro.NewChild("Subject", move.subject);
    viewpoint.Dolly({move.through, move.to});
    timeline.Shot(move.time, viewpoint);
}

void AddTitleCard(Timeline& timeline, Object& canvas) {
    Object& card = NewElement(canvas, "Intro Title", Centered(anchor::kTop, {0, -140}, {900, 190}));
    card.Add<ui::PopIn>(0.4f).seconds = 0.45f;
    ui::AddTitle(card, "OVERBOOKED!", Centered(anchor::kTop, {0, -60}, {900, 120}), 104, ui::Tone::Blue);
    Object& pill =
        ui::AddImage(card, "Tag Line", Centered(anchor::kBottom, {0, 36}, {560, 54}), ui::ShapeSprite(ui::Shape::Pill))
            .GetObject();
    ui::AddLabel(pill, "Flight 13 has eight passengers too many", Inset(24, 4, 24, 4), 26);
    // The card goes at 3.6, just before the cut to the second shot at 3.7.
    timeline.Activate(card, kTitleFrom, kTitleUntil);
}

void AddAnnouncement(Timeline& timeline, Object& canvas, AudioSource& tannoy, const Announcement& announcement) {
    const VoiceLine line = VoiceScript("aircraft").FirstLine(announcement.list);
    Object& pill = ui::AddImage(canvas, "Tannoy Subtitle", Pinned(anchor::kBottom, {0, 24}, {720, 56}),
                                ui::ShapeSprite(ui::Shape::Pill))
                       .GetObject();
    pill.Add<ui::PopIn>();
    ui::AddLabel(pill, line.subtitle, Inset(28, 4, 28, 4), 24);
    timeline.Activate(pill, announcement.from, announcement.until);
    // The clip is captured by the cue itself, since `line` no longer exists when the cue fires.
    // Voice and subtitle begin at the same moment.
    timeline.Cue(announcement.from, {tannoy, [clip = line.femaleVoice](AudioSource& self) { self.Play(clip); }});
}

}  // namespace

Timeline& AddAircraftIntro(World& world) {
    Object& intro = world.NewObject("Aircraft Intro");
    // Switched off before anything is added, so that music and timeline wait for the intro to be
    // switched on.
    intro.SetActive(false);
    intro.Add<PointerFreer>();
    AddBackgroundLoop(intro.NewChild("Music"), "music_intro").volume = kMusicVolume;

    Object& camera = intro.NewChild("Intro Camera", kMoves[0].from);
    camera.Add<AudioListener>();
    auto& timeline = intro.Add<Timeline>();
    timeline.duration = kDuration;
    timeline.camera = camera.Add<Camera>();
    timeline.camera->nearClip = 0.5f;  // so that the lines on the apron stay crisp from the air
    timeline.camera->narrowestAspect = kFramedAspect;
    for (const CameraMove& move : kMoves) AddShot(timeline, move);

    Object& canvas = ui::NewCanvas(world, "Intro Canvas");
    // As a child of the intro, the canvas appears and disappears with it.
    canvas.SetParent(intro);
    AddTitleCard(timeline, canvas);
    AudioSource& tannoy = AddVoiceSource(intro.NewChild("Tannoy"));
    for (const Announcement& announcement : kAnnouncements) AddAnnouncement(timeline, canvas, tannoy, announcement);
    return timeline;
}

}  // namespace scenes

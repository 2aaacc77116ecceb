// Finds the busiest viewpoint: a glance from each, then a longer look from those that seemed slowest.
#include <fmt/core.h>

#include "engine/navigation/navigation.h"
#include "figures.h"
#include "metered_session.h"
#include "playtest/gameplay.h"
#include "playtest/movement.h"
#include "playtest/target.h"
#include "timing.h"

namespace bench {
namespace {

constexpr int kDirections = 8;
constexpr float kLookDown = 0.1f;     ///< metres for each metre ahead
constexpr float kArmsLength = 1.2f;   ///< metres
constexpr float kOffTheFloor = 0.4f;  ///< metres from the nearest walkable point
constexpr int kGlanceFrames = 2;
constexpr int kLookFrames = 31;
constexpr std::size_t kFinalists = 6;

/// Where a player ordinarily is, and what they may hold there.
struct Range {
    Rect floor;  ///< x and z
    float spacing;
    std::vector<std::string> tools;
};

Range RangeOf(GameMode mode) {
    if (mode == GameMode::Aircraft) return {{{0, 1}, {0, 10}}, 1.5f, {"Bat"}};
    // The whole hall. Of all the tools only the X-ray draws more than itself.
    return {{{-6, -3}, {6, 9}}, 3, {"Accept Stamp", "X-Ray"}};
}

struct View {
    Vec3 feet;
    Vec3 target;
    double frameMs = 0;
};

// Reads the passengers, the eye and the walkable floor of the running game, so a Survey must
// already have brought a session into play.
std::vector<View> ViewsOver(const Range& range) {
    std::vector<View> views;
    const auto add = [&views](Vec3 place, Vec3 target) {
        // A place with no walkable point close by is dropped; otherwise the feet move to that
        // point and the target stays.
        if (const auto feet = Service<Navigation>().NearestPoint(place, kOffTheFloor)) views.push_back({*feet, target});
    };
    // Both edges of the floor get a spot, hence the + 1 below: a side of 9 at a spacing of 1.5 has
    // 6 steps and 7 spots.
    const Int2 steps = range.floor.Size() / range.spacing;
    for (int direction = 0; direction < kDirections; ++direction) {
        const Vec3 ahead = Euler(0, 360.0f * static_cast<float>(direction) / kDirections, 0) * kForward;
        for (int cell = 0; cell < (steps.x + 1) * (steps.y + 1); ++cell) {
            // Goes row by row: with 4 steps in x there are 5 spots to a row, so cell 7 is column 2
            // of row 1.
            const Vec2 spot = range.floor.min + Vec2(cell % (steps.x + 1), cell / (steps.x + 1)) * range.spacing;
            const Vec3 place(spot.x, 0, spot.y);
            add(place, place + ahead + kUp * (Eye().Position().y - kLookDown));
        }
        for (const auto& passenger : Passengers()) {
            const Vec3 neck = passenger->GetObject().Require("Neck").Position();
            // Steps back against the direction, so the passenger is seen from eight sides, each
            // time at arm's length.
            add(Flat(neck) - ahead * kArmsLength, neck);
        }
    }
    return views;
}

class Survey {
public:
    // `most` belongs to the caller and is carried from one tool's survey to the next, so its
    // counts only grow.
    Survey(GameMode mode, const std::string& tool, PictureCost& most) : session_(mode), most_(most) {
        session_.AwaitPlay();
        session_.AwaitPassengers();
        session_.Play(fmt::format("take \"{}\"", tool));
        // Taken once in ordinary play; Watch puts the player at this height over every spot.
        height_ = Player().Position().y;
        marker_ = session_.GetWorld().NewObject("Viewpoint");
    }

    // Needs at least one view, since an empty list has no maximum. It works on a copy, which it
    // sorts and cuts.
    View Slowest(std::vector<View> views) {
        // The quicker of the two frames counts, so one hiccup does not make a finalist: 5 and 19
        // ms count as 5.
        for (View& view : views) view.frameMs = std::ranges::min(Watch(view, kGlanceFrames));
        std::ranges::sort(views, std::greater(), &View::frameMs);
        // Without the min, a shorter list would be padded with blank views.
        views.resize(std::min(views.size(), kFinalists));
        for (View& view : views) view.frameMs = Median(Watch(view, kLookFrames));
        return std::ranges::max(views, {}, &View::frameMs);
    }

private:
    std::vector<double> Watch(const View& view, int frames) {
        // The frames spent on moving and aiming are neither drawn nor sampled.
        session_.drawEvery = 0;
        session_.AwaitPlay();
        Player().SetPosition(Flat(view.feet) + kUp * height_);
        marker_->SetPosition(view.target);
        Aim(session_, marker_);
        // Aiming runs the game on, and the controls may have been taken away meanwhile.
        session_.AwaitPlay();

        session_.drawEvery = 1;
        std::vector<double> times;
        while (std::ssize(times) < frames) {
            session_.RunFrames();
            const FrameCost& cost = session_.LastFrame();
            times.push_back(cost.Ms());
            // Counts come from every frame watched, glances included, so they may belong to
            // another view than the slowest.
            most_.drawCalls = std::max(most_.drawCalls, cost.picture.drawCalls);
            most_.triangles = std::max(most_.triangles, cost.picture.triangles);
        }
        return times;
    }

    // Declared before marker_, so the reference is let go before the session that holds its
    // object.
    MeteredSession session_;
    PictureCost& most_;
    Ref<Object> marker_;
    float height_ = 0;
};

}  // namespace

PictureCost BusiestPicture(GameMode mode) {
    const Range range = RangeOf(mode);
    PictureCost most;
    for (const std::string& tool : range.tools) {
        Survey survey(mode, tool, most);
        const std::vector<View> views = ViewsOver(range);
        const View slowest = survey.Slowest(views);
        most.frameMs = std::max(most.frameMs, slowest.frameMs);
        // Goes to stderr, because stdout carries only name=value lines.
        fmt::print(
            stderr,
            "bench: with the {}, the slowest of {} views looks from {:.1f}, {:.1f} to {:.1f}, {:.1f}: {:.2f} ms\n",
            tool, views.size(), slowest.feet.x, slowest.feet.z, slowest.target.x, slowest.target.z, slowest.frameMs);
    }
    return most;
}

}  // namespace bench

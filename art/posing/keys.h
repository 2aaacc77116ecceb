// Pose-to-pose animation. A pose is any struct made of floats alone, and each of them is a channel.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "art/posing/timing.h"

namespace art::posing {

/// Key poses, joined by curves that flow through the keys without ever overshooting one: a foot that two keys put in
/// the same place stays exactly there.
template <class Pose>
class Keys {
public:
    explicit Keys(const Pose& first) : times_{0}, poses_{first} {}

    /// Adds a key after the others and returns it for changing. It starts as a copy of the one before, or of `pose`.
    Pose& At(float time) { return At(time, poses_.back()); }
    Pose& At(float time, Pose pose) {
        Expect(time > times_.back(), "keys must come in order of time");
        times_.push_back(time);
        return poses_.emplace_back(pose);
    }
    /// Ends where it began, and from then on repeats.
    void LoopAt(float time) {
        At(time, poses_.front());
        loops_ = true;
    }

    float Duration() const { return times_.back(); }
    bool Loops() const { return loops_; }

    Pose operator()(float time) const {
        time = loops_ ? engine::Repeat(time, Duration()) : std::max(time, 0.0f);
        const auto next = static_cast<int>(std::ranges::upper_bound(times_, time) - times_.begin());
        if (next == std::ssize(times_)) return poses_.back();

        const std::array<Key, 4> keys{KeyAt(next - 2), KeyAt(next - 1), KeyAt(next), KeyAt(next + 1)};
        Channels blended;
        for (std::size_t channel = 0; channel < blended.size(); ++channel) {
            const auto knot = [&](int i) { return Vec2(keys[i].time, keys[i].channels[channel]); };
            blended[channel] = MonotoneCubic({knot(0), knot(1), knot(2), knot(3)}, time);
        }
        return Recast<Pose>(blended);
    }

    /// The pose as something loose would follow it: a little late, and swinging past each stop.
    Pose Trailing(float time) const {
        Channels sum{};
        for (const auto& [delay, weight] : SpringEchoes()) {
            const auto earlier = Recast<Channels>((*this)(time - delay));
            for (std::size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += earlier[channel] * weight;
        }
        return Recast<Pose>(sum);
    }

private:
    using Channels = std::array<float, sizeof(Pose) / sizeof(float)>;

    struct Key {
        float time;
        Channels channels;
    };

    /// Between a pose and its channels. `std::bit_cast` refuses glm's vectors for their hand-written copy constructors.
    template <class To, class From>
    static To Recast(const From& from) {
        static_assert(sizeof(To) == sizeof(From) && std::is_standard_layout_v<Pose>);
        To to;
        std::memcpy(static_cast<void*>(&to), &from, sizeof(To));
        return to;
    }

    /// Also one before the first and one after the last: a loop comes round, and anything else stands still.
    Key KeyAt(int index) const {
        const int last = static_cast<int>(times_.size()) - 1;
        const int rounds = index < 0 ? -1 : index > last ? 1 : 0;
        const int known = loops_ ? index - rounds * last : std::clamp(index, 0, last);
        return {times_[known] + static_cast<float>(rounds) * Duration(), Recast<Channels>(poses_[known])};
    }

    std::vector<float> times_;
    std::vector<Pose> poses_;
    bool loops_ = false;
};

}  // namespace art::posing

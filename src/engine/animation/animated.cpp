/*
 * Gathers enabled Animated components in one system and runs their three steps over the whole
 * list, one step at a time.
 */
#include "engine/animation/animated.h"

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class AnimationSystem final : public System {
public:
    void Join(Animated& member) {
        // The mark is not cleared on disabling, so a component enabled again keeps its place and
        // is not listed twice.
        if (*member.listed_) return;
        *member.listed_ = true;
        members_.emplace_back(member);
    }

    void OnAnimate() override {
        std::erase_if(members_, [](const Ref<Animated>& member) { return !member; });
        Run(&Animated::BeforePosing);
        Run(&Animated::WhilePosing);
        Run(&Animated::AfterPosing);
    }

private:
    void Run(void (Animated::*step)(float)) {
        const Clock& clock = Time();
        // Joining may reallocate the list, which would break iterators. The size is read afresh,
        // so newcomers still get this step.
        for (std::size_t i = 0; i < members_.size(); ++i) {  // NOLINT(modernize-loop-convert): a step may wake more
            Animated* member = members_[i].Get();
            // An earlier member's step may have destroyed or stopped this one.
            if (!member || !member->IsRunning()) continue;
            const float seconds =
                (member->realTime ? clock.unscaledDelta : clock.delta) * std::max(member->speed, 0.0f);
            Guard(member, "animation", [&] { (member->*step)(seconds); });
        }
    }

    std::vector<Ref<Animated>> members_;  ///< in the order they first ran
};

void Animated::OnEnable() {
    Service<AnimationSystem>().Join(*this);
}

}  // namespace engine

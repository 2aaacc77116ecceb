#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/engine_fwd.h"
#include "game/game.h"

namespace game::Vellmar {

class AiCharacter;

/// Pulls a face: raises a set of blend shapes, holds them, and lowers them again.
class BlendShapeReaction final : public Component {
public:
    enum class ReactionType : std::int32_t { Happy, Angry, Confused, Amazed };

    struct BlendReactionClass {
        ReactionType reactionType = ReactionType::Happy;
        std::vector<int> blendShapeKeyIndex;
        float blendSpeed = 0;    ///< weight a second; full weight is 100
        float reactionTime = 0;  ///< seconds at full weight
        float blendWeight = 0;
    };

    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<BlendReactionClass> reactions;
    ReactionType currentReaction = ReactionType::Angry;  ///< the last that was asked for

    void DoReaction(ReactionType reactionType);

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::optional<std::size_t> GetBlendReaction(ReactionType type) const;
    void ResetAllReaction();
    void Rise(BlendReactionClass& reaction);
    void Hold(const BlendReactionClass& reaction);
    void Fall(BlendReactionClass& reaction);
    void SetWeight(BlendReactionClass& reaction, float weight) const;

    std::size_t currentBlendReaction = 0;  ///< its place in `reactions`
    bool isReactionApplying = false;
    bool isReactionUp = true;
    bool reactionApplied = false;  ///< at full weight, and holding
    float reactionStayTime = 0;
    Ref<AiCharacter> aiCharacter;
};

}  // namespace game::Vellmar

/*
 * Runs one facial reaction at a time through a rise, a hold and a fall. DoReaction picks the entry
 * and sets the flags, and OnUpdate reads those flags each frame to choose the phase. Weights reach
 * the mesh through SetWeight, which also stores them in the entry, so the next frame continues
 * from there.
 */
#include "game/gameplay/passenger/blend_shape_reaction.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/gameplay/passenger/ai_character.h"

namespace game::Vellmar {
namespace {

constexpr float kFull = 100;
constexpr float kAsGoodAsFull = 99;

}  // namespace

void BlendShapeReaction::OnCreate() {
    aiCharacter = GetObject().Get<AiCharacter>();
}

void BlendShapeReaction::DoReaction(ReactionType reactionType) {
    currentReaction = reactionType;
    const std::optional<std::size_t> found = GetBlendReaction(reactionType);
    // An unknown type leaves a running reaction untouched, though currentReaction already names
    // the new one.
    if (!found) return LogInfo("Reaction Not In Array");
    currentBlendReaction = *found;
    ResetAllReaction();
    isReactionApplying = true;
    isReactionUp = true;
}

std::optional<std::size_t> BlendShapeReaction::GetBlendReaction(ReactionType type) const {
    for (std::size_t i = 0; i < reactions.size(); ++i)
        if (reactions[i].reactionType == type) return i;
    return std::nullopt;
}

void BlendShapeReaction::ResetAllReaction() {
    for (BlendReactionClass& reaction : reactions)
        if (reaction.blendWeight > 0) SetWeight(reaction, 0);
}

void BlendShapeReaction::OnUpdate() {
    if (!isReactionApplying) return;
    BlendReactionClass& reaction = At(reactions, currentBlendReaction);
    if (!isReactionUp) {
        Fall(reaction);
    } else if (reactionApplied) {
        Hold(reaction);
    } else {
        Rise(reaction);
    }
}

void BlendShapeReaction::Rise(BlendReactionClass& reaction) {
    const float weight = reaction.blendWeight + Time().delta * reaction.blendSpeed;
    // Close to full snaps to full: at speed 50 and a frame of 0.02 s the weight grows by 1, so 98
    // becomes 99, which is stored as 100.
    reactionApplied = weight >= kAsGoodAsFull;
    reactionStayTime = 0;
    SetWeight(reaction, reactionApplied ? kFull : weight);
}

void BlendShapeReaction::Hold(const BlendReactionClass& reaction) {
    reactionStayTime += Time().delta;
    if (reactionStayTime <= reaction.reactionTime) return;
    reactionApplied = false;
    isReactionUp = false;
    // The passenger is told when the face starts to fall, not when it is back to normal.
    if (aiCharacter) aiCharacter->ResetHitTransition();
}

void BlendShapeReaction::Fall(BlendReactionClass& reaction) {
    // The floor of 0 is written to the mesh before the next line ends the reaction, so no trace of
    // the shape is left.
    SetWeight(reaction, std::max(reaction.blendWeight - Time().delta * reaction.blendSpeed, 0.0f));
    isReactionApplying = reaction.blendWeight > 0;
}

void BlendShapeReaction::SetWeight(BlendReactionClass& reaction, float weight) const {
    reaction.blendWeight = weight;
    for (const int shape : reaction.blendShapeKeyIndex) skinnedMeshRenderer->SetBlendShapeWeight(shape, weight);
}

}  // namespace game::Vellmar

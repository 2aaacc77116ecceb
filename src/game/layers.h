#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/layer.h"

namespace game {

namespace layers {

inline constexpr engine::Layer kGround{3};     ///< floors that a fallen passenger gets up from
inline constexpr engine::Layer kPlayer{6};     ///< the player's own body
inline constexpr engine::Layer kPassenger{7};  ///< body parts
inline constexpr engine::Layer kFist{8};       ///< the player's hit triggers
inline constexpr engine::Layer kHeldItem{9};   ///< drawn by the first-person view, over the room
inline constexpr engine::Layer kGarment{10};   ///< worn clothes and the boxes that the look ray finds them by
inline constexpr engine::Layer kXRayOnly{20};  ///< bones, veins and whatever is hidden under clothes

/// The layer of that name, if there is one.
std::optional<engine::Layer> Named(std::string_view name);

}  // namespace layers

namespace tags {

inline constexpr std::string_view kInteractable = "Intreactable";
inline constexpr std::string_view kKillArea = "KillArea";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kGround = "Ground";

}  // namespace tags

}  // namespace game

// The outside world's places in the scenes: ads, remote switches, promotions and reminders.
#pragma once

#include "scenes/scenes.h"

namespace scenes {

/// The objects that live for the whole launch: the ad manager with its loading overlay (only where the world has ad
/// networks), the two remote-config clients and the forced-update canvas. Does nothing when they are there already.
void AddKeptServices(World& world);

/// Schedules four reminders each time its scene is loaded.
void AddReminders(World& world);

/// "Promotions": a row of up to two icons of the maker's other games, 110 units high, with that corner or edge at
/// `position` from the same corner or edge of `parent`. Each appears once it is switched on from afar and its picture
/// has come.
Object& AddPromotionIcons(Object& parent, Vec2 anchor, Vec2 position);

}  // namespace scenes

#pragma once

#include <functional>

#include "shell/prelude.h"

/// Playing a journey's battle by pointer.
namespace duskwend {

class Journey;

/// Where the battle's camera shows a point of the ground.
Vec2 onScreen(Vec3 ground);

void waitForTrader(Journey& player);

/// Drags the scripted player's cards onto the field until the condition holds or the battle is decided, telling
/// `onDrag` where each drag goes just before it begins.
void playUntil(Journey& player, const std::function<bool()>& isEnough,
               const std::function<void(Vec2 from, Vec2 to)>& onDrag = {});

}  // namespace duskwend

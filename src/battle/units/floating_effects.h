#pragma once

#include "shell/prelude.h"

namespace platform {
class Camera;
}

// The short-lived effects that troops and the trader show over themselves. Their templates remove them.

namespace duskwend {

/// `barPosition` is the place in the world of the unit's health bar; the word appears just above it.
void f_Effect_ShowMiss(const platform::Camera& camera, Vec3 barPosition);
void f_Effect_ShowCritical(const platform::Camera& camera, Vec3 barPosition);
/// Sparkles that follow the unit.
void f_Effect_ShowHeal(Node& unit, Vec3 localPosition);

}  // namespace duskwend

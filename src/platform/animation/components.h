/*
 * Makes Animator known to the ComponentTypes that is handed in.
 */
#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/component_types.h"

namespace platform {

inline void registerAnimationComponents(ComponentTypes& types) {
    types.add<Animator>();
}

}  // namespace platform

#pragma once

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/scene/actions.h"
#include "platform/scene/fields.h"
#include "platform/scene/singleton.h"
#include "platform/scene/world.h"

/// The platform's everyday names, which game code uses without their namespace.
namespace duskwend {

using platform::Actions;
using platform::Color;
using platform::Component;
using platform::Fields;
using platform::Handle;
using platform::Json;
using platform::Node;
using platform::NodeRef;
using platform::Quat;
using platform::Routine;
using platform::Template;
using platform::Vec2;
using platform::Vec3;

using platform::FoundSingleton;
using platform::PlainSingleton;
using platform::SceneSingleton;

using platform::endOfFrame;
using platform::nextFrame;
using platform::waitSeconds;
using platform::waitUnscaled;
using platform::world;

namespace log = platform::log;

}  // namespace duskwend

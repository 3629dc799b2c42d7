#pragma once

#include <string>
#include <vector>

#include "platform/core/json.h"

namespace platform {

class Assets;

/// Works out a template's shorthand ("extends", "repeat", "before", child paths and $values) and returns the plain
/// description that is left. Throws an Error that names the place, starting from `name`.
Json expandTemplate(Assets& assets, const Json& description, const std::string& name);

/// What a description's "extends" names: one base, a list of them, or none.
std::vector<std::string> baseNames(const Json& description);

/// Lays `overlay` over `target`: objects merge member by member, null removes, and anything else replaces.
void mergeJson(Json& target, const Json& overlay);

}  // namespace platform

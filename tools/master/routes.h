#pragma once

#include <optional>
#include <string>

#include "master/context.h"

namespace master {

/// Checks the sender as the request's path demands and runs the path's handler. Nothing for a path that the request's
/// port does not serve.
std::optional<std::string> route(Context& context);

}  // namespace master

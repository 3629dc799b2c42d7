#pragma once

#include "net/master/request_type.h"
#include "support/client_request_calls.h"

namespace duskwend {

class Monkey;

/// From the menu, makes the game send such a request, in the circumstances in which it would and on an account for
/// which it succeeds.
void provoke(Monkey& monkey, REQUEST_PACKAGE_TYPE type);

}  // namespace duskwend

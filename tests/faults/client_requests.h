#pragma once

#include <vector>

#include "net/master/request_type.h"

namespace duskwend {

class Monkey;

/// Every type of request that a client sends.
std::vector<REQUEST_PACKAGE_TYPE> clientRequestTypes();

/// From the menu, makes the game send such a request, in the circumstances in which it would and on an account for
/// which it succeeds.
void provoke(Monkey& monkey, REQUEST_PACKAGE_TYPE type);

}  // namespace duskwend

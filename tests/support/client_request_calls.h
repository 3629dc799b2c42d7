#pragma once

#include <string>
#include <vector>

#include "net/master/request_type.h"

namespace duskwend {

/// Every type of request that a client sends, in a fixed order.
const std::vector<REQUEST_PACKAGE_TYPE>& clientRequestTypes();

/// The egg that a request about one names.
struct REQUESTED_EGG {
    int m_EggID = 0;
    std::string m_EggKey;
};

/// Has the game send a request of that type by its entry alone, with the arguments that the menu would give it and,
/// for a request about an egg, that egg. Whether the circumstances are those in which the menu would send it is the
/// caller's affair.
void sendClientRequest(REQUEST_PACKAGE_TYPE type, const REQUESTED_EGG& egg = {});

}  // namespace duskwend

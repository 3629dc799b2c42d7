#pragma once

#include "shell/prelude.h"

namespace duskwend {

/// Has no behaviour: it only says what its node is.
class GS_Network : public Component {};

}  // namespace duskwend

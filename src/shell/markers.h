#pragma once

#include "shell/prelude.h"

/// Components without behaviour, which only say what a node is.
namespace duskwend {

class GS_Network : public Component {};

}  // namespace duskwend

// PROVISIONAL
#pragma once

#include "shell/prelude.h"

namespace duskwend {

class GS_SplashScreen : public Component, public FoundSingleton<GS_SplashScreen> {
public:
void f_Public_ProcessBackkey() {}
void f_Public_ButtonUnclicked(NodeRef) {}
};

}  // namespace duskwend

// PROVISIONAL
#pragma once

#include "shell/prelude.h"

namespace duskwend {

class cTutorialController : public Component, public SceneSingleton<cTutorialController> {
public:
std::string f_Public_GetSavingString() const { return R"({"STEP":0,"CRRID":0})"; }
void f_Public_SetSavedString(const Json&) {}
};

}  // namespace duskwend

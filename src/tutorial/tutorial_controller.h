// PROVISIONAL
#pragma once

#include "shell/prelude.h"

namespace duskwend {

enum class TUTORIAL_STEPS { NONE };

class cTutorialController : public Component, public SceneSingleton<cTutorialController> {
public:
    void awake() override { node().keepAcrossScenes(); }
    bool _isDoneAll() const { return m_IsDoneTakeEgg; }
    TUTORIAL_STEPS _currentTutorialStep() const { return TUTORIAL_STEPS::NONE; }
    void f_Public_TakeEgg() { m_IsDoneTakeEgg = true; }
    void f_Public_FinishedTutorial(bool isAlreadyTakeEgg) { m_IsDoneTakeEgg = isAlreadyTakeEgg; }
    void f_Public_NotFinishedTutorialAtCampaignLevel(int) { m_IsDoneTakeEgg = false; }
    std::string f_Public_GetSavingString() const { return R"({"STEP":0,"CRRID":0})"; }
    void f_Public_SetSavedString(const Json&) {}

private:
    bool m_IsDoneTakeEgg = false;
};

}  // namespace duskwend

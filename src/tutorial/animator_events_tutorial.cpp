#include "tutorial/animator_events_tutorial.h"

#include "battle/session/action_phase.h"
#include "shell/main.h"
#include "ui/menu/main_menu.h"

namespace duskwend {

void cAnimatorEventsTutorial::f_Public_ChangeStep() {
    GS_MainMenu::Instance()->f_Public_Tutorial_ChangeStep();
}

void cAnimatorEventsTutorial::f_Public_Step_Out() {
    if (cMain::Instance()->f_Public_GetGameState() != GAME_STATE::ACTION_PHASE) return f_Public_ChangeStep();
    GS_ActionPhase::Instance()->f_Public_Tutorial_ChangeStep();
}

void cAnimatorEventsTutorial::f_Public_OutOfEnergy(JOB_TYPE jobType) {
    GS_MainMenu::Instance()->f_Public_OutOfEnergy(jobType);
}

void cAnimatorEventsTutorial::expose(Actions& actions) {
    // A looping clip can send its event twice in one long frame, and must not end the step after its own as well.
    actions.add("f_Public_ChangeStep", [this] {
        if (!node().isDoomed()) f_Public_ChangeStep();
    });
    actions.add("f_Public_Step_Out", [this] {
        if (!node().isDoomed()) f_Public_Step_Out();
    });
    actions.add("f_Public_OutOfEnergy",
                [this](const Json& side) { f_Public_OutOfEnergy(static_cast<JOB_TYPE>(side.asInt())); });
}

}  // namespace duskwend

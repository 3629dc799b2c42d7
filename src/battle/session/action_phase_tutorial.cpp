// What the tutorial and the scene's triggers may do to the battle.

#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/card_bar.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {

void GS_ActionPhase::f_Public_PauseGame(bool isPause) {
    // Ending one pause twice would give its length back twice.
    if (cTutorialController::Instance()->_isDoneAll() || isPause == m_IsPauseGame) return;

    m_IsPauseGame = isPause;
    // Read from the unscaled clock, so the length of the pause comes out right even if the scaled
    // clock stands still meanwhile.
    const float now = world().clock().unscaledNow();
    cAPCostData& account = m_APCostSupporter.m_APCostData_Player;
    if (isPause) {
        m_PausedTime = now;
        account.f_Public_Pause();
    } else {
        // Shifts the energy timing by the length of the pause. Paused at 100 and resumed at 107,
        // m_EnergyTime moves on by 7, so the pause earns no energy; the account shifts its
        // cool-downs by the same 7.
        m_EnergyTime += now - m_PausedTime;
        account.f_Public_UnPause(now - m_PausedTime);
    }
}

void GS_ActionPhase::f_Public_Tutorial_ChangeStep() {
    cTutorialController::Instance()->f_Public_CheckAndShowTutorialNextStep(true);
}

void GS_ActionPhase::f_Public_Tutorial_SelectCard(CARD_ID cardID) {
    f_Battle_PlaySound("act_tap_troop");
    // A card that is not in the bar is skipped, though the tap is heard all the same.
    if (const NodeRef cardGO = f_CardBar_FindCard(m_GUIGO, cardID)) {
        f_Private_Card_ProcessUIWhenCardSelected(cardGO, false);
    }
}

void GS_ActionPhase::f_Public_Tutorial_DropCard(Vec2 position) {
    f_Private_UI_DropCardToBattle(position);
}

// The number at the end of the trigger's name picks the mark: "collider_increase_cost3" turns
// time_bar/mark3 from black to white. A name that fits none of the three marks does nothing.
void GS_ActionPhase::f_Public_CostTrigger(std::string_view triggerName) {
    for (const int mark : {2, 3, 4}) {
        if (triggerName != fmt::format("collider_increase_cost{}", mark)) continue;
        const NodeRef markGO = m_GUIGO->find(fmt::format("time_bar/mark{}", mark));
        f_SetActive(markGO, "white", true);
        f_SetActive(markGO, "black", false);
    }
}

}  // namespace duskwend

// PROVISIONAL
#pragma once

#include "data/card_id.h"
#include "shell/prelude.h"

namespace duskwend {

enum class TUTORIAL_STEPS {
    NONE,
    STEP01_CHAO_MUNG,
    STEP02_MAINMENU_CLICK_ATTACK_BUTTON_TIME1,
    STEP03_BATTLE1_GIOI_THIEU_TAN_CONG_TRADER,
    STEP04_BATTLE1_THA_2_BIG_CROOD,
    STEP05_BATTLE1_LOCK_ENERGY,
    STEP06_BATTLE1_THA_2_BIG_CROOD_2_MONKEY_TO_BUSH,
    STEP07_BATTLE1_THA_2_BIG_CROOD_TO_LURE,
    STEP08_BATTLE1_TAP_ATTACK_BUTTON,
    STEP09_MAINMENU_EGG_ANIMATION_TIME1,
    STEP10_MAINMENU_CLICK_INVENTORY_TAB_TIME1,
    STEP11_MAINMENU_CLICK_EGG_SLOT_TIME1,
    STEP12_MAINMENU_CLICK_HATCH_AT_DIALOG_TIME1,
    STEP13_MAINMENU_WAIT_TO_OPEN_EGG_TIME1,
    STEP14_MAINMENU_CLICK_ARMY_TAB_TIME1,
    STEP15_MAINMENU_CLICK_CARD_BIG_CROOD,
    STEP16_MAINMENU_CLICK_UPGRAPE_BUTTON,
    STEP17_MAINMENU_CLICK_CHUNRIDER_INTRODUCE_AND_SELECT,
    STEP18_MAINMENU_CLICK_SPELL_STONE_RAIN_INTRODUCE_AND_SELECT,
    STEP19_MAINMENU_CLICK_BATTLE_TAB_TIME1,
    STEP20_MAINMENU_CLICK_PROTECT_BUTTON,
    STEP21_BATTLE2_INTRODUCE_TO_PROTECT_TRADER,
    STEP22_BATTLE2_DROP_COMBO_2_BIG_CROOD_1_CHUNRIDER,
    STEP23_BATTLE2_SAVE_MORE_ENERGY,
    STEP24_BATTLE2_DROP_SPELL_TO_BUSH,
    STEP25_BATTLE2_PROTECT_TRADER_TO_VILLAGE,
    STEP26_MAINMENU_EGG_ANIMATION_TIME2,
    STEP27_MAINMENU_CLICK_INVENTORY_TAB_TIME2,
    STEP28_MAINMENU_CLICK_EGG_SLOT_TIME2,
    STEP29_MAINMENU_CLICK_HATCH_AT_DIALOG_TIME2,
    STEP30_MAINMENU_WAIT_TO_OPEN_EGG_TIME2,
    STEP31_MAINMENU_CLICK_ARMY_TAB_TIME2,
    STEP32_MAINMENU_INTRODUCE_GOLEM_AND_CLICK_SELECT_CARD,
    STEP33_MAINMENU_CLICK_BATTLE_TAB_TIME2,
    STEP34_MAINMENU_CLICK_ATTACK_BUTTON_TIME2,
    STEP35_BATTLE3_ASK_ATTACK_CARGO,
    STEP36_BATTLE3_DROP_COMBO_GOLEM_AND_CHUNRIDER,
    STEP37_MAINMENU_EGG_ANIMATION_TIME3,
    STEP38_MAINMENU_FINISH_INTRODUCE_3_FIRST_BATTLE,
    DONE_FIRST_STEP,
    DONE_SECOND_STEP_BUT_NOT_TAKE_EGG,
    DONE_ALL,
};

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
    int _currentReplayDone() const { return 0; }
    int _maxCampainMap() const { return 7; }
    bool _isDoneFirstStepTutorial() const { return false; }
    void f_Public_SetTutorial() {}
    bool f_Public_CheckAndShowTutorialNextStep(bool) { return false; }
    void f_Public_Check_DummyTutorialEvent(std::string_view) {}
    bool f_Public_Check_ClickButton(NodeRef) { return true; }
    bool f_Public_Check_ClickFoundCard(NodeRef) { return true; }
    int _traderPathFrom() const { return 0; }
    bool f_Public_Check_ClickCard(CARD_ID) { return true; }
    bool f_Public_Check_DropCard(CARD_ID, Vec3, Vec3& /*outPosition*/) { return true; }
    void f_Public_WinTutorial() {}
    void f_Public_LoseTutorial() {}
    bool f_Public_Check_RemoveCard() const { return true; }

private:
    bool m_IsDoneTakeEgg = false;
};

}  // namespace duskwend

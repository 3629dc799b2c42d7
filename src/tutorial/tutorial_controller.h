#pragma once

#include <string>
#include <string_view>

#include "data/card_id.h"
#include "shell/prelude.h"
#include "tutorial/tutorial_steps.h"

namespace platform {
class Camera;
}

namespace duskwend {

/// Leads a new player through 38 steps, which alternate between the menu and three guided battles, then through four
/// free battles and to the final egg. It lives on the root object, so its state outlasts every scene.
///
/// The current step is the one last shown: a screen that opens shows the step *after* it. Each step is a template,
/// "tutorial_step<number>", that holds the guide and his words. The screens put every input to one of the gates, which
/// let only the expected one through and move the tutorial on; time, named events and volumes on the trader's path do
/// the rest. Some steps have sub-steps: a card and then its button, or a row of cards to drop on marked spots while
/// the battle stands still.
///
/// The bodies are spread over the tutorial_controller*.cpp files, under the headings used here.
class cTutorialController : public Component, public SceneSingleton<cTutorialController> {
public:
    /// What a step is waiting for: "DOI_CLICK" a tap, "DOI_THA" a drop. "THA_TU_DO" is free play.
    enum class SUB_STEP_TYPE {
        NONE,
        THA_2_BIG_CROOD_O_BATTLE_1_DOI_CLICK_BIG_CROOD_CARD,
        THA_2_BIG_CROOD_O_BATTLE_1_DOI_THA_BIG_CROOD_1,
        THA_2_BIG_CROOD_O_BATTLE_1_DOI_THA_BIG_CROOD_2,
        THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_THA_BIG_CROOD_1,
        THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_THA_BIG_CROOD_2,
        THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_CLICK_MONKEY_CARD,
        THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_THA_MONKEY_1,
        THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_THA_MONKEY_2,
        STEP08_BATTLE1_TAP_ATTACK_BUTTON_THA_TU_DO,
        STEP15_MAINMENU_CLICK_CARD_BIG_CROOD_DOI_CLICK_BIG_CROOD_CARD,
        STEP15_MAINMENU_CLICK_CARD_BIG_CROOD_DOI_CLICK_BIG_CROOD_INFO_BUTTON,
        STEP17_MAINMENU_CLICK_CHUNRIDER_INTRODUCE_AND_SELECT_DOI_CLICK_CHUNRIDER_CARD,
        STEP17_MAINMENU_CLICK_CHUNRIDER_INTRODUCE_AND_SELECT_DOI_CLICK_USE_BUTTON,
        STEP18_MAINMENU_CLICK_SPELL_STONE_RAIN_INTRODUCE_AND_SELECT_DOI_CLICK_SPELL_CARD,
        STEP18_MAINMENU_CLICK_SPELL_STONE_RAIN_INTRODUCE_AND_SELECT_DOI_CLICK_USE_BUTTON,
        THA_1_BIG_CROOD_O_BATTLE1_TO_LURE_DOI_CLICK_BIG_CROOD_CARD,
        THA_1_BIG_CROOD_O_BATTLE1_TO_LURE_DOI_THA_BIG_CROOD_1,
        THA_1_BIG_CROOD_O_BATTLE1_TO_LURE_DOI_THA_BIG_CROOD_2,
        THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_CLICK_BIG_CROOD_CARD,
        THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_THA_BIG_CROOD_1,
        THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_THA_BIG_CROOD_2,
        THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_CLICK_CHUNRIDER_CARD,
        THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_THA_CHUNRIDER,
        THA_SPELL_O_BATTLE2_DOI_CLICK_SPELL_CARD,
        THA_SPELL_O_BATTLE2_DOI_THA_SPELL_CARD,
        THA_SPELL_O_BATTLE2_THA_TU_DO,
        STEP32_MAINMENU_INTRODUCE_GOLEM_AND_CLICK_SELECT_CARD_DOI_CLICK_GOLEM_CARD,
        STEP32_MAINMENU_INTRODUCE_GOLEM_AND_CLICK_SELECT_CARD_DOI_CLICK_USE_BUTTON,
        THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_CLICK_GOLEM_CARD,
        THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_THA_GOLEM,
        THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_CLICK_CHUNRIDER_CARD,
        THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_THA_CHUNRIDER1,
        THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_THA_CHUNRIDER2,
        THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_THA_TU_DO,
    };

    TUTORIAL_STEPS _currentTutorialStep() const { return m_CurrentTutorialStep; }
    SUB_STEP_TYPE _subStep() const { return m_SubStep; }
    /// The tutorial battles won.
    int _currentReplayDone() const { return m_CurrentReplayID; }
    int _maxCampainMap() const { return m_MaxCampainMap; }
    int _traderPathFrom() const { return m_TraderPathFrom; }
    /// The final egg, not the step, is what ends the tutorial for the rest of the game.
    bool _isDoneAll() const { return m_IsDoneTakeEgg; }
    bool _isDoneTakeEgg() const { return m_IsDoneTakeEgg; }
    bool _isDoneFirstStepTutorial() const { return m_CurrentReplayID >= k_GuidedBattles; }

    void configure(Fields& fields) override { fields.read("m_TutorialAsset", m_TutorialAsset); }
    void awake() override { node().keepAcrossScenes(); }

    // Steps

    /// Whether the next step could be shown. With `autoIncrease` it then becomes the current one.
    bool f_Public_CheckAndShowTutorialNextStep(bool autoIncrease);
    void f_Public_Check_DummyTutorialEvent(std::string_view eventName);

    // Gates. On false the caller ignores the input; an input that passes may move the tutorial on.

    bool f_Public_Check_ClickButton(NodeRef btnGO);
    bool f_Public_Check_ClickFoundCard(NodeRef cardButtonGO);
    bool f_Public_Check_RemoveCard() const { return !f_Private_IsGuiding(); }

    // Drops: the gates of the battle's cards

    bool f_Public_Check_ClickCard(CARD_ID cardID);
    /// `outPosition` is where the card is to land: a guided drop goes to its mark, wherever the player let go.
    bool f_Public_Check_DropCard(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition);

    // Progress

    /// Hands the next tutorial battle to the data hub.
    void f_Public_SetTutorial();
    void f_Public_WinTutorial();
    void f_Public_LoseTutorial();
    /// Whether the menu can carry on after the battle that is being left. It cannot when a guided battle was neither
    /// lost nor paid with its egg: only a new login can tell then what the master server has counted.
    bool f_Public_CanCarryOnInMenu() const;
    void f_Public_TakeEgg();
    void f_Public_StepIncrease() { m_CurrentTutorialStep = f_Step(f_Private_StepNumber() + 1); }

    /// What the login answer says, once its cards and eggs have been stored.
    void f_Public_FinishedTutorial(bool isAlreadyTakeEgg);
    void f_Public_NotFinishedTutorialAtCampaignLevel(int campaignLevel);

    std::string f_Public_GetSavingString() const;
    /// Goes back to a step from which the menu can carry on. The cards and eggs must have been restored before.
    void f_Public_SetSavedString(const Json& node);

private:
    static constexpr int k_GuidedBattles = 3;

    int f_Private_StepNumber() const { return f_StepNumber(m_CurrentTutorialStep); }
    bool f_Private_IsGuiding() const { return m_CurrentTutorialStep < TUTORIAL_STEPS::DONE_FIRST_STEP; }

    // Steps
    bool f_Private_Step_ShowTutorial(TUTORIAL_STEPS stepIndex);
    void f_Private_Step_Advance() { f_Public_CheckAndShowTutorialNextStep(true); }
    void f_Private_Step_ProcessUI(TUTORIAL_STEPS stepIndex);
    void f_Private_Step_EndOfStepAuto();
    void f_Private_Step_RemoveObject();
    void f_Private_PointIntoDialog();
    void f_Private_SetHandUI(NodeRef mainGO, std::string_view location, Vec3 deltaPosition);
    /// `look` is the hand's template. Whichever it is, the hand is found by the name "tutorial_hand_ui".
    void f_Private_SetHandUI(NodeRef transformTarget, Vec3 deltaPosition, std::string_view look = "tutorial_hand_ui");
    static void f_Private_HoldBattle(bool isHeld);

    // Gates
    void f_Private_FoundCard_Begin(TUTORIAL_STEPS stepIndex);
    bool f_Private_FoundCard_Finish(const Node& button);

    // Drops
    void f_Private_SubStep_Begin(TUTORIAL_STEPS stepIndex);
    void f_Private_SubStep_Enter(SUB_STEP_TYPE subStep);
    bool f_Private_SubStep_Drop(int stepNumber, CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition);
    bool f_Private_SubStep_Tha2BigCrood(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition);
    bool f_Private_SubStep_Tha2BigCrood2Monkey(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition);
    bool f_Private_SubStep_Tha1BigCrood2Lure(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition);
    bool f_Private_SubStep_Tha2BigCrood1Chunrider(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition);
    bool f_Private_SubStep_ThaSpell(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition);
    bool f_Private_SubStep_Tha1Golem1Chunrider(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition);
    void f_Private_SpawnClickCollider(std::string_view triggerName);
    static NodeRef f_Private_FindCardName(CARD_TYPE cardType, std::string_view name);
    Vec2 f_Private_Convert_3DPositionTo2DPosition(Vec3 position3D);

    /// The path of the table of tutorial battles.
    std::string m_TutorialAsset;

    TUTORIAL_STEPS m_CurrentTutorialStep = TUTORIAL_STEPS::NONE;
    SUB_STEP_TYPE m_SubStep = SUB_STEP_TYPE::NONE;
    int m_CurrentReplayID = 0;
    int m_MaxCampainMap = 7;
    bool m_IsDoneTakeEgg = false;
    /// The way-point at which the trader of the tutorial battle sets out.
    int m_TraderPathFrom = 0;
    /// The army screen has laid its cards out at least once, so a hand can point at one.
    bool m_IsAlreadySortCard = false;

    NodeRef m_TutorialGO;
    /// The mark on which the next guided drop lands.
    NodeRef m_SubStepGO;
    /// The hand in the menu. A battle step has its own.
    NodeRef m_HandUIGO;
    Handle<platform::Camera> m_MainCamera;
};

}  // namespace duskwend

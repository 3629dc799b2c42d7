// The steps: what showing one does, and the events and timers that end one.

#include "tutorial/tutorial_controller.h"

#include <algorithm>

#include "battle/session/action_phase.h"
#include "data/data_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "shell/main.h"
#include "shell/resource_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

struct STEP_RULES {
    int m_Step = 0;
    bool m_HoldsBattle = false;
    bool m_NeedsCardGrid = false;
    /// Of game time, until the timed end; 0 for none.
    float m_Seconds = 0;
    /// The volume on the trader's path that shows the next step.
    const char* m_Trigger = nullptr;
    const char* m_TraderMark = nullptr;
};

constexpr STEP_RULES k_StepRules[] = {
    {.m_Step = 3, .m_Seconds = 5, .m_TraderMark = "tutorial_trader_focus_red"},
    {.m_Step = 4, .m_HoldsBattle = true},
    {.m_Step = 5, .m_Seconds = 4, .m_Trigger = "trigger_tutorial_step5"},
    {.m_Step = 6, .m_HoldsBattle = true},
    {.m_Step = 7, .m_HoldsBattle = true},
    {.m_Step = 8, .m_HoldsBattle = true},
    {.m_Step = 15, .m_NeedsCardGrid = true},
    {.m_Step = 17, .m_NeedsCardGrid = true},
    {.m_Step = 18, .m_NeedsCardGrid = true},
    {.m_Step = 21,
     .m_Seconds = 6,
     .m_Trigger = "trigger_tutorial_step22",
     .m_TraderMark = "tutorial_trader_focus_blue"},
    {.m_Step = 22, .m_HoldsBattle = true},
    {.m_Step = 23, .m_Seconds = 4, .m_Trigger = "trigger_tutorial_step24"},
    {.m_Step = 24, .m_HoldsBattle = true},
    {.m_Step = 25, .m_Seconds = 4},
    {.m_Step = 32, .m_NeedsCardGrid = true},
    {.m_Step = 35, .m_Seconds = 4, .m_Trigger = "trigger_tutorial_step36", .m_TraderMark = "tutorial_trader_focus_red"},
    {.m_Step = 36, .m_HoldsBattle = true},
    {.m_Step = 38, .m_Seconds = 4},
};

STEP_RULES f_RulesOf(TUTORIAL_STEPS step) {
    const auto found = std::ranges::find(k_StepRules, f_StepNumber(step), &STEP_RULES::m_Step);
    return found == std::end(k_StepRules) ? STEP_RULES{} : *found;
}

/// Where the hand points in a menu step. Most of those come once before each of two battles.
///
/// The point is taken from the target's origin, and the fingertip hangs 22 below it. The hand leans to the upper left
/// of its fingertip, so that goes where the hand leaves the words of its target readable: on the emblem at the left of
/// a side's button (whose origin is its bottom), left of the middle of a tab's icon, and on the egg under its badge
/// (from the bottom of the nest).
struct MENU_HAND {
    int m_Step;
    int m_StepAgain;
    NodeRef GS_MainMenu::*m_Screen;
    std::string_view m_Location;
    float m_X, m_Y;
};

constexpr MENU_HAND k_MenuHands[] = {
    {2, 34, &GS_MainMenu::m_GUIBattle, "dummy_map/dummy_thief/btn_thief", -160, 129},
    {20, 20, &GS_MainMenu::m_GUIBattle, "dummy_map/dummy_trader/btn_trade", -160, 129},
    {10, 27, &GS_MainMenu::m_GUIBottomMenu, "dummy/dummy_house/btn_house/dummy_off", -30, 40},
    {14, 31, &GS_MainMenu::m_GUIBottomMenu, "dummy/dummy_troop/btn_troop/dummy_off", -30, 40},
    {19, 33, &GS_MainMenu::m_GUIBottomMenu, "dummy/dummy_battle/btn_battle/dummy_off", -30, 40},
    {11, 28, &GS_MainMenu::m_GUIHouse, "bg_eggs/egg0", -20, 222},
    // Until the egg's dialog opens and the hand moves into it; after a failed preview it asks for the egg again.
    {12, 29, &GS_MainMenu::m_GUIHouse, "bg_eggs/egg0", -20, 222},
    {13, 30, &GS_MainMenu::m_GUIHouse, "bg_eggs/egg0", -20, 222},
};

/// In the dialogs the fingertip takes the right end of the button, beside its words and its price or time. Under the
/// hatching button there is room for the hand to come from below, which leaves all of the time in view; it touches
/// level with the time, and taps short, so that it stays on the button as it lifts. Under the upgrade button lie the
/// guide's words.
const Vec3 k_HandOnHatchButton{204, -2, 0};
const Vec3 k_HandOnUpgradeButton{175, -8, 0};

void f_DealDeck(int stepNumber) {
    cCardManager& cards = cDataManager::Instance()->m_CardManager;
    switch (stepNumber) {
        case 1:
            cards.f_Public_Common_CreateTutorialDeck1();
            return GS_MainMenu::Instance()->f_Public_RefreshBattleDeck();
        case 2: return cards.f_Public_Common_CreateTutorialDeck1();
        case 20: return cards.f_Public_Common_CreateTutorialDeck2();
        case 34: return cards.f_Public_Common_CreateTutorialDeck3();
        default: return;
    }
}

/// The named event that ends a step; empty when none does.
std::string_view f_EndingEvent(int stepNumber) {
    switch (stepNumber) {
        case 2:
        case 20:
        case 34: return "dummy_tutorial_spawn_trader";
        case 13:
        case 30: return "dummy_tutorial_done_open_egg";
        case 14:
        case 16:
        case 17:
        case 31: return "dummy_tutorial_show_troop";
        default: return {};
    }
}

void f_Remove(NodeRef& object) {
    if (object) object->destroy();
    object = {};
}

}  // namespace

bool cTutorialController::f_Public_CheckAndShowTutorialNextStep(bool autoIncrease) {
    const bool isShown = f_Private_Step_ShowTutorial(f_Step(f_Private_StepNumber() + 1));
    if (isShown && autoIncrease) f_Public_StepIncrease();
    return isShown;
}

bool cTutorialController::f_Private_Step_ShowTutorial(TUTORIAL_STEPS stepIndex) {
    const STEP_RULES rules = f_RulesOf(stepIndex);
    if (rules.m_NeedsCardGrid && !m_IsAlreadySortCard) return false;
    m_SubStep = SUB_STEP_TYPE::NONE;
    if (stepIndex <= TUTORIAL_STEPS::NONE || stepIndex >= TUTORIAL_STEPS::DONE_FIRST_STEP) return false;

    if (rules.m_HoldsBattle) f_Private_HoldBattle(true);
    f_Private_Step_RemoveObject();
    f_Remove(m_HandUIGO);

    cResourceController& resources = *cResourceController::Instance();
    const std::string name = fmt::format("tutorial_step{}", f_StepNumber(stepIndex));
    m_TutorialGO = resources.f_Instantiate(name);
    m_TutorialGO->setName(name);
    f_Private_Step_ProcessUI(stepIndex);
    if (rules.m_Trigger) resources.f_Instantiate(rules.m_Trigger);
    if (rules.m_Seconds > 0)
        after("f_Private_Step_EndOfStepAuto", rules.m_Seconds, [this] { f_Private_Step_EndOfStepAuto(); });

    f_Private_FoundCard_Begin(stepIndex);
    f_Private_SubStep_Begin(stepIndex);
    return true;
}

void cTutorialController::f_Private_Step_ProcessUI(TUTORIAL_STEPS stepIndex) {
    const int number = f_StepNumber(stepIndex);
    f_DealDeck(number);
    for (const MENU_HAND& hand : k_MenuHands) {
        if (number != hand.m_Step && number != hand.m_StepAgain) continue;
        f_Private_SetHandUI((*GS_MainMenu::Instance()).*hand.m_Screen, hand.m_Location, {hand.m_X, hand.m_Y, 0});
    }
    if (const char* mark = f_RulesOf(stepIndex).m_TraderMark)
        cResourceController::Instance()->f_Instantiate(mark, GS_ActionPhase::Instance()->_traderTransform());
}

/// The timer is never cancelled, so this goes by the step that is current when it runs out.
void cTutorialController::f_Private_Step_EndOfStepAuto() {
    switch (f_Private_StepNumber()) {
        case 3:
        case 38: return f_Private_Step_Advance();
        case 5:
        case 21:
        case 23:
        case 25:
        case 35: return f_Private_Step_RemoveObject();
        default: return;
    }
}

void cTutorialController::f_Private_Step_RemoveObject() {
    f_Remove(m_TutorialGO);
}

void cTutorialController::f_Public_Check_DummyTutorialEvent(std::string_view eventName) {
    if (eventName == "dummy_tutorial_show_troop") m_IsAlreadySortCard = true;
    if (eventName == "dummy_tutorial_open_dialog") f_Private_PointIntoDialog();
    if (!eventName.empty() && eventName == f_EndingEvent(f_Private_StepNumber())) f_Private_Step_Advance();
}

void cTutorialController::f_Private_PointIntoDialog() {
    // The dialog that has just opened may be another, such as the warning of a slow connection.
    const auto pointAt = [this](DIALOG_TYPE type, std::string_view button, Vec3 offset, std::string_view look) {
        if (const NodeRef dialog = cDialogController::Instance()->f_Public_GetDialogGameObjectType(type))
            f_Private_SetHandUI(dialog->find(button), offset, look);
    };
    const int step = f_Private_StepNumber();
    if ((step == 12 || step == 29) && cMain::Instance()->f_Public_GetGameState() == GAME_STATE::MAIN_MENU) {
        pointAt(DIALOG_TYPE::EGG_INFO, "bg/dummy_open/bg_waiting_to_break/btn_startunlock", k_HandOnHatchButton,
                "tutorial_hand_ui_button");
    }
    if (step == 16)
        pointAt(DIALOG_TYPE::CARD_INFO, "bg/btn_cardinfo_upgrade", k_HandOnUpgradeButton, "tutorial_hand_ui");
}

void cTutorialController::f_Private_SetHandUI(NodeRef mainGO, std::string_view location, Vec3 deltaPosition) {
    f_Private_SetHandUI(mainGO->find(location), deltaPosition);
}

void cTutorialController::f_Private_SetHandUI(NodeRef transformTarget, Vec3 deltaPosition, std::string_view look) {
    using platform::ui::Canvas;
    f_Remove(m_HandUIGO);
    // Over the target's neighbours, but under whatever opens on top of its screen or dialog.
    const int order = transformTarget->getAbove<Canvas>()->order() + 1;
    m_HandUIGO = cResourceController::Instance()->f_Instantiate(look, transformTarget);
    m_HandUIGO->setName("tutorial_hand_ui");
    m_HandUIGO->get<Canvas>()->setOrder(order);
    // Held at that distance from the target's origin, also when the target's screen is hidden now and laid out when
    // it opens: a plain move of a hand that has not been laid out yet would be undone then.
    const Vec2 origin = platform::ui::Rect::of(*transformTarget).pivot();
    platform::ui::Rect& place = platform::ui::Rect::of(*m_HandUIGO);
    place.setAnchors(origin, origin);
    place.setAnchoredPosition(Vec2(deltaPosition));
}

void cTutorialController::f_Private_HoldBattle(bool isHeld) {
    world().clock().setScale(isHeld ? 0 : 1);
    GS_ActionPhase::Instance()->f_Public_PauseGame(isHeld);
}

}  // namespace duskwend

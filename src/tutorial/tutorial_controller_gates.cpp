// The gates of the buttons and of the army screen's cards.

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/ui/rect.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using SUB_STEP_TYPE = cTutorialController::SUB_STEP_TYPE;
using enum SUB_STEP_TYPE;

enum class EFFECT { PASS, ADVANCE, REMOVE_STEP_OBJECT, FREE_BATTLE, END_GUIDANCE };

/// A button that works at a step, and at the step that repeats it.
struct OPEN_BUTTON {
    int m_Step;
    int m_StepAgain;
    std::string_view m_Name;
    EFFECT m_Effect;
};

constexpr OPEN_BUTTON k_OpenButtons[] = {
    {1, 1, "btn_tutorial", EFFECT::PASS},
    {2, 34, "btn_thief", EFFECT::PASS},
    {8, 8, "btn_attack", EFFECT::FREE_BATTLE},
    {8, 8, "btn_back", EFFECT::PASS},
    {10, 27, "btn_house", EFFECT::ADVANCE},
    {11, 28, "btn_egg_state1", EFFECT::ADVANCE},
    // The egg's dialog waits for the master server. If that fails, the egg has to be tapped again.
    {12, 29, "btn_egg_state1", EFFECT::PASS},
    {12, 29, "btn_startunlock", EFFECT::ADVANCE},
    // So does the start of hatching. If that fails, the egg's dialog has to be opened and answered again.
    {13, 30, "btn_egg_state1", EFFECT::PASS},
    {13, 30, "btn_startunlock", EFFECT::PASS},
    {13, 30, "btn_close_dialog", EFFECT::PASS},
    {13, 30, "btn_egg_state3", EFFECT::REMOVE_STEP_OBJECT},
    {13, 30, "btn_openegg_tap", EFFECT::PASS},
    {14, 31, "btn_troop", EFFECT::PASS},
    {16, 16, "btn_cardinfo_upgrade", EFFECT::REMOVE_STEP_OBJECT},
    {16, 16, "btn_cardinfo_upgrade_tap", EFFECT::PASS},
    {19, 33, "btn_battle", EFFECT::ADVANCE},
    {20, 20, "btn_trade", EFFECT::PASS},
    {25, 36, "btn_back", EFFECT::PASS},
    {38, 38, "btn_tutorial", EFFECT::END_GUIDANCE},
};

/// A step on the army screen: first a tap on the card, then one on a button of its popup.
struct FOUND_CARD_STEP {
    int m_Step;
    CARD_ID m_Card;
    SUB_STEP_TYPE m_WaitsForCard;
    SUB_STEP_TYPE m_WaitsForButton;
    std::string_view m_Button;
    /// The hand points at the button from this part of the card: from the lower right at its right end, or, for a
    /// card near the screen's right edge, from the lower left at its left end. Either leaves the button's word and the
    /// button above it in view. On "Use" it touches level with the word, which leaves room below the button for the
    /// hand above the guide's words; the word on the other button fills it nearly to its ends, so there the fingertip
    /// lies under the word's end, on the button's lower rim.
    std::string_view m_HandParent;
    float m_HandX, m_HandY;
    float m_HandFromLeftX, m_HandFromLeftY;
};

constexpr FOUND_CARD_STEP k_FoundCardSteps[] = {
    {15, CHAR_CARD_ID::C001_BIG_CROOD, STEP15_MAINMENU_CLICK_CARD_BIG_CROOD_DOI_CLICK_BIG_CROOD_CARD,
     STEP15_MAINMENU_CLICK_CARD_BIG_CROOD_DOI_CLICK_BIG_CROOD_INFO_BUTTON, "btn_troop_info", "icon_troop_type", 156,
     -86, 16, -86},
    {17, CHAR_CARD_ID::C004_CHUN_RIDER, STEP17_MAINMENU_CLICK_CHUNRIDER_INTRODUCE_AND_SELECT_DOI_CLICK_CHUNRIDER_CARD,
     STEP17_MAINMENU_CLICK_CHUNRIDER_INTRODUCE_AND_SELECT_DOI_CLICK_USE_BUTTON, "btn_troop_use", "icon_troop_type", 166,
     -143, 6, -143},
    {18, SPELL_CARD_ID::S001_STONE_RAIN,
     STEP18_MAINMENU_CLICK_SPELL_STONE_RAIN_INTRODUCE_AND_SELECT_DOI_CLICK_SPELL_CARD,
     STEP18_MAINMENU_CLICK_SPELL_STONE_RAIN_INTRODUCE_AND_SELECT_DOI_CLICK_USE_BUTTON, "btn_troop_use",
     "txt_value_level_spell", 80, -139, -80, -139},
    {32, CHAR_CARD_ID::C003_GOLEM, STEP32_MAINMENU_INTRODUCE_GOLEM_AND_CLICK_SELECT_CARD_DOI_CLICK_GOLEM_CARD,
     STEP32_MAINMENU_INTRODUCE_GOLEM_AND_CLICK_SELECT_CARD_DOI_CLICK_USE_BUTTON, "btn_troop_use", "icon_troop_type",
     166, -143, 6, -143},
};

/// On the army screen the hand comes from below. On a card it touches the picture, between the price above and the
/// count of copies below; under a card's popup it leaves the button above the one to tap in view, and so does its
/// smaller ring.
constexpr std::string_view k_ArmyHand = "tutorial_hand_ui_below";
constexpr std::string_view k_PopupHand = "tutorial_hand_ui_popup";
constexpr std::string_view k_PopupHandFromLeft = "tutorial_hand_ui_popup_left";
const Vec3 k_HandOnCard{0, 92, 0};

/// A card in the right half of the screen: there the hand from the lower right could reach past the screen's edge.
bool f_IsNearRightEdge(Node& card) {
    return platform::ui::Rect::of(card).screenBox().centre().x > platform::world().screenSize().x / 2;
}

const FOUND_CARD_STEP* f_FoundCardStep(TUTORIAL_STEPS step) {
    const auto found = std::ranges::find(k_FoundCardSteps, f_StepNumber(step), &FOUND_CARD_STEP::m_Step);
    return found == std::end(k_FoundCardSteps) ? nullptr : found;
}

NodeRef f_FoundCardButton(CARD_ID cardID) {
    return GS_MainMenu::Instance()->m_GUITroop->find(fmt::format(
        "card_zone/scroll_view/view_port/content/grid_card_found/{}/btn_add_selected_card", cardID._name()));
}

/// The tutorial points into three dialogs, and gates them like the screens. Any other must stay usable, also when it
/// lies over one of the three.
bool f_IsUngatedDialogOnTop() {
    using enum DIALOG_TYPE;
    const DIALOG_TYPE top = cDialogController::Instance()->f_Public_GetLastDialogType();
    return top != NO_DIALOG && top != EGG_INFO && top != CARD_UPGRADE_SCREEN && top != CARD_INFO;
}

bool f_LeavesEndedBattle(const Node& button) {
    const std::string path = button.path();
    return path.ends_with("dummy_endgame_win/dummy_title/btn_back") ||
           path.ends_with("dummy_endgame_lose/dummy_btn_back/btn_back");
}

}  // namespace

bool cTutorialController::f_Public_Check_ClickButton(NodeRef btnGO) {
    if (!f_Private_IsGuiding() || f_IsUngatedDialogOnTop() || f_LeavesEndedBattle(*btnGO)) return true;

    const int step = f_Private_StepNumber();
    const auto open = std::ranges::find_if(k_OpenButtons, [&](const OPEN_BUTTON& button) {
        return (button.m_Step == step || button.m_StepAgain == step) && button.m_Name == btnGO->name();
    });
    if (open == std::end(k_OpenButtons)) return f_Private_FoundCard_Finish(*btnGO);

    switch (open->m_Effect) {
        case EFFECT::PASS: break;
        case EFFECT::ADVANCE: f_Private_Step_Advance(); break;
        case EFFECT::REMOVE_STEP_OBJECT: f_Private_Step_RemoveObject(); break;
        case EFFECT::FREE_BATTLE:
            m_SubStep = STEP08_BATTLE1_TAP_ATTACK_BUTTON_THA_TU_DO;
            f_Private_HoldBattle(false);
            f_Private_Step_RemoveObject();
            break;
        case EFFECT::END_GUIDANCE:
            f_Private_Step_RemoveObject();
            m_CurrentTutorialStep = TUTORIAL_STEPS::DONE_FIRST_STEP;
            break;
    }
    return true;
}

void cTutorialController::f_Private_FoundCard_Begin(TUTORIAL_STEPS stepIndex) {
    const FOUND_CARD_STEP* step = f_FoundCardStep(stepIndex);
    if (!step) return;
    m_SubStep = step->m_WaitsForCard;
    const NodeRef cardButton = f_FoundCardButton(step->m_Card);
    f_Private_SetHandUI(cardButton, k_HandOnCard, k_ArmyHand);
    if (stepIndex == TUTORIAL_STEPS::STEP15_MAINMENU_CLICK_CARD_BIG_CROOD) return;  // The first card is drawn last.
    const NodeRef card = cardButton->parent();
    card->setSiblingIndex(card->parent()->childCount() - 1);
}

bool cTutorialController::f_Public_Check_ClickFoundCard(NodeRef cardButtonGO) {
    if (!f_Private_IsGuiding()) return true;
    const FOUND_CARD_STEP* step = f_FoundCardStep(m_CurrentTutorialStep);
    if (!step || m_SubStep != step->m_WaitsForCard || CARD_ID(cardButtonGO->parent()->name()) != step->m_Card)
        return false;

    m_SubStep = step->m_WaitsForButton;
    const NodeRef cardButton = f_FoundCardButton(step->m_Card);
    const NodeRef handParent = cardButton->find(step->m_HandParent);
    if (f_IsNearRightEdge(*cardButton)) {
        f_Private_SetHandUI(handParent, {step->m_HandFromLeftX, step->m_HandFromLeftY, 0}, k_PopupHandFromLeft);
    } else {
        f_Private_SetHandUI(handParent, {step->m_HandX, step->m_HandY, 0}, k_PopupHand);
    }
    return true;
}

bool cTutorialController::f_Private_FoundCard_Finish(const Node& button) {
    const FOUND_CARD_STEP* step = f_FoundCardStep(m_CurrentTutorialStep);
    if (!step || m_SubStep != step->m_WaitsForButton || button.name() != step->m_Button) return false;
    if (button.find("../../..")->name() != step->m_Card._name()) return false;

    m_SubStep = NONE;
    f_Private_Step_Advance();
    return true;
}

}  // namespace duskwend

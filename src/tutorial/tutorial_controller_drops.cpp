// The guided drops. While the battle stands still, the hand goes from card to mark to card, one cue after the other.

#include <algorithm>

#include "battle/session/action_phase.h"
#include "battle/session/card_bar.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "shell/resource_controller.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

using SUB_STEP_TYPE = cTutorialController::SUB_STEP_TYPE;
using enum SUB_STEP_TYPE;
using enum CHAR_CARD_ID;

// The hand is a child of the step's template, so it is looked up under m_TutorialGO by this name
// each time a cue moves it.
constexpr std::string_view k_ClickHand = "tutorial_hand_click";

/// One thing that the player is asked to do: to drop the card on a mark or, without a mark, to select it.
struct CUE {
    int m_Step;
    SUB_STEP_TYPE m_SubStep;
    CARD_ID m_Card;
    // Decides which gate can answer the cue: f_Public_Check_ClickCard accepts only cues without a
    // mark, f_Private_SubStep_Drop only cues with one. It is also the name of the template that is
    // spawned as the mark.
    const char* m_Mark = nullptr;
};

/// In the order in which they are given.
constexpr CUE k_Cues[] = {
    {4, THA_2_BIG_CROOD_O_BATTLE_1_DOI_CLICK_BIG_CROOD_CARD, C001_BIG_CROOD},
    {4, THA_2_BIG_CROOD_O_BATTLE_1_DOI_THA_BIG_CROOD_1, C001_BIG_CROOD, "trigger_tutorial_step4_1"},
    {4, THA_2_BIG_CROOD_O_BATTLE_1_DOI_THA_BIG_CROOD_2, C001_BIG_CROOD, "trigger_tutorial_step4_2"},

    // Big Crood is still selected: no gate in between lets it be put back.
    {6, THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_THA_BIG_CROOD_1, C001_BIG_CROOD, "trigger_tutorial_step6_1"},
    {6, THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_THA_BIG_CROOD_2, C001_BIG_CROOD, "trigger_tutorial_step6_2"},
    {6, THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_CLICK_MONKEY_CARD, C002_MONKEY},
    {6, THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_THA_MONKEY_1, C002_MONKEY, "trigger_tutorial_step6_3"},
    {6, THA_2_BIG_CROOD_2_MONKEY_O_BATTLE1_DOI_THA_MONKEY_2, C002_MONKEY, "trigger_tutorial_step6_4"},

    {7, THA_1_BIG_CROOD_O_BATTLE1_TO_LURE_DOI_CLICK_BIG_CROOD_CARD, C001_BIG_CROOD},
    {7, THA_1_BIG_CROOD_O_BATTLE1_TO_LURE_DOI_THA_BIG_CROOD_1, C001_BIG_CROOD, "trigger_tutorial_step7_1"},
    {7, THA_1_BIG_CROOD_O_BATTLE1_TO_LURE_DOI_THA_BIG_CROOD_2, C001_BIG_CROOD, "trigger_tutorial_step7_2"},

    {22, THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_CLICK_BIG_CROOD_CARD, C001_BIG_CROOD},
    {22, THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_THA_BIG_CROOD_1, C001_BIG_CROOD, "trigger_tutorial_step23_1"},
    {22, THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_THA_BIG_CROOD_2, C001_BIG_CROOD, "trigger_tutorial_step23_2"},
    {22, THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_CLICK_CHUNRIDER_CARD, C004_CHUN_RIDER},
    {22, THA_2_BIG_CROOD_1_CHUNRIDER_O_BATTLE2_DOI_THA_CHUNRIDER, C004_CHUN_RIDER, "trigger_tutorial_step23_3"},

    {24, THA_SPELL_O_BATTLE2_DOI_CLICK_SPELL_CARD, SPELL_CARD_ID::S001_STONE_RAIN},
    {24, THA_SPELL_O_BATTLE2_DOI_THA_SPELL_CARD, SPELL_CARD_ID::S001_STONE_RAIN, "trigger_tutorial_step25_1"},

    {36, THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_CLICK_GOLEM_CARD, C003_GOLEM},
    {36, THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_THA_GOLEM, C003_GOLEM, "trigger_tutorial_step37_1"},
    {36, THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_CLICK_CHUNRIDER_CARD, C004_CHUN_RIDER},
    {36, THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_THA_CHUNRIDER1, C004_CHUN_RIDER, "trigger_tutorial_step37_2"},
    {36, THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_THA_CHUNRIDER2, C004_CHUN_RIDER, "trigger_tutorial_step37_3"},
};

/// What follows a step's last drop.
struct ENDING {
    int m_Step;
    // NONE matches no cue, so both gates refuse every card until the step changes. The free-play
    // value opens both gates instead.
    SUB_STEP_TYPE m_SubStep;
    /// The volume on the trader's path that shows the next step.
    const char* m_Trigger;
};

// Each step in k_Cues needs a row here, because f_Private_SubStep_Drop dereferences the result of
// its search without a check.
constexpr ENDING k_Endings[] = {
    {4, NONE, "trigger_tutorial_step4_3"},
    {6, NONE, "trigger_tutorial_step6_5"},
    {7, NONE, "trigger_tutorial_step7_3"},
    {22, NONE, "trigger_tutorial_step23_4"},
    {24, THA_SPELL_O_BATTLE2_THA_TU_DO, "trigger_tutorial_step25_2"},
    {36, THA_SPELL_O_BATTLE2_THA_TU_DO, nullptr},
};

// Both step and sub-step have to match, so a sub-step left over from another step finds nothing.
// Null means that no card is being asked for.
const CUE* f_CueOf(int step, SUB_STEP_TYPE subStep) {
    const auto found =
        std::ranges::find_if(k_Cues, [&](const CUE& cue) { return cue.m_Step == step && cue.m_SubStep == subStep; });
    return found == std::end(k_Cues) ? nullptr : found;
}

/// Null after the last cue of its step.
const CUE* f_CueAfter(const CUE* cue) {
    // Relies on the rows of a step standing together in k_Cues. After the second drop of step 4
    // the next row belongs to step 6, so the result is null and the step's ending follows. The end
    // of the table is tested before the row is read.
    const CUE* next = cue + 1;
    return next != std::end(k_Cues) && next->m_Step == cue->m_Step ? next : nullptr;
}

// Step 25 is free whatever its sub-step. Step 8 becomes free once its attack button has been
// tapped, and steps 24 and 36 once their last guided drop has been accepted.
bool f_IsFreePlay(int step, SUB_STEP_TYPE subStep) {
    return step == 25 || (step == 8 && subStep == STEP08_BATTLE1_TAP_ATTACK_BUTTON_THA_TU_DO) ||
           ((step == 24 || step == 36) && subStep == THA_SPELL_O_BATTLE2_THA_TU_DO);
}

}  // namespace

// Selecting the right card moves on to its drop. At step 4, a tap on Big Crood enters the first
// drop and spawns its mark; a second tap then meets a cue with a mark and is refused.
bool cTutorialController::f_Public_Check_ClickCard(CARD_ID cardID) {
    const int step = f_Private_StepNumber();
    if (!f_Private_IsGuiding() || f_IsFreePlay(step, m_SubStep)) return true;

    const CUE* cue = f_CueOf(step, m_SubStep);
    if (!cue || cue->m_Mark) return false;
    // Before the Golem any card may be picked up, though none of them can be dropped.
    if (cardID != cue->m_Card) return m_SubStep == THA_1_GOLEM_1_CHUNRIDER_O_BATTLE3_DOI_CLICK_GOLEM_CARD;
    // The next cue can be dereferenced because every select cue in k_Cues is followed by a drop in
    // the same step. A select cue as the last row of its step would break this.
    f_Private_SubStep_Enter(f_CueAfter(cue)->m_SubStep);
    return true;
}

bool cTutorialController::f_Public_Check_DropCard(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition) {
    outPosition = spawnPosition;
    const int step = f_Private_StepNumber();
    switch (step) {
        case 4: return f_Private_SubStep_Tha2BigCrood(cardID, spawnPosition, outPosition);
        case 6: return f_Private_SubStep_Tha2BigCrood2Monkey(cardID, spawnPosition, outPosition);
        case 7: return f_Private_SubStep_Tha1BigCrood2Lure(cardID, spawnPosition, outPosition);
        case 22: return f_Private_SubStep_Tha2BigCrood1Chunrider(cardID, spawnPosition, outPosition);
        case 24: return f_Private_SubStep_ThaSpell(cardID, spawnPosition, outPosition);
        case 36: return f_Private_SubStep_Tha1Golem1Chunrider(cardID, spawnPosition, outPosition);
        // Steps without cues land here. During the guidance they refuse each drop except in free
        // play, which here means step 8 after its button and step 25; after the guidance every
        // drop passes at the place where it was let go.
        default: return !f_Private_IsGuiding() || f_IsFreePlay(step, m_SubStep);
    }
}

bool cTutorialController::f_Private_SubStep_Tha2BigCrood(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition) {
    return f_Private_SubStep_Drop(4, cardID, spawnPosition, outPosition);
}

bool cTutorialController::f_Private_SubStep_Tha2BigCrood2Monkey(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition) {
    return f_Private_SubStep_Drop(6, cardID, spawnPosition, outPosition);
}

bool cTutorialController::f_Private_SubStep_Tha1BigCrood2Lure(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition) {
    return f_Private_SubStep_Drop(7, cardID, spawnPosition, outPosition);
}

bool cTutorialController::f_Private_SubStep_Tha2BigCrood1Chunrider(CARD_ID cardID, Vec3 spawnPosition,
                                                                   Vec3& outPosition) {
    return f_Private_SubStep_Drop(22, cardID, spawnPosition, outPosition);
}

bool cTutorialController::f_Private_SubStep_ThaSpell(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition) {
    return f_Private_SubStep_Drop(24, cardID, spawnPosition, outPosition);
}

bool cTutorialController::f_Private_SubStep_Tha1Golem1Chunrider(CARD_ID cardID, Vec3 spawnPosition, Vec3& outPosition) {
    return f_Private_SubStep_Drop(36, cardID, spawnPosition, outPosition);
}

/// An accepted drop moves the cues on whether or not the player can then pay for it.
bool cTutorialController::f_Private_SubStep_Drop(int stepNumber, CARD_ID cardID, Vec3 spawnPosition,
                                                 Vec3& outPosition) {
    outPosition = spawnPosition;
    if (stepNumber != f_Private_StepNumber()) return false;
    // Has to come before the search for a cue: the free-play sub-step has no row in k_Cues and
    // would be refused below.
    if (f_IsFreePlay(stepNumber, m_SubStep)) return true;
    const CUE* cue = f_CueOf(stepNumber, m_SubStep);
    // A refused drop changes neither the sub-step nor the mark, so the player can try the same cue
    // again.
    if (!cue || !cue->m_Mark || cardID != cue->m_Card) return false;

    // The position is read before the mark is destroyed, and both happen before the next cue is
    // entered, since that may put a new mark into m_SubStepGO.
    outPosition = m_SubStepGO->position();
    m_SubStepGO->destroy();
    if (const CUE* next = f_CueAfter(cue)) {
        f_Private_SubStep_Enter(next->m_SubStep);
        return true;
    }

    const ENDING& ending = *std::ranges::find(k_Endings, stepNumber, &ENDING::m_Step);
    // The step number stays as it is. After step 4 the sub-step is NONE, so cards are refused
    // while the battle runs on towards the volume spawned below.
    m_SubStep = ending.m_SubStep;
    f_Private_HoldBattle(false);
    f_Private_Step_RemoveObject();
    if (ending.m_Trigger) cResourceController::Instance()->f_Instantiate(ending.m_Trigger);
    return true;
}

// Does nothing for a step without cues. For the others m_TutorialGO must already hold the step's
// template, as the hand is taken from it.
void cTutorialController::f_Private_SubStep_Begin(TUTORIAL_STEPS stepIndex) {
    const auto first = std::ranges::find(k_Cues, f_StepNumber(stepIndex), &CUE::m_Step);
    if (first == std::end(k_Cues)) return;
    m_TutorialGO->find(k_ClickHand)->setActive(true);
    f_Private_SubStep_Enter(first->m_SubStep);
}

void cTutorialController::f_Private_SubStep_Enter(SUB_STEP_TYPE subStep) {
    m_SubStep = subStep;
    // Searching by sub-step alone is enough because each one appears in a single row. Only
    // sub-steps with a row may be passed in; NONE or a free-play value would dereference the end
    // of the table.
    const CUE& cue = *std::ranges::find(k_Cues, subStep, &CUE::m_SubStep);
    if (cue.m_Mark) return f_Private_SpawnClickCollider(cue.m_Mark);
    if (subStep == THA_2_BIG_CROOD_O_BATTLE_1_DOI_CLICK_BIG_CROOD_CARD) return;  // Its template has placed the hand.
    const NodeRef card = f_Private_FindCardName(cue.m_Card.m_CardType, cue.m_Card._name());
    m_TutorialGO->find(k_ClickHand)->setPosition(card->find("card")->position());
}

void cTutorialController::f_Private_SpawnClickCollider(std::string_view triggerName) {
    m_SubStepGO = cResourceController::Instance()->f_Instantiate(triggerName);
    const NodeRef hand = m_TutorialGO->find(k_ClickHand);
    // The mark stands in the battle's 3D space and the hand is placed in screen coordinates, so
    // the position goes through the camera first.
    hand->setPosition(Vec3(f_Private_Convert_3DPositionTo2DPosition(m_SubStepGO->position()), 0));
    hand->get<platform::Animator>()->play("clip");
}

// Gives an empty reference when the name belongs to a card of another type than the one asked for.
NodeRef cTutorialController::f_Private_FindCardName(CARD_TYPE cardType, std::string_view name) {
    const CARD_ID cardID(name);
    return cardID.m_CardType == cardType ? f_CardBar_FindCard(GS_ActionPhase::Instance()->m_GUIGO, cardID) : NodeRef();
}

Vec2 cTutorialController::f_Private_Convert_3DPositionTo2DPosition(Vec3 position3D) {
    // The camera is looked up on first use and kept, and looked up again whenever the handle tests
    // as empty.
    if (!m_MainCamera) m_MainCamera = world().find("camera")->get<platform::Camera>();
    return Vec2(m_MainCamera->worldToScreen(position3D));
}

}  // namespace duskwend

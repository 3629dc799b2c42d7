// Progress: the battles won, the save, and where to carry on after a restart.
//
// A step to resume at is always the one *before* what the player gets to see, since the menu opens with the next.

#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "platform/assets/assets.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

using enum TUTORIAL_STEPS;
using enum USER_SLOT_STATE;

/// For each guided battle, the step before the one whose button starts it.
constexpr std::array k_StepBeforeBattle{1, 19, 33};
constexpr std::array k_LastStepOfBattle{8, 25, 36};

/// The guided eggs go to the first slot.
USER_SLOT_STATE f_EggState() {
    return cDataManager::Instance()->m_UserSlotDataManager.f_Public_GetAllEggs().front().m_SlotState;
}

bool f_HasEgg() {
    return f_EggState() != S1_NO_EGG;
}

bool f_HasStartedEgg() {
    return f_EggState() == S3_EGG_IS_HATCHING || f_EggState() == S4_EGG_IS_WAITING_TO_OPEN;
}

bool f_HasUpgradedBigCrood() {
    const cCardTotalDataManager& owned = cDataManager::Instance()->m_CardManager.m_UserCards;
    return owned.f_Public_GetCardQuantityData(CHAR_CARD_ID::C001_BIG_CROOD).m_Level != 0;
}

bool f_IsInDeck(CARD_ID cardID) {
    return cDataManager::Instance()->m_CardManager.f_Public_SelectedCards_CheckExist(cardID);
}

int f_ResumeStep(int saved) {
    if (saved < 1 || saved > 38) return saved;
    if (saved <= 7) return 1;
    if (saved == 8) return f_HasEgg() ? 10 : 1;
    if (saved <= 12) return 10;
    if (saved == 13) return f_HasStartedEgg() ? 12 : 14;
    if (saved <= 15) return 14;
    if (saved == 16) return f_HasUpgradedBigCrood() ? 16 : 14;
    if (saved <= 18) return saved - 1;
    if (saved <= 24) return 19;
    if (saved == 25) return f_HasEgg() ? 27 : 19;
    if (saved <= 29) return 27;
    if (saved == 30) return f_HasStartedEgg() ? 29 : 31;
    if (saved <= 32) return 31;
    if (saved <= 35) return 33;
    if (saved == 36) return f_HasEgg() ? 37 : 33;
    return 37;
}

struct STEP_RANGE {
    int m_First;
    int m_Last;
};

/// The steps that the account's wins, egg and cards allow. At any other the hand would ask for what cannot be done,
/// such as to hatch an egg that is gone.
STEP_RANGE f_StepsThatFitAccount(int wins) {
    if (wins == 0) return {0, 8};
    if (wins == 1) {
        if (f_HasEgg()) return f_HasStartedEgg() ? STEP_RANGE{12, 13} : STEP_RANGE{8, 12};
        if (!f_HasUpgradedBigCrood()) return {14, 25};
        if (!f_IsInDeck(CHAR_CARD_ID::C004_CHUN_RIDER)) return {16, 25};
        return {f_IsInDeck(SPELL_CARD_ID::S001_STONE_RAIN) ? 19 : 17, 25};
    }
    if (f_HasEgg()) return f_HasStartedEgg() ? STEP_RANGE{29, 30} : STEP_RANGE{25, 29};
    return {f_IsInDeck(CHAR_CARD_ID::C003_GOLEM) ? 33 : 31, 36};
}

}  // namespace

void cTutorialController::f_Public_SetTutorial() {
    // Whoever plays on before taking the final egg meets the last opponent again.
    const Json battles = world().assets().readJson(m_TutorialAsset);
    const Json& battle = battles[std::min(m_CurrentReplayID, m_MaxCampainMap - 1)];
    const auto side = static_cast<JOB_TYPE>(battle["JOB"].asInt());
    m_TraderPathFrom = battle["FROM"].asInt();

    cDataManager& data = *cDataManager::Instance();
    if (f_Private_IsGuiding()) data.set_jobType(side);
    data.m_BotData.f_Public_SetRecordData(side, battle["MID"].asInt(), battle["DATA"].asString());
}

void cTutorialController::f_Public_WinTutorial() {
    m_CurrentReplayID = std::min(m_CurrentReplayID + 1, m_MaxCampainMap);
}

void cTutorialController::f_Public_LoseTutorial() {
    if (m_CurrentReplayID < k_GuidedBattles) m_CurrentTutorialStep = f_Step(k_StepBeforeBattle[m_CurrentReplayID]);
}

bool cTutorialController::f_Public_CanCarryOnInMenu() const {
    const auto isAtOneOf = [this](const auto& steps) { return std::ranges::count(steps, f_Private_StepNumber()) > 0; };
    return !f_Private_IsGuiding() || isAtOneOf(k_StepBeforeBattle) || (isAtOneOf(k_LastStepOfBattle) && f_HasEgg());
}

void cTutorialController::f_Public_TakeEgg() {
    m_IsDoneTakeEgg = true;
    m_CurrentTutorialStep = DONE_ALL;
}

void cTutorialController::f_Public_FinishedTutorial(bool isAlreadyTakeEgg) {
    m_IsDoneTakeEgg = isAlreadyTakeEgg;
    m_CurrentTutorialStep = DONE_SECOND_STEP_BUT_NOT_TAKE_EGG;
    m_CurrentReplayID = m_MaxCampainMap;
}

void cTutorialController::f_Public_NotFinishedTutorialAtCampaignLevel(int campaignLevel) {
    m_IsDoneTakeEgg = false;
    m_CurrentReplayID = std::clamp(campaignLevel, 0, m_MaxCampainMap);

    if (campaignLevel != m_CurrentReplayID) {
        m_CurrentTutorialStep = DONE_ALL;
    } else if (campaignLevel == m_MaxCampainMap) {
        m_CurrentTutorialStep = DONE_SECOND_STEP_BUT_NOT_TAKE_EGG;
    } else if (campaignLevel >= k_GuidedBattles) {
        m_CurrentTutorialStep = DONE_FIRST_STEP;
    } else {
        // The local step stands, unless the save was lost or has missed an answer of the master server.
        const auto [first, last] = f_StepsThatFitAccount(campaignLevel);
        if (f_Private_StepNumber() < first || f_Private_StepNumber() > last) m_CurrentTutorialStep = f_Step(first);
    }
}

std::string cTutorialController::f_Public_GetSavingString() const {
    const TUTORIAL_STEPS step = m_IsDoneTakeEgg ? DONE_ALL : m_CurrentTutorialStep;
    return fmt::format(R"({{"STEP":{},"CRRID":{}}})", f_StepNumber(step), m_CurrentReplayID);
}

void cTutorialController::f_Public_SetSavedString(const Json& node) {
    const int saved = node["STEP"].asInt();
    if (saved >= f_StepNumber(DONE_ALL)) return f_Public_FinishedTutorial(true);
    m_CurrentTutorialStep = f_Step(f_ResumeStep(saved));
    m_CurrentReplayID = std::clamp(node["CRRID"].asInt(), 0, m_MaxCampainMap);
}

}  // namespace duskwend

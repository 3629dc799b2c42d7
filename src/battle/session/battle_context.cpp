/*
 * Answers the battle code's recurring questions by going to the data hub on each call; nothing is
 * cached here, so a change of mode, side or deck shows at once. The mode tests build on one
 * another: online is part of ranked, and ranked is part of rewarded, which adds the tutorial. The
 * deck functions return references into the hub, so changes made through them are lasting.
 */
#include "battle/session/battle_context.h"

#include "data/data_manager.h"
#include "shell/resource_controller.h"
#include "shell/sound_controller.h"

namespace duskwend {

JOB_TYPE f_Battle_PlayerSide() {
    return cDataManager::Instance()->_jobType();
}

bool f_Battle_IsPlayerAttacker() {
    return f_Battle_PlayerSide() == JOB_TYPE::ATTACKER;
}

PLAY_IN_MODE f_Battle_Mode() {
    return cDataManager::Instance()->_playingMode();
}

bool f_Battle_IsOnline() {
    return f_Battle_Mode() == PLAY_IN_MODE::BATTLE_ON_GAME_SERVER;
}

bool f_Battle_IsTutorial() {
    return f_Battle_Mode() == PLAY_IN_MODE::TUTORIAL;
}

bool f_Battle_IsRanked() {
    return f_Battle_IsOnline() || f_Battle_Mode() == PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT;
}

bool f_Battle_IsRewarded() {
    return f_Battle_IsRanked() || f_Battle_IsTutorial();
}

const CARD_PROPERTIES_INFO& f_Battle_Card(CARD_ID cardID) {
    return cDataManager::Instance()->m_CardManager.f_Public_Common_GetCardPropertiesInfo(cardID);
}

cCardTotalDataManager& f_Battle_Deck() {
    return cDataManager::Instance()->m_CardManager.m_PlayingCards;
}

// Any side other than ATTACKER gets the trade deck.
cCardTotalDataManager& f_Battle_RoomDeck(JOB_TYPE jobType) {
    cCardManager& cards = cDataManager::Instance()->m_CardManager;
    return jobType == JOB_TYPE::ATTACKER ? cards.m_ThiefPlayingCards : cards.m_TradePlayingCards;
}

void f_Battle_SetTraderLevel(int level) {
    const Handle<cDataManager> data = cDataManager::Instance();
    // The upper limit is applied first and the floor of 0 last, so the result is never negative,
    // even if the highest level were. std::clamp would not allow limits in that order.
    data->set_traderUserLevel(std::max(std::min(level, data->m_UserAccountManager._highestLevel()), 0));
}

std::string f_Battle_RankIcon(int rankPoints) {
    // Ranks count from 0 and sprites from 1, so rank 0 shows icon_rank1.
    return fmt::format("icon_rank{}", cDataManager::Instance()->m_RankManager.f_Public_CheckRank(rankPoints) + 1);
}

std::string f_Battle_LevelIcon(int level) {
    constexpr int k_LevelIcons = 15;
    // Level 0 gives icon_number_1, level 20 is held at 14 and gives icon_number_15, and level -3
    // gives icon_number_1.
    return fmt::format("icon_number_{}", std::clamp(level, 0, k_LevelIcons - 1) + 1);
}

NodeRef f_Battle_CreateDropZone(JOB_TYPE jobType) {
    const NodeRef zone = cResourceController::Instance()->f_Instantiate(
        jobType == JOB_TYPE::ATTACKER ? "decal_dummy_thief" : "decal_dummy_trader");
    zone->setActive(false);
    return zone;
}

void f_Battle_PlaySound(const std::string& soundName) {
    cSoundController::Instance()->f_Public_PlaySound(soundName, true, false);
}

}  // namespace duskwend

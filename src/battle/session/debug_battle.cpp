#include "battle/session/debug_battle.h"

#include <array>

#include "battle/session/battle_context.h"
#include "data/data_manager.h"
#include "shell/main.h"

namespace duskwend {
namespace {

using enum CHAR_CARD_ID;

/// A brawler, a thrower, a giant, a flyer and a group; a spell that hurts and one that helps.
constexpr std::array<CARD_ID, 7> k_DebugDeck{
    C001_BIG_CROOD,          C002_MONKEY, C003_GOLEM, C006_DODO, C014_KONDRILL, SPELL_CARD_ID::S001_STONE_RAIN,
    SPELL_CARD_ID::S003_HEAL};

}  // namespace

void f_StartDebugBattle(int mapID) {
    const Handle<cDataManager> data = cDataManager::Instance();
    data->set_playingMode(PLAY_IN_MODE::DEBUG_ON_CLIENT);
    data->set_jobType(JOB_TYPE::PROTECTOR);
    data->m_CardManager.f_Public_Common_ResetPlayingCards();
    for (const CARD_ID cardID : k_DebugDeck) f_Battle_Deck().f_Public_AddCard(cardID, 1, 0);
    cMain::Instance()->f_Public_ChangeToActionPhase(mapID);
}

}  // namespace duskwend

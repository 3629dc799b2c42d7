// What a client does with the room's calls.

#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/units/character_controller.h"
#include "data/data_manager.h"
#include "data/outside_numbers.h"
#include "net/master/expire_controller.h"
#include "shell/log.h"
#include "shell/main.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using platform::net::BadMessage;

// The screen can exist before its trade paths do, so an empty path list also counts as no battle.
// Throwing rejects the message before any of the caller's work is done.
GS_ActionPhase& f_LoadedBattle() {
    const Handle<GS_ActionPhase> battle = GS_ActionPhase::Instance();
    if (!battle || battle->m_TradePathManager.m_TradePathList.empty()) throw BadMessage("there is no battle");
    return *battle;
}

}  // namespace

void cPlayer::Rpc_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType) {
    if (isLocalPlayer()) f_LoadedBattle().f_Public_ServerRequest_Chat(chatID, jobType);
}

void cPlayer::Rpc_StartGame() {
    if (isLocalPlayer()) f_LoadedBattle().f_Public_ServerRequest_StartGame();
}

// Here the call counts on the opponent's object, not the local one. On A's client, the call on A's
// object is ignored and the one on B's fills A's m_EnemyPlayerData.
void cPlayer::Rpc_SetPlayerData(const PLAYER_DATA& playerData) {
    const Handle<cPlayer> own = cNetworkGameServerController::Instance()->_currentClientPlayer();
    if (own && !isLocalPlayer()) own->m_EnemyPlayerData = playerData;
}

// Needs no local check: the message carries the level itself, not an increase, so a second arrival
// passes the same value.
void cPlayer::Rpc_TraderLevel(int traderLevel) {
    f_Battle_SetTraderLevel(traderLevel);
}

// A null reference is passed over quietly, while an object that is no troop is rejected as a bad
// message.
void cPlayer::Rpc_DestroyCharacter(NodeRef charGO) {
    if (!isLocalPlayer() || !charGO) return;
    cCharacterController* troop = charGO->tryGet<cCharacterController>();
    if (!troop) throw BadMessage("it names no troop");
    troop->f_Public_ServerRequest_DestroyCharacter();
}

void cPlayer::Rpc_EndGame(JOB_TYPE winnerJobType, int chestID, const std::string& chestAlias, int duration, int slot,
                          int winnerRankPoint, int winnerScore, int loserRankPoint, int loserScore) {
    if (!isLocalPlayer()) return;
    GS_ActionPhase& battle = f_LoadedBattle();
    // Checked before anything is stored, because below any winner other than the player's own side
    // would count as a loss.
    if (winnerJobType != JOB_TYPE::PROTECTOR && winnerJobType != JOB_TYPE::ATTACKER) {
        throw BadMessage("it names no side");
    }
    cLog::Instance()->f_Debug(fmt::format(
        "Rpc_EndGame {{winnerJobType = {}}},{{chestID = {}}},{{chestAlias = {}}},{{duration = {}}},{{slot = {}}},"
        "{{winnerRankPoint = {}}},{{winnerScore = {}}},{{loserRankPoint = {}}},{{loserScore = {}}}",
        winnerJobType == JOB_TYPE::ATTACKER ? "ATTACKER" : "PROTECTOR", chestID, chestAlias, duration, slot,
        winnerRankPoint, winnerScore, loserRankPoint, loserScore));

    cDataManager& data = *cDataManager::Instance();
    // With an attacker as winner, the attacking client takes `winnerRankPoint` and the protecting
    // one `loserRankPoint`.
    const bool hasWon = winnerJobType == data._jobType();
    data.set_totalRankPoints(f_Bounded(hasWon ? winnerRankPoint : loserRankPoint));
    // Zero is a valid chest. The insertion is tried only for a winner with a chest, and the
    // notification is added only if the insertion succeeds.
    if (hasWon && chestID >= 0 &&
        data.m_UserSlotDataManager.f_Public_InsertNewSlot(chestID, chestAlias, f_Bounded(duration),
                                                          data._currentMapIndex(), slot)) {
        // Slots count from 1 in the message and from 0 here, so slot 3 becomes 2.
        data.m_NotificationManager.f_Public_Slot_AddNewEggSlot(slot - 1);
    }
    battle.f_Public_WinLose_ServerRequestWinLose(winnerJobType, chestID, f_Bounded(winnerScore), loserScore);
}

void cPlayer::Rpc_PlayWithBot(const std::string& botData, const std::string& botKey) {
    if (!isLocalPlayer()) return;
    if (!GS_MainMenu::Instance()) throw BadMessage("the search is over");
    cMain& main = *cMain::Instance();
    if (botData == k_NoBot || botKey == k_NoBot) {
        // The player may have cancelled meanwhile; the search is reported as fruitless only if it
        // is still going on.
        if (main.m_CurrentGS == GAME_STATE::MAIN_MENU && GS_MainMenu::Instance()->_isSearching()) {
            cNetworkExpireController::Instance()->f_Public_Searching_NoBot();
        }
        return;
    }

    cLog::Instance()->f_Debug(fmt::format("Rpc_PlayWithBot {{botData = {}}}", botData));
    main.f_Public_LogEvent_AllCards(LOG_CARD_TYPE::PICK);
    cDataManager& data = *cDataManager::Instance();
    // The bot plays the side the player does not: an attacker gets a protecting bot.
    data.m_BotData.f_Public_SetRecordData(f_OtherSide(data._jobType()), 0, botData);
    // Has to come before the next lines: it leaves the room and resets the playing cards and the
    // mode, which would otherwise wipe out what they set.
    f_Public_CancelSearch();
    data.m_CardManager.f_Public_Common_CreatePlayingCards();
    data.set_playingMode(PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT);
    data.set_botKey(botKey);
    // Comes last, once the bot's record and key, the deck and the mode are all in place for the
    // battle.
    main.f_Public_ChangeToActionPhase(data._currentMapIndex());
}

}  // namespace duskwend

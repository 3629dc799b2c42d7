// The end of a battle. Who decides depends on the mode: online the room, against a bot or the trainer the master
// server's answer to the reward request, and in a debug battle or a replay this screen alone.

#include "battle/net/player.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/trader_controller.h"
#include "data/data_manager.h"
#include "net/master/expire_controller.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "shell/convertor.h"
#include "shell/log.h"
#include "shell/main.h"
#include "shell/resource_controller.h"
#include "shell/sound_controller.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using TRADER_STATE = GS_ActionPhase::TRADER_STATE;

/// The winner had no free slot for an egg. Lower ids mean that the reward could not be had at all.
constexpr int k_NoEgg = -1;
/// A result comes a moment after the battle's end as a rule; only one that is held up is announced.
constexpr float k_SecondsUntilResultNotice = 1.5f;
// The name under which the notice routine is started, looked up and cancelled. All three must use
// the same one, or a second notice could start or a finished battle could not call it off.
constexpr const char* k_ResultNotice = "f_Coroutine_ShowResultOnItsWay";

// Turns the player's own outcome into the winning side: a protector who loses yields ATTACKER.
JOB_TYPE f_WinnerOf(bool isWin) {
    return isWin ? f_Battle_PlayerSide() : f_OtherSide(f_Battle_PlayerSide());
}

// True while neither the result nor the end of the fall has come. Whichever of the two arrives
// first finds this true and leaves a state for the other to pick up.
bool f_AwaitsResultAndFall(TRADER_STATE state) {
    return state == TRADER_STATE::LIVE || state == TRADER_STATE::PLAYING_DEAD_ANIMATION;
}

// The total is taken to include the gain already, so the old rank is found by subtracting it. With
// a total of 105 and a gain of 10, the ranks at 105 and 95 are compared. The flag is only ever set
// here, not cleared.
void f_NoteRankUp(int gainedPoints) {
    const Handle<cDataManager> data = cDataManager::Instance();
    const auto rankOf = [&](int points) { return data->m_RankManager.f_Public_CheckRank(points); };
    if (rankOf(data->_totalRankPoints()) > rankOf(data->_totalRankPoints() - gainedPoints)) data->set_isRankUp(true);
}

// Tells the watchdog that the reward request has been answered. Each mode has its own request
// type, and modes without such a request leave the watchdog alone.
void f_StopWatchingRewardRequest() {
    using enum REQUEST_PACKAGE_TYPE;
    const Handle<cNetworkExpireController> watchdog = cNetworkExpireController::Instance();
    if (!watchdog) return;
    if (f_Battle_IsTutorial()) {
        watchdog->f_Public_Request_Done_Success(HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_TUTORIAL);
    } else if (f_Battle_Mode() == PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT) {
        watchdog->f_Public_Request_Done_Success(HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_WITH_BOT);
    }
}

}  // namespace

// The result is asked for while the fall is still playing, so the answer may come before or after
// the animation ends. The trader states settle that order. The attacker has won, so the player
// wins exactly when attacking.
void GS_ActionPhase::f_Public_WinLose_CheckWinLoseWhenTraderDead_BeforeDeadAnimation() {
    m_TraderState = TRADER_STATE::PLAYING_DEAD_ANIMATION;
    m_IsRoom ? f_Private_Room_End(JOB_TYPE::ATTACKER) : f_Private_RequestReward(f_Battle_IsPlayerAttacker());
}

// The fall's half of the meeting between animation and result. If the result is already in, the
// state is GOT_WIN_LOSE_DATA and the panel opens now. If not, NO_WIN_LOSE_DATA is left behind and
// f_Public_WinLose_ServerRequestWinLose opens it later. Battles without a reward wait for nothing.
void GS_ActionPhase::f_Public_WinLose_CheckWinLoseWhenTraderDead_AfterDeadAnimation() {
    world().clock().setScale(0);
    if (f_Battle_IsRewarded()) {
        if (f_AwaitsResultAndFall(m_TraderState)) {
            m_TraderState = TRADER_STATE::DONE_PLAYING_DEAD_ANIMATION_NO_WIN_LOSE_DATA;
            f_Private_AwaitRoomResult();
            return;
        }
        m_TraderState = TRADER_STATE::DONE_PLAYING_DEAD_ANIMATION_DONE_DIALOG_WIN_LOSE;
    }
    f_Private_ShowResult(JOB_TYPE::ATTACKER);
}

// The protector has won. A room ends the battle itself and an online client waits for it. A
// tutorial player who attacked has lost and sees that at once, without a request. Against a bot
// the request is sent for a loss too, with isWin false.
void GS_ActionPhase::f_Public_WinLose_TraderGoToEndPoint() {
    if (m_IsRoom) {
        f_Private_Room_End(JOB_TYPE::PROTECTOR);
    } else if (f_Battle_IsOnline()) {
        f_Private_AwaitRoomResult();
    } else if (!f_Battle_IsRewarded() || (f_Battle_IsTutorial() && f_Battle_IsPlayerAttacker())) {
        f_Private_ShowResult(JOB_TYPE::PROTECTOR);
    } else {
        f_Private_RequestReward(!f_Battle_IsPlayerAttacker());
    }
}

/// Online it is the room that asks.
void GS_ActionPhase::f_Private_RequestReward(bool isWin) {
    if (f_Battle_Mode() == PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT) {
        f_Private_ProcessRequestChestWhenPlayingWithBot(isWin);
    } else if (f_Battle_IsTutorial()) {
        cNetworkMasterServerRequestPackageHandler::Instance()
            ->f_Public_ClientRequest_RequestChestRewardWhenPlayingTutorial(isWin);
    }
}

// The quest string is built for the player's side alone, while the achievement string also needs
// the winning side, which is derived from isWin.
void GS_ActionPhase::f_Private_ProcessRequestChestWhenPlayingWithBot(bool isWin) {
    const std::string aliasID = cNetworkMasterServerRequestConnector::Instance()->_aliasID();
    const JOB_TYPE side = f_Battle_PlayerSide();
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_RequestChestRewardWhenPlayingWithBot(
        cDataManager::Instance()->_botKey(), isWin, m_APCountingSupporter.f_Public_GetQuestStringOnlyOne(aliasID, side),
        m_APCountingSupporter.f_Public_GetAchievementStringOnlyOne(aliasID, f_WinnerOf(isWin), side));
}

void GS_ActionPhase::f_Public_WinLose_ServerRequestWinLose(JOB_TYPE winnerJobType, int chestID, int winnerScore,
                                                           int loserScore) {
    // A result that arrives after the battle has ended must not log, score or open anything again.
    if (m_DetailState == DETAIL_STATE::END_GAME) return;

    const bool isWin = winnerJobType == f_Battle_PlayerSide();
    cMain::Instance()->f_Public_LogEvent_Common(
        fmt::format("{}_JOB_TYPE_{}", isWin ? "WIN" : "LOSE", f_Battle_IsPlayerAttacker() ? "THIEF" : "TRADE"));
    // The winner's score is the player's own gain only when the player has won, so a loss never
    // reaches the rank check.
    if (isWin) f_NoteRankUp(winnerScore);
    m_WinnerChestID = chestID;
    m_WinnerScore = winnerScore;
    m_LoserScore = loserScore;
    f_StopWatchingRewardRequest();

    // The master server may disallow a protector's win, and a trader that has arrived will never fall.
    const bool hasArrived = !f_Battle_IsOnline() && m_TraderController && m_TraderController->_hasArrived();
    // An attacker's win waits for the trader's fall; a protector's win skips this block and is
    // shown at once. So is an attacker's win offline once the trader has arrived, since no fall
    // would come to release it.
    if (winnerJobType == JOB_TYPE::ATTACKER && !hasArrived) {
        if (f_AwaitsResultAndFall(m_TraderState)) {
            // The result came first. The state now fails the check below, so this returns and the
            // end of the fall opens the panel. If the fall came first, the state is already
            // NO_WIN_LOSE_DATA and the panel opens from here. A repeated result finds
            // GOT_WIN_LOSE_DATA and returns as well.
            m_TraderState = TRADER_STATE::DONE_PLAYING_DEAD_ANIMATION_GOT_WIN_LOSE_DATA;
        }
        if (m_TraderState != TRADER_STATE::DONE_PLAYING_DEAD_ANIMATION_NO_WIN_LOSE_DATA) return;
        m_TraderState = TRADER_STATE::DONE_PLAYING_DEAD_ANIMATION_DONE_DIALOG_WIN_LOSE;
    }
    f_Private_ShowResult(winnerJobType);
}

void GS_ActionPhase::f_Private_ShowResult(JOB_TYPE winnerJobType) {
    winnerJobType == f_Battle_PlayerSide() ? f_Public_WinLose_Win() : f_Public_WinLose_Lose();
}

/// Online the room decides, and it holds the result back until the master server has paid the winner, or until its
/// time is nearly up. Against a bot or the trainer, the watchdog of the reward request speaks instead.
void GS_ActionPhase::f_Private_AwaitRoomResult() {
    // A notice that is already waiting is left to run, so repeated calls neither restart its delay
    // nor show the dialog twice.
    if (!f_Battle_IsOnline() || isPending(k_ResultNotice)) return;
    startRoutine(f_Coroutine_ShowResultOnItsWay(), k_ResultNotice);
}

/// In real time: after the trader's fall the battle's clock stands still.
Routine GS_ActionPhase::f_Coroutine_ShowResultOnItsWay() {
    co_await waitUnscaled(k_SecondsUntilResultNotice);
    // The battle may have ended or the player may be gone by the time the wait is over, and then
    // the dialog would have nothing to announce.
    if (m_DetailState != DETAIL_STATE::END_GAME && f_Private_OwnPlayer()) {
        cDialogController::Instance()->f_Public_ShowDialog(DIALOG_TYPE::AP_WAITING_RESULT);
    }
}

void GS_ActionPhase::f_Public_WinLose_Win() {
    log::info("f_Public_Win");
    f_Private_EndBattle(true);
}

void GS_ActionPhase::f_Public_WinLose_Lose() {
    log::info("f_Public_Lose");
    f_Private_EndBattle(false);
}

// Both outcomes end here, whichever way they were decided.
void GS_ActionPhase::f_Private_EndBattle(bool isWin) {
    // Sets the end state and reads the old one in a single step, so a second call leaves at once
    // and the match is counted, saved and shown only once.
    if (std::exchange(m_DetailState, DETAIL_STATE::END_GAME) == DETAIL_STATE::END_GAME) return;
    world().clock().setScale(0);
    // The routine is cancelled before its dialog is removed, so that it cannot open the dialog
    // again over the result panel.
    cancel(k_ResultNotice);
    cDialogController::Instance()->f_Public_RemoveDialog(DIALOG_TYPE::AP_WAITING_RESULT);

    if (f_Battle_IsTutorial()) {
        const Handle<cTutorialController> tutorial = cTutorialController::Instance();
        isWin ? tutorial->f_Public_WinTutorial() : tutorial->f_Public_LoseTutorial();
    }
    if (f_Battle_IsRanked()) f_Private_CountMatch(isWin);
    if (f_Battle_Mode() != PLAY_IN_MODE::REPLAY_ON_CLIENT) f_Private_SaveRecord(isWin);
    f_Private_LeaveGameServer();

    f_Private_UI_ShowResultPanel(isWin);
    // All sound is stopped first; the other way round, this would cut off the win or lose sound as
    // well.
    cSoundController::Instance()->f_Public_StopAllSoundAndMusic();
    f_Battle_PlaySound(isWin ? "act_win_bt" : "act_lose_bt");
}

// The win or loss is added before the total is read, so the milestones include the match just
// played. They are tested for equality, so going from 4 to 5 logs the first one and going from 5
// to 6 logs nothing.
void GS_ActionPhase::f_Private_CountMatch(bool isWin) {
    const Handle<cDataManager> data = cDataManager::Instance();
    cUserAccountManager& account = data->m_UserAccountManager;
    isWin ? account.f_Public_IncreaseWin() : account.f_Public_IncreaseLose();
    account.f_Public_SetCardUsed(isWin);
    if (isWin) data->m_RatingManager.f_Public_AddWin();

    const Handle<cMain> root = cMain::Instance();
    if (account._totalMatches() == 5) root->f_Public_LogEvent_Common("PASS_FIRST_5_MATCHES");
    if (account._totalMatches() == 10) root->f_Public_LogEvent_Common("PASS_FIRST_10_MATCHES");
    root->f_Public_LogEvent_AllCards(isWin ? LOG_CARD_TYPE::WIN : LOG_CARD_TYPE::LOSE);
}

void GS_ActionPhase::f_Private_SaveRecord(bool isWin) {
    const Handle<cDataManager> data = cDataManager::Instance();
    // The header has to be filled in before the string is taken, because the string is what gets
    // stored.
    m_RecordManager.f_Public_Encode_SetInfoHeader(data->_traderUserLevel(), _mapIndex());
    const std::string record = m_RecordManager.f_Public_Encode_GetStringData();
    // The record keeps the winning side, not whether this player won.
    data->m_ReplayData.f_Public_SetRecordData(f_WinnerOf(isWin), _mapIndex(), record);
    cLog::Instance()->f_Debug(fmt::format("Replay:\"{}\"", record));
    // Only offline battles write to local storage from here, and only if a record is held.
    if (!f_Battle_IsOnline() && data->m_ReplayData.m_HasRecord) data->f_Public_SaveDataToLocal();
}

void GS_ActionPhase::f_Private_LeaveGameServer() {
    if (!f_Battle_IsOnline()) return;
    // The player object may already be gone, and then there is nothing left to call off.
    if (const Handle<cPlayer> player = f_Private_OwnPlayer()) player->f_Public_CancelSearch();
}

void GS_ActionPhase::f_Private_UI_ShowResultPanel(bool isWin) {
    // Deselecting puts away the card's mark, the drop zone and the dragged picture. It runs while
    // the battle interface is still active.
    if (m_IsCardSelected) f_Private_Card_Deselect();
    m_GUIGO->setActive(false);

    const std::string_view outcome = isWin ? "win" : "lose";
    // The outcome word picks both the dialog and the node inside it: a win uses
    // "dialog_endgame_win" and "dummy_endgame_win/dummy_title". Renaming one in the resources
    // means renaming the other.
    const NodeRef panel = cResourceController::Instance()->f_Instantiate(fmt::format("dialog_endgame_{}", outcome));
    const NodeRef body = panel->find(fmt::format("dummy_endgame_{}/dummy_title", outcome));

    const Handle<cDataManager> data = cDataManager::Instance();
    if (!data->_userName().empty()) f_SetText(body, "title/txt_player_name", data->_userName());
    // A winner's 30 is shown as "+30". A loser's score is printed as it stands, so a minus sign
    // appears only if the number itself is negative.
    f_SetText(body, "title/txt_value", isWin ? fmt::format("+{}", m_WinnerScore) : std::to_string(m_LoserScore));
    f_SetText(body, "title/value_rank", data->_totalRankPoints());
    f_SetSprite(body, "title/avatar", f_Battle_RankIcon(data->_totalRankPoints()));
    if (isWin && f_Battle_IsRewarded()) f_Private_UI_ShowEgg(body->find("rewards"));
}

// Exactly one of the three nodes is shown: an id of 0 or more shows the egg, -1 the full slots and
// -2 or lower the taken reward.
void GS_ActionPhase::f_Private_UI_ShowEgg(NodeRef rewards) const {
    f_SetActive(rewards, "dummy_egg", m_WinnerChestID > k_NoEgg);
    f_SetActive(rewards, "dummy_full", m_WinnerChestID == k_NoEgg);
    f_SetActive(rewards, "dummy_taken", m_WinnerChestID < k_NoEgg);
    // Only real egg ids may go on to the conversions below.
    if (m_WinnerChestID <= k_NoEgg) return;
    f_SetSprite(rewards, "dummy_egg/egg", cConvertor::f_Convert_EggID_To_Prefabname(m_WinnerChestID));
    f_SetTextID(rewards, "dummy_egg/txt_name", cConvertor::f_Convert_EggID_To_LanguageID(m_WinnerChestID));
}

void GS_ActionPhase::f_Private_BackToMainMenu() {
    // This is asked, and the server left, before the playing mode is reset, because both depend on
    // which kind of battle was played.
    const bool needsLogin = f_Battle_IsTutorial() && !cTutorialController::Instance()->f_Public_CanCarryOnInMenu();
    f_Private_LeaveGameServer();
    const Handle<cDataManager> data = cDataManager::Instance();
    data->f_Public_ResetPlayingMode();
    data->m_CardManager.f_Public_Common_ResetPlayingCards();
    // A restart replaces the return to the menu, so the flag and the state change below are
    // skipped. The playing mode and cards have been reset by then in either case.
    if (needsLogin) return cMain::Instance()->f_Public_RestartGame();
    data->set_isBackMainMenuScreen(true);
    cMain::Instance()->f_Public_ChangeGameState(GAME_STATE::MAIN_MENU);
}

}  // namespace duskwend

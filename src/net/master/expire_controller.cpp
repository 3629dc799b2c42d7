/*
 * Drives two state machines with timers: one record for each watched request type, and a single
 * state for the match search. Failures, successes and timeouts of a request meet in
 * f_Private_Request_Process, which picks the reaction from the state it finds, so the state has to
 * be set before it is called. Search steps that depend on an earlier one go through
 * f_Private_Searching_Move, which refuses them from any other state. The two machines touch where
 * an answered request revives a stalled search, and where a failed search request falls back to a
 * bot.
 */
#include "net/master/expire_controller.h"

#include "net/master/request_handler.h"
#include "ui/menu/showing_menu.h"

namespace duskwend {
namespace {

using enum REQUEST_PACKAGE_TYPE;
using SEARCH = cNetworkExpireController::NETWORK_SEARCHING_STATE;

// These are the keys under which the timers are started, and cancelling works only with the same
// key.
constexpr const char* k_SearchTimer = "f_Invoke_Searching_TurnOnCancelButton";
constexpr const char* k_ConnectTimer = "f_Callback_Searching_CantConnectToGameInstance";

cDialogController& f_Dialogs() {
    return *cDialogController::Instance();
}

// For these types the first failure is already final: no second request is sent automatically.
bool f_IsBattleReward(REQUEST_PACKAGE_TYPE type) {
    return type == HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_WITH_BOT ||
           type == HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_TUTORIAL;
}

// The check comes first because the call goes through the showing menu; outside a search nothing
// happens.
void f_FallBackToBot() {
    if (f_IsMenuSearching()) f_ShowingMenu()->f_Public_CantConnectToGameServerInstance();
}

}  // namespace

void cNetworkExpireController::f_Public_Request_Start(REQUEST_PACKAGE_TYPE requestType) {
    // The count rises even if the start is then ignored. Ids only have to differ from one another,
    // not follow without gaps.
    const int id = ++m_RequestCount;
    REQUEST_STRUCT& record = m_FlagIsRequestingDic[requestType];
    // A cycle under way keeps its id and its timer, so a repeated start does not buy the request
    // more time.
    if (record.m_RequestState == REQUEST_STATE::DOING_REQUEST_TIME1 ||
        record.m_RequestState == REQUEST_STATE::DOING_REQUEST_TIME2) {
        return;
    }
    // The new id disarms timers left from an earlier cycle. If cycle 7 is answered after one
    // second and cycle 8 starts at once, the timer of 7 finds id 8 in the record and does nothing.
    record = {REQUEST_STATE::DOING_REQUEST_TIME1, id};
    startRoutine(f_Callback_CantRequest(requestType, record.m_RequestState, m_TimeRequesting, id));
}

// The state is left as it is, because it tells whether this is the first failure, which leads to a
// retry, or the second, which ends the cycle.
void cNetworkExpireController::f_Public_Request_Fail(REQUEST_PACKAGE_TYPE requestType) {
    f_Private_Request_Process(requestType);
}

// The success is recorded whatever the state was, so an answer that arrives after the cycle has
// been given up still closes the dialogs.
void cNetworkExpireController::f_Public_Request_Done_Success(REQUEST_PACKAGE_TYPE requestType) {
    f_Private_ChangeRequestState(requestType, REQUEST_STATE::DONE_WITH_SUCCESS);
    f_Private_Request_Process(requestType);
}

// Ends the cycle silently: the running timer no longer matches, and no dialog is opened or closed.
void cNetworkExpireController::f_Public_Request_Done_Fail(REQUEST_PACKAGE_TYPE requestType) {
    f_Private_ChangeRequestState(requestType, REQUEST_STATE::DONE_WITH_FAIL);
}

void cNetworkExpireController::f_Private_ChangeRequestState(REQUEST_PACKAGE_TYPE requestType, REQUEST_STATE state) {
    if (m_FlagIsRequestingDic.contains(requestType)) m_FlagIsRequestingDic.at(requestType).m_RequestState = state;
}

Routine cNetworkExpireController::f_Callback_CantRequest(REQUEST_PACKAGE_TYPE requestType, REQUEST_STATE requestState,
                                                         float time, int id) {
    co_await waitUnscaled(time);
    // The record exists, since timers start only for types that have one and no record is removed.
    if (m_FlagIsRequestingDic.at(requestType) == REQUEST_STRUCT{requestState, id})
        f_Private_Request_Process(requestType);
}

void cNetworkExpireController::f_Private_Request_Process(REQUEST_PACKAGE_TYPE requestType) {
    if (!m_FlagIsRequestingDic.contains(requestType)) return;
    switch (m_FlagIsRequestingDic.at(requestType).m_RequestState) {
        case REQUEST_STATE::DONE_WITH_SUCCESS: f_Private_Request_CloseDialogs(requestType); break;
        case REQUEST_STATE::DOING_REQUEST_TIME1: f_Private_Request_FirstFailure(requestType); break;
        case REQUEST_STATE::DOING_REQUEST_TIME2: f_Private_Request_SecondFailure(requestType); break;
        case REQUEST_STATE::NONE:
        case REQUEST_STATE::DONE_WITH_FAIL: break;
    }
}

void cNetworkExpireController::f_Private_Request_CloseDialogs(REQUEST_PACKAGE_TYPE requestType) {
    cDialogController& dialogs = f_Dialogs();
    if (f_IsBattleReward(requestType)) return dialogs.f_Public_RemoveDialog(DIALOG_TYPE::AP_DISCONNECT_WHEN_END_GAME);

    dialogs.f_Public_RemoveDialog(DIALOG_TYPE::REQUEST_TRY_AGAIN_WARNING);
    dialogs.f_Public_RemoveDialog(DIALOG_TYPE::REQUEST_DISCONNECTED);
    // These two answers clear the warnings but do not give a stalled search its time again.
    if (requestType == HTTP_CR_REQUEST_DATETIME || requestType == HTTP_CR_RELOGIN) return;
    if (dialogs.f_Public_CheckExistDialogType(DIALOG_TYPE::SEARCH_DISCONNECTED)) {
        // The server is back, so the search gets its time again; should it stay silent, the dialog returns.
        dialogs.f_Public_RemoveDialog(DIALOG_TYPE::SEARCH_DISCONNECTED);
        f_Public_Searching_Start();
    }
}

void cNetworkExpireController::f_Private_Request_FirstFailure(REQUEST_PACKAGE_TYPE requestType) {
    cDialogController& dialogs = f_Dialogs();
    if (f_IsBattleReward(requestType)) {
        // Closing the cycle first leaves the running timer nothing to match, so the same failure
        // is not reported twice.
        f_Public_Request_Done_Fail(requestType);
        if (!dialogs.f_Public_CheckExistDialogType(DIALOG_TYPE::AP_DISCONNECT_WHEN_END_GAME)) {
            dialogs.f_Public_ShowDialog(DIALOG_TYPE::AP_DISCONNECT_WHEN_END_GAME);
        }
        return;
    }

    dialogs.f_Public_ShowDialog(DIALOG_TYPE::REQUEST_TRY_AGAIN_WARNING);
    // Set before the retry, so that a start made during it is ignored and a failure counts as the
    // second.
    f_Private_ChangeRequestState(requestType, REQUEST_STATE::DOING_REQUEST_TIME2);
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_Retry(requestType);
    // The id stays the same, and the state tells the two timers apart. If the transfer fails after
    // one second, the first timer ends at three seconds, finds DOING_REQUEST_TIME2 and does
    // nothing; the second ends at four.
    const int id = m_FlagIsRequestingDic.at(requestType).m_ID;
    startRoutine(f_Callback_CantRequest(requestType, REQUEST_STATE::DOING_REQUEST_TIME2, m_TimeRequesting, id));
}

void cNetworkExpireController::f_Private_Request_SecondFailure(REQUEST_PACKAGE_TYPE requestType) {
    f_Public_Request_Done_Fail(requestType);
    // The warning has to go before the search dialog is asked for, because
    // f_Private_ShowSearchDialog puts itself off while the warning stands.
    f_Dialogs().f_Public_RemoveDialog(DIALOG_TYPE::REQUEST_TRY_AGAIN_WARNING);
    if (requestType == HTTP_CR_TRADE_SEARCH || requestType == HTTP_CR_THIEF_SEARCH) {
        f_FallBackToBot();
    } else if (requestType == HTTP_CR_BOT) {
        // The bot is itself the fallback of a search, so when this request fails too there is only
        // the dialog left.
        f_Private_Show_SearchDisconnected();
    } else {
        f_Dialogs().f_Public_ShowDialog(DIALOG_TYPE::REQUEST_DISCONNECTED);
    }
}

bool cNetworkExpireController::f_Private_Searching_Move(SEARCH from, SEARCH to) {
    if (m_SearchingState != from) return false;
    // This also cancels a dialog that was put off under the same key. A refused step leaves the
    // timer running.
    cancel(k_SearchTimer);
    m_SearchingState = to;
    return true;
}

// Starts afresh from any state, and cancels the old timer so that an earlier search cannot cut the
// new one short.
void cNetworkExpireController::f_Public_Searching_Start() {
    m_SearchingState = SEARCH::BEGIN_CLICK_SEARCHING;
    cancel(k_SearchTimer);
    after(k_SearchTimer, m_TimeCancelButton, [this] { f_Invoke_Searching_TurnOnCancelButton(); });
}

void cNetworkExpireController::f_Invoke_Searching_TurnOnCancelButton() {
    if (m_SearchingState == SEARCH::BEGIN_CLICK_SEARCHING) f_Private_Show_SearchDisconnected();
}

void cNetworkExpireController::f_Private_ShowSearchDialog(DIALOG_TYPE type) {
    cDialogController& dialogs = f_Dialogs();
    if (!f_IsMenuSearching() || dialogs.f_Public_CheckExistDialogType(DIALOG_TYPE::SEARCH_DISCONNECTED) ||
        dialogs.f_Public_CheckExistDialogType(DIALOG_TYPE::SEARCH_NO_OPPONENT)) {
        return;
    }
    if (dialogs.f_Public_CheckExistDialogType(DIALOG_TYPE::REQUEST_TRY_AGAIN_WARNING)) {
        // Tries again every three seconds until the warning is gone, checking each time that the
        // menu is still searching.
        after(k_SearchTimer, m_TimeRequesting, [this, type] { f_Private_ShowSearchDialog(type); });
    } else {
        dialogs.f_Public_ShowDialog(type);
    }
}

void cNetworkExpireController::f_Private_Show_SearchDisconnected() {
    f_Private_ShowSearchDialog(DIALOG_TYPE::SEARCH_DISCONNECTED);
}

void cNetworkExpireController::f_Public_Searching_GotServerReplyRoom() {
    f_Private_Searching_Move(SEARCH::BEGIN_CLICK_SEARCHING, SEARCH::GOT_SERVER_REPLY_ROOM);
}

// A bot needs no connection to a game server, so the search ends here instead of passing through
// the connecting states.
void cNetworkExpireController::f_Public_Searching_GotServerReplyBot() {
    f_Private_Searching_Move(SEARCH::BEGIN_CLICK_SEARCHING, SEARCH::NONE);
}

void cNetworkExpireController::f_Public_Searching_NoBot() {
    m_SearchingState = SEARCH::NONE;
    // Cancelled before the dialog is asked for, since that call may start a timer of its own under
    // this key.
    cancel(k_SearchTimer);
    f_Private_ShowSearchDialog(DIALOG_TYPE::SEARCH_NO_OPPONENT);
}

void cNetworkExpireController::f_Public_Searching_AbandonGameInstance() {
    m_SearchingState = SEARCH::NONE;
    cancel(k_ConnectTimer);
}

void cNetworkExpireController::f_Public_Searching_ClickConnectToGameInstance(const std::string&, int) {
    // Only a search that has been given a room gets through, and a second call is refused, so one
    // connect timer runs at a time.
    if (f_Private_Searching_Move(SEARCH::GOT_SERVER_REPLY_ROOM, SEARCH::CONNECTING_TO_PORT_IP)) {
        startRoutine(f_Callback_Searching_CantConnectToGameInstance(), k_ConnectTimer);
    }
}

Routine cNetworkExpireController::f_Callback_Searching_CantConnectToGameInstance() {
    co_await waitUnscaled(m_TimeConnectToGameInstance);
    // Connecting does not cancel this timer, so the state decides whether the five seconds still
    // matter.
    if (m_SearchingState == SEARCH::CONNECTING_TO_PORT_IP) f_FallBackToBot();
}

void cNetworkExpireController::f_Public_Searching_AlreadyConnectToGameInstance() {
    f_Private_Searching_Move(SEARCH::CONNECTING_TO_PORT_IP, SEARCH::ALREADY_CONNECT_TO_PORT_IP);
}

void cNetworkExpireController::f_Public_Searching_AlreadyPlayGame() {
    f_Private_Searching_Move(SEARCH::ALREADY_CONNECT_TO_PORT_IP, SEARCH::NONE);
}

// Only a connection lost before the battle begins leads to a bot. Once
// f_Public_Searching_AlreadyPlayGame has set the state to NONE, a disconnect changes nothing here.
void cNetworkExpireController::f_Public_Searching_ClientDisconnectedFromGameInstance() {
    if (f_Private_Searching_Move(SEARCH::ALREADY_CONNECT_TO_PORT_IP, SEARCH::NONE)) f_FallBackToBot();
}

}  // namespace duskwend

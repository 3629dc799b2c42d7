#pragma once

#include <map>
#include <string>

#include "net/master/request_type.h"
#include "shell/prelude.h"
#include "ui/dialogs/dialog_type.h"

namespace duskwend {

/// Watches the master server from the player's side, and tells them when it is slow or gone.
///
/// A watched request gets three seconds. When they pass, or its transfer fails, a warning appears and the request is
/// sent once more (unless it is still under way); three seconds later the warning gives way to the disconnected dialog.
/// An answer at any time closes both. A battle's reward goes straight to the end-of-battle dialog, whose button
/// resends. Timers are never cancelled: each carries the state and the cycle id it was started for, and acts only if
/// they hold.
///
/// A match search is followed separately, from the tap on its button until the battle begins.
class cNetworkExpireController : public Component, public FoundSingleton<cNetworkExpireController> {
public:
    enum class REQUEST_STATE { NONE, DOING_REQUEST_TIME1, DOING_REQUEST_TIME2, DONE_WITH_FAIL, DONE_WITH_SUCCESS };
    enum class NETWORK_SEARCHING_STATE {
        NONE,
        BEGIN_CLICK_SEARCHING,
        GOT_SERVER_REPLY_ROOM,
        CONNECTING_TO_PORT_IP,
        ALREADY_CONNECT_TO_PORT_IP,
    };

    static constexpr float m_TimeRequesting = 3;
    static constexpr float m_TimeCancelButton = 20;
    static constexpr float m_TimeConnectToGameInstance = 5;

    void awake() override { node().keepAcrossScenes(); }

    void f_Public_Request_Start(REQUEST_PACKAGE_TYPE requestType);
    void f_Public_Request_Fail(REQUEST_PACKAGE_TYPE requestType);
    void f_Public_Request_Done_Success(REQUEST_PACKAGE_TYPE requestType);
    void f_Public_Request_Done_Fail(REQUEST_PACKAGE_TYPE requestType);

    NETWORK_SEARCHING_STATE _searchingState() const { return m_SearchingState; }
    void f_Public_Searching_Start();
    void f_Public_Searching_GotServerReplyRoom();
    void f_Public_Searching_GotServerReplyBot();
    void f_Public_Searching_NoBot();
    /// The search has given up on its game server, so that server's coming or going no longer matters.
    void f_Public_Searching_AbandonGameInstance();
    void f_Public_Searching_ClickConnectToGameInstance(const std::string& ip, int port);
    void f_Public_Searching_AlreadyConnectToGameInstance();
    void f_Public_Searching_AlreadyPlayGame();
    void f_Public_Searching_ClientDisconnectedFromGameInstance();

private:
    struct REQUEST_STRUCT {
        REQUEST_STATE m_RequestState = REQUEST_STATE::NONE;
        int m_ID = 0;

        bool operator==(const REQUEST_STRUCT&) const = default;
    };

    void f_Private_Request_Process(REQUEST_PACKAGE_TYPE requestType);
    void f_Private_Request_CloseDialogs(REQUEST_PACKAGE_TYPE requestType);
    void f_Private_Request_FirstFailure(REQUEST_PACKAGE_TYPE requestType);
    void f_Private_Request_SecondFailure(REQUEST_PACKAGE_TYPE requestType);
    void f_Private_ChangeRequestState(REQUEST_PACKAGE_TYPE requestType, REQUEST_STATE state);
    Routine f_Callback_CantRequest(REQUEST_PACKAGE_TYPE requestType, REQUEST_STATE requestState, float time, int id);

    /// Takes the step only from that state, and says whether it did.
    bool f_Private_Searching_Move(NETWORK_SEARCHING_STATE from, NETWORK_SEARCHING_STATE to);
    void f_Invoke_Searching_TurnOnCancelButton();
    /// The searching overlay has no button, so this dialog is the way out of it. It waits for another request's
    /// warning.
    void f_Private_ShowSearchDialog(DIALOG_TYPE type);
    void f_Private_Show_SearchDisconnected();
    Routine f_Callback_Searching_CantConnectToGameInstance();

    std::map<REQUEST_PACKAGE_TYPE, REQUEST_STRUCT> m_FlagIsRequestingDic;
    NETWORK_SEARCHING_STATE m_SearchingState = NETWORK_SEARCHING_STATE::NONE;
    int m_RequestCount = 0;
};

}  // namespace duskwend

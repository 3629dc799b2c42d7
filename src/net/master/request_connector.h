#pragma once

#include <memory>
#include <string>

#include "net/master/request_data.h"
#include "platform/http/client.h"
#include "shell/prelude.h"

namespace duskwend {

/// Turns request records into HTTP transfers, and holds the credentials of the player's session.
///
/// Every sending ends in exactly one call of the record's completion, always in a later frame. That includes a request
/// refused for lack of a token and one that the server leaves unanswered, so no request type stays blocked. A request
/// that carries the token waits while a login or relogin is on its way, and then goes with the token that it brings.
class cNetworkMasterServerRequestConnector : public Component {
public:
    /// Found in the scene, or else made; it outlives scene loads.
    static Handle<cNetworkMasterServerRequestConnector> Instance();

    /// Empty until a login has succeeded. Never saved and never logged.
    const std::string& _accessToken() const { return m_AccessToken; }
    const std::string& _aliasID() const { return m_AliasID; }
    /// The device id: the one restored from the save, or else derived from the device on first use.
    const std::string& _UDID();

    void f_SetUDID(std::string UDID) { m_UDID = std::move(UDID); }
    void f_SetAliasID(std::string aliasID) { m_AliasID = std::move(aliasID); }
    void f_SetAccessToken(std::string accessToken) { m_AccessToken = std::move(accessToken); }
    void f_Public_ResetAllData();
    /// A request that carries the token is on its way. A login sent now could reach the master first, and replace the
    /// token before the master reads it.
    bool _isTokenRequestOnItsWay() const { return m_TokenRequestsOnTheirWay > 0; }

    /// Sends a client's request; any other type is ignored.
    void f_AddRequest(REQUEST_PACKAGE_TYPE type, const RequestRef& data);
    void f_HTTP_Request(const RequestRef& requestData, bool isNeedAccessToken);
    /// Posts the record's fields as they are to a full address, as a game-server instance's requests go.
    void f_RequestDirectToServer(const std::string& address, const RequestRef& requestData);

    static std::string f_GetHttpAddress();
    static std::string f_URLEncode(std::string_view data) { return platform::percentEncode(data); }

private:
    // `onTheirWay` counts the transfer until it ends, when it is given.
    void f_Private_Post(const std::string& address, const RequestRef& requestData, int* onTheirWay);
    void f_Private_Send(const platform::http::Request& request, const std::string& loggedUrl,
                        const RequestRef& requestData, int* onTheirWay);
    Routine f_Private_WaitForRequest(std::shared_ptr<const platform::http::Transfer> transfer, RequestRef requestData,
                                     int* onTheirWay);
    Routine f_Private_SendAfterNewSession(RequestRef requestData);

    std::string m_AccessToken;
    std::string m_AliasID;
    std::string m_UDID;
    int m_TokenRequestsOnTheirWay = 0;
    int m_SessionRequestsOnTheirWay = 0;
};

}  // namespace duskwend

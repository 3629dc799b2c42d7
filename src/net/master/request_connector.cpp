/*
 * Sends the game's HTTP requests and reports each outcome to the callback held in the request.
 * Requests come in by type or with a full address, and both ways end in f_Private_Send, which
 * starts the transfer and a routine that waits for it frame by frame. Two counters follow the
 * transfers under way, one for logins and relogins and one for requests that carry a token. While
 * a session request is out, token requests are held back, because its answer may replace the
 * token.
 */
#include "net/master/request_connector.h"

#include <algorithm>

#include "platform/crypto/base64.h"
#include "platform/http/curl_client.h"
#include "platform/services/device.h"
#include "shell/global_settings.h"
#include "shell/log.h"

namespace duskwend {
namespace {

namespace http = platform::http;
using enum REQUEST_PACKAGE_TYPE;

/// Long after the watchdog has told the player; this only frees the request's type for another try.
constexpr float k_ClientTimeLimit = 30;
/// Two players wait behind a room's request, and may have to wait for two in a row.
constexpr float k_InternalTimeLimit = 4;
/// A request that is sent again is given twice as long each time, up to four times the first, so that a master that
/// is merely slow gets to answer one of them.
constexpr int k_LongestTimeLimitDoublings = 2;

// These two fetch the token, so they are sent without one and do not wait for a session request to
// finish.
bool f_OpensSession(REQUEST_PACKAGE_TYPE type) {
    return type == HTTP_CR_LOGIN || type == HTTP_CR_RELOGIN;
}

float f_TimeLimit(const cRequestDataBase& request) {
    if (!f_IsInternalRequest(request.m_RequestType)) return k_ClientTimeLimit;
    // An internal request gets 4 seconds on its first sending, then 8, then 16, and stays at 16.
    // The lower bound covers a count of zero, which would otherwise give a negative shift.
    const int doublings = std::clamp(request.m_SendCount - 1, 0, k_LongestTimeLimitDoublings);
    return k_InternalTimeLimit * static_cast<float>(1 << doublings);
}

void f_Report(const RequestRef& request, const http::Transfer& transfer) {
    // Runs once the waiting is over, so a transfer that is not done has run out of time.
    if (!transfer.isDone || !transfer.error.empty()) {
        request->m_CallbackFunc_NetworkControl(false, request, transfer.isDone ? transfer.error : "no answer in time");
        return;
    }
    if (!f_HasSecretAnswer(request->m_RequestType)) cLog::Instance()->f_Debug("return = " + transfer.text);
    request->m_CallbackFunc_NetworkControl(true, request, transfer.text);
}

}  // namespace

// Creates the connector on first use if none is found. Its node survives scene changes, so the
// session kept in it does too.
Handle<cNetworkMasterServerRequestConnector> cNetworkMasterServerRequestConnector::Instance() {
    if (const auto found = FoundSingleton<cNetworkMasterServerRequestConnector>::Instance()) return found;
    const NodeRef holder = world().createNode("cNetworkConnector");
    holder->keepAcrossScenes();
    return holder->add<cNetworkMasterServerRequestConnector>();
}

const std::string& cNetworkMasterServerRequestConnector::_UDID() {
    // Worked out on first use and kept until f_Public_ResetAllData clears it.
    if (m_UDID.empty()) m_UDID = platform::base64Encode(world().service<platform::Device>().uniqueId());
    return m_UDID;
}

// The counters are left alone, since routines that are still waiting will lower them.
void cNetworkMasterServerRequestConnector::f_Public_ResetAllData() {
    m_AccessToken.clear();
    m_AliasID.clear();
    m_UDID.clear();
}

std::string cNetworkMasterServerRequestConnector::f_GetHttpAddress() {
    const cGlobalSettings& settings = *cGlobalSettings::Instance();
    return fmt::format("{}://{}:{}", settings.m_UseHTTPS ? "https" : "http", settings.m_ServerIP, settings.m_Port);
}

void cNetworkMasterServerRequestConnector::f_AddRequest(REQUEST_PACKAGE_TYPE type, const RequestRef& data) {
    // A type without a path, or one meant for internal use, is dropped here without a call to its
    // callback.
    if (f_RequestPath(type).empty() || f_IsInternalRequest(type)) return;
    data->m_HTTP_Path = f_RequestPath(type);
    f_HTTP_Request(data, !f_OpensSession(type));
}

void cNetworkMasterServerRequestConnector::f_HTTP_Request(const RequestRef& requestData, bool isNeedAccessToken) {
    if (isNeedAccessToken && m_SessionRequestsOnTheirWay > 0) {
        startRoutine(f_Private_SendAfterNewSession(requestData));
        return;
    }
    if (isNeedAccessToken && m_AccessToken.empty()) {
        cLog::Instance()->f_Debug("access token is null when trying to request " + requestData->m_HTTP_Path);
        // The refusal is dressed as a finished transfer, so it takes the usual route and the
        // callback runs on a later frame, not inside this call. Nothing was sent, hence no
        // counter.
        const auto refused = std::make_shared<http::Transfer>(http::Transfer{true, "not logged in", ""});
        startRoutine(f_Private_WaitForRequest(refused, requestData, nullptr));
        return;
    }

    const std::string address = f_GetHttpAddress() + requestData->m_HTTP_Path;
    platform::Form& fields = requestData->m_HTTP_Data;
    // The same counter is raised on sending and lowered when the wait ends, so its address travels
    // with the request.
    int* const onTheirWay = isNeedAccessToken ? &m_TokenRequestsOnTheirWay : &m_SessionRequestsOnTheirWay;
    if (requestData->m_HTTP_Method == HTTP_METHOD::POST) {
        // Set on each sending, so that a request repeated after a relogin carries the new token.
        if (isNeedAccessToken) fields.set("tk", m_AccessToken);
        f_Private_Post(address, requestData, onTheirWay);
        return;
    }

    // Called twice, with the token for the request and with an empty one for the log. For request
    // 17 without fields the logged address ends in "?tk=&rid=17".
    const auto urlWith = [&](std::string_view token) {
        return fmt::format("{}?{}rid={}{}{}", address, isNeedAccessToken ? "tk=" + f_URLEncode(token) + '&' : "",
                           requestData->m_RequestID, fields.empty() ? "" : "&", fields.encode());
    };
    f_Private_Send({http::Method::Get, urlWith(m_AccessToken), {}}, urlWith(""), requestData, onTheirWay);
}

Routine cNetworkMasterServerRequestConnector::f_Private_SendAfterNewSession(RequestRef requestData) {
    while (m_SessionRequestsOnTheirWay > 0) co_await nextFrame();
    // Goes through the full check again: another session request may have started, or the login
    // may have failed and left no token.
    f_HTTP_Request(requestData, true);
}

void cNetworkMasterServerRequestConnector::f_RequestDirectToServer(const std::string& address,
                                                                   const RequestRef& requestData) {
    // No token is added and no counter is kept, so these requests neither wait for a login nor
    // show up as under way.
    f_Private_Post(address, requestData, nullptr);
}

void cNetworkMasterServerRequestConnector::f_Private_Post(const std::string& address, const RequestRef& requestData,
                                                          int* onTheirWay) {
    // Only the request's id goes into the address. The fields, with any token among them, travel
    // in the body and so stay out of the logged address.
    const std::string url = fmt::format("{}?rid={}", address, requestData->m_RequestID);
    f_Private_Send({http::Method::Post, url, requestData->m_HTTP_Data}, url, requestData, onTheirWay);
}

void cNetworkMasterServerRequestConnector::f_Private_Send(const http::Request& request, const std::string& loggedUrl,
                                                          const RequestRef& requestData, int* onTheirWay) {
    cLog::Instance()->f_Debug("HTTP request = " + loggedUrl);
    // Raised before the routine starts, because f_TimeLimit works out the time allowed from this
    // count.
    ++requestData->m_SendCount;
    if (onTheirWay) ++*onTheirWay;
    startRoutine(f_Private_WaitForRequest(world().service<http::Client>().send(request), requestData, onTheirWay));
}

Routine cNetworkMasterServerRequestConnector::f_Private_WaitForRequest(std::shared_ptr<const http::Transfer> transfer,
                                                                       RequestRef requestData, int* onTheirWay) {
    const float deadline = world().clock().unscaledNow() + f_TimeLimit(*requestData);
    // Waits at least one frame even if the transfer is already done, which keeps the callback out
    // of the sender's own call.
    do {
        co_await nextFrame();
    } while (!transfer->isDone && world().clock().unscaledNow() < deadline);
    // Lowered before the callback, so that a login's handler can send token requests without their
    // waiting for the login that has just ended.
    if (onTheirWay) --*onTheirWay;
    if (!requestData->m_CallbackFunc_NetworkControl) co_return;

    try {
        f_Report(requestData, *transfer);
    } catch (const std::exception& failure) {
        // No answer, however garbled, makes a handler throw; this is a fault of the game's own.
        log::error("WaitForRequest error : {}", failure.what());
        requestData->m_CallbackFunc_NetworkControl(false, requestData,
                                                   fmt::format("Can not connect to server, error {}", failure.what()));
    }
}

}  // namespace duskwend

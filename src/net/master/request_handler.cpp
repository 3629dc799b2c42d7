#include "net/master/request_handler.h"

#include <algorithm>

#include "net/master/expire_controller.h"
#include "net/master/request_connector.h"
#include "net/master/request_package.h"
#include "platform/core/settings.h"
#include "shell/main.h"

namespace duskwend {

using Handler = cNetworkMasterServerRequestPackageHandler;

namespace {

/// A master that is down is given a moment to come back, and one that is swamped room to breathe: the pause after a
/// failure doubles from one second to four.
constexpr float k_FirstResendPause = 1;
constexpr int k_LongestResendPauseDoublings = 2;
constexpr const char* k_ResendRoutine = "f_Callback_ResendKeptRequest";

}  // namespace

void Handler::OnInit() {
    // Better to stop here over a missing secret than at the first request that needs it.
    const bool isRoom = cMain::Instance()->m_DetailState == cMain::DETAIL_STATE::START_SERVER;
    const platform::Settings& settings = world().service<platform::Settings>();
    if (isRoom) settings.secret("internal_password");
    if (!isRoom) settings.requiredText("login_constant");

    m_NetworkMasterServerRequestConnector = cNetworkMasterServerRequestConnector::Instance();
    m_NetworkMasterServerRequestPackage = std::make_shared<cNetworkMasterServerRequestPackage>(
        m_NetworkMasterServerRequestConnector, std::bind_front(&Handler::f_CallBack_NetworkControl_General, this));
}

void Handler::f_CallBack_NetworkControl_General(bool isNetworkSuccess, const RequestRef& requestDataBase,
                                                const std::string& result) {
    const REQUEST_PACKAGE_TYPE type = requestDataBase->m_RequestType;
    const CallBackFunc_ServerDetailReturn& answerHandler = requestDataBase->m_CallbackFunc_ProcessFunction;
    if (isNetworkSuccess) {
        // The watchdog closes its dialogs first, so that those the answer opens stay.
        cNetworkExpireController::Instance()->f_Public_Request_Done_Success(type);
        f_Private_Cache_Remove(type);
        if (answerHandler) answerHandler(*requestDataBase, result);
        return;
    }

    if (f_IsSentForEachPlayer(type)) {
        m_PlayerRequestFailures.warning("Can't not connect to server, error = {}", result);
    } else {
        log::warning("Can't not connect to server, error = {}", result);
    }
    const bool wasAwaited = f_IsSentForEachPlayer(type) || f_Private_Cache_CheckRequesting(type);
    // It stays in flight meanwhile, so that nothing sends a second one beside it.
    if (wasAwaited && f_IsKeptInternalRequest(type) && !m_IsResendingStopped) {
        startRoutine(f_Callback_ResendKeptRequest(requestDataBase), k_ResendRoutine);
        return;
    }
    f_Private_Cache_NoRequesting(type);
    cNetworkExpireController::Instance()->f_Public_Request_Fail(type);
    // A room's players must not be left waiting: an empty answer has no code, and so takes the handler's refusal
    // branch.
    if (f_IsInternalRequest(type) && wasAwaited && answerHandler) answerHandler(*requestDataBase, "");
}

void Handler::f_Public_Retry(REQUEST_PACKAGE_TYPE requestPackageType) {
    cNetworkExpireController::Instance()->f_Public_Request_Start(requestPackageType);
    const auto entry = f_Private_Cache_Latest(requestPackageType);
    if (entry == m_CachedRequestDataList.end()) return;

    const RequestRef request = entry->m_RequestDataBase;
    f_Private_Cache_Clean(requestPackageType);
    if (f_Private_Cache_CheckRequesting(requestPackageType)) return;
    m_NetworkMasterServerRequestPackage->f_Public_Retry(requestPackageType, request);
    m_CachedRequestDataList.push_back({requestPackageType, request, true});
}

Routine Handler::f_Callback_ResendKeptRequest(RequestRef request) {
    const int doublings = std::clamp(request->m_SendCount - 1, 0, k_LongestResendPauseDoublings);
    co_await waitUnscaled(k_FirstResendPause * static_cast<float>(1 << doublings));
    if (m_IsResendingStopped) {
        f_Private_Cache_NoRequesting(request->m_RequestType);
        co_return;
    }
    // The same record, and so the same request id: the master answers it as it answered the first, and pays once.
    m_NetworkMasterServerRequestPackage->f_Public_Retry(request->m_RequestType, request);
}

void Handler::f_Public_GSRMS_StopResending() {
    m_IsResendingStopped = true;
}

void Handler::f_Public_RetryLast() {
    if (!m_CachedRequestDataList.empty()) f_Public_Retry(m_CachedRequestDataList.back().m_RequestPackageType);
}

// Every sending cleans its type first and is dropped while one is in flight, so a type never has two entries.

std::vector<Handler::REQUEST_DATA>::iterator Handler::f_Private_Cache_Latest(REQUEST_PACKAGE_TYPE type) {
    return std::ranges::find(m_CachedRequestDataList, type, &REQUEST_DATA::m_RequestPackageType);
}

void Handler::f_Private_Cache_Clean(REQUEST_PACKAGE_TYPE type) {
    if (!f_Private_Cache_CheckRequesting(type)) f_Private_Cache_Remove(type);
}

bool Handler::f_Private_Cache_CheckRequesting(REQUEST_PACKAGE_TYPE type) {
    const auto entry = f_Private_Cache_Latest(type);
    return entry != m_CachedRequestDataList.end() && entry->m_IsRequesting;
}

void Handler::f_Private_Cache_NoRequesting(REQUEST_PACKAGE_TYPE type) {
    const auto entry = f_Private_Cache_Latest(type);
    if (entry != m_CachedRequestDataList.end()) entry->m_IsRequesting = false;
}

void Handler::f_Private_Cache_Remove(REQUEST_PACKAGE_TYPE type) {
    const auto entry = f_Private_Cache_Latest(type);
    if (entry != m_CachedRequestDataList.end()) m_CachedRequestDataList.erase(entry);
}

}  // namespace duskwend

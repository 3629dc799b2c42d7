#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/master/request_type.h"
#include "platform/core/form.h"
#include "shell/arguments.h"

namespace duskwend {

enum class HTTP_METHOD { POST = 0, GET = 1 };

struct cRequestDataBase;

/// A record is shared by the in-flight cache and the routine that waits for its transfer.
using RequestRef = std::shared_ptr<cRequestDataBase>;

/// Ends every sending, once: `result` is the answer's text, or the transport's error.
using CallBackFunc_ServerGeneralReturn =
    std::function<void(bool isNetworkSuccess, const RequestRef& requestDataBase, const std::string& result)>;
/// Applies the answer of one request type.
using CallBackFunc_ServerDetailReturn =
    std::function<void(const cRequestDataBase& requestData, const std::string& result)>;

/// One request to the master server. A resend sends the same record again, id included.
struct cRequestDataBase {
    cRequestDataBase(REQUEST_PACKAGE_TYPE type, int requestID) : m_RequestType(type), m_RequestID(requestID) {}

    REQUEST_PACKAGE_TYPE m_RequestType;
    int m_RequestID;
    CallBackFunc_ServerGeneralReturn m_CallbackFunc_NetworkControl;
    CallBackFunc_ServerDetailReturn m_CallbackFunc_ProcessFunction;
    /// What the answer handler needs to know and the answer does not repeat.
    ARGUMENTS m_Args;
    platform::Form m_HTTP_Data;
    std::string m_HTTP_Path;
    HTTP_METHOD m_HTTP_Method = HTTP_METHOD::GET;
    /// How often it has gone out so far.
    int m_SendCount = 0;
};

}  // namespace duskwend

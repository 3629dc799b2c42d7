#pragma once

#include <memory>
#include <string>

#include "platform/core/form.h"
#include "platform/scene/system.h"

namespace platform::http {

enum class Method { Get, Post };

struct Request {
    Method method = Method::Get;
    std::string url;
    /// The body of a POST.
    Form form;
};

/// A request under way. Letting go of it abandons the request.
struct Transfer {
    bool isDone = false;
    /// Empty when an answer came with a status below 400.
    std::string error;
    std::string text;
};

class CurlClient;

/// The world's way to the web: `world().service<http::Client>()`, which needs curl_client.h unless a test has
/// provided a scripted one. Transfers advance with the frames and never block one.
class Client : public System {
public:
    using Default = CurlClient;

    /// The transfer is done in a later frame at the earliest.
    virtual std::shared_ptr<const Transfer> send(const Request& request) = 0;
};

}  // namespace platform::http

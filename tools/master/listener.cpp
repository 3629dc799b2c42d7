#include "master/listener.h"

#include <httplib.h>

#include "master/answer.h"
#include "platform/core/error.h"

namespace master {
namespace {

constexpr std::size_t kLongestBody = 1024 * 1024;
/// Searches hold a thread each while their rooms start.
constexpr std::size_t kThreads = 16;
constexpr std::size_t kLongestPath = 64;
constexpr int kStatusNotFound = 404;
constexpr const char* kTimePath = "/auth/req/time";

/// The library's default would also let a second master share the port.
void allowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The library would read the whole body of any other request into memory before finding no handler for it, and
/// would repeat an answer once for every range asked for.
bool isServed(const httplib::Request& request) {
    if (request.has_header("Range")) return false;
    if (request.method == "GET") return request.path == kTimePath;
    return request.method == "POST" && request.path.size() <= kLongestPath &&
           request.path.find_first_not_of("abcdefghijklmnopqrstuvwxyz/") == std::string::npos;
}

/// The library's own form parser refuses bodies over 8 KiB, which battle records exceed.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) return std::nullopt;
    std::string body;
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return body;
    const bool complete = reader([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= kLongestBody;
    });
    return complete ? std::optional(body) : std::nullopt;
}

void respond(Port role, const Listener::Handler& handler, const httplib::Request& request,
             const std::optional<std::string>& body, httplib::Response& response) {
    const std::size_t mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    const std::optional<platform::Form> fields = body ? platform::Form::decode(query + '&' + *body) : std::nullopt;

    const std::optional<std::string> answer =
        fields ? handler({role, request.path, *fields, request.local_addr}) : answerWith(Code::BadFields).dump();
    if (answer) {
        response.set_content(*answer, "application/json");
    } else {
        response.status = kStatusNotFound;
    }
}

}  // namespace

Listener::Listener(Port role, const std::string& address, int port)
    : role_(role), port_(port), server_(std::make_unique<httplib::Server>()) {
    socket_t listening = INVALID_SOCKET;
    server_->set_socket_options([&](socket_t socket) {
        allowQuickRestart(socket);
        listening = socket;
    });
    server_->set_tcp_nodelay(true);
    // An idle connection would hold one of the threads.
    server_->set_keep_alive_max_count(1);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

    if (port == 0) port_ = server_->bind_to_any_port(address);
    if (port == 0 ? port_ < 0 : !server_->bind_to_port(address, port)) {
        throw platform::Error("cannot listen on {}:{}; is another master running?", address, port);
    }
    server_->set_socket_options(nullptr);
    // The library queues five connections, and a sixth at the same moment would wait a second for its retry.
    ::listen(listening, SOMAXCONN);
}

Listener::~Listener() {
    if (!thread_.joinable()) return;
    // The server ignores a stop that comes before its thread has begun to accept.
    while (!server_->is_running()) std::this_thread::yield();
    server_->stop();
    thread_.join();
}

void Listener::serve(Handler handler) {
    server_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (isServed(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = kStatusNotFound;
        return httplib::Server::HandlerResponse::Handled;
    });
    server_->Get(kTimePath, [role = role_, handler](const httplib::Request& request, httplib::Response& response) {
        respond(role, handler, request, "", response);
    });
    server_->Post(".*", [role = role_, handler](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& reader) {
        respond(role, handler, request, readBody(request, reader), response);
    });
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

}  // namespace master

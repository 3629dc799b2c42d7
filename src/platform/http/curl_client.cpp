/*
 * Runs HTTP requests through curl's multi interface without blocking. `send` queues a Connection
 * and hands the caller the only lasting reference to its Transfer; `run` advances all connections,
 * passes results on and drops those that are over. A Connection holds its Transfer weakly, so
 * finished and abandoned requests look alike and leave by the same path.
 */
#include "platform/http/curl_client.h"

#include <curl/curl.h>

#include <list>
#include <utility>

namespace platform::http {
namespace {

// In bytes. `append` refuses the piece that would exceed it, which fails the transfer.
constexpr std::size_t kLongestAnswer = 4 * 1024 * 1024;

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

/// One transfer's place in the library, which it leaves when it is destroyed.
class Connection {
public:
    Connection(CURLM* multi, const Request& request, std::weak_ptr<Transfer> transfer)
        : multi_(multi), transfer_(std::move(transfer)) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Turns a status of 400 or more into an error result, which `finish` reports as text.
        curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
        // Otherwise abandoning a transfer waits for its name lookup.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Connection::append);
        // The library keeps this address, so a Connection must never move. It cannot be copied,
        // and the list builds it in place.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &text_);
        // A proxy named in the environment has no business with what is meant for this machine.
        if (isLoopback(request.url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        // The encoded form is a temporary, so the library has to take its own copy. Setting it
        // also makes the request a POST.
        if (request.method == Method::Post)
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.form.encode().c_str());
        // Only queues the transfer; it starts with the next `curl_multi_perform`, in `run`.
        curl_multi_add_handle(multi_, easy_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // The handle must leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    bool uses(const CURL* easy) const { return easy == easy_; }
    bool isOver() const { return transfer_.expired(); }

    /// The error is the library's general wording, because its detailed one may quote the address and its query.
    void finish(CURLcode result) {
        // Emptying `transfer_` makes `isOver` true, even while the caller still holds the
        // Transfer.
        if (const std::shared_ptr<Transfer> transfer = std::exchange(transfer_, {}).lock()) {
            transfer->isDone = true;
            if (result == CURLE_OK) {
                transfer->text = std::move(text_);
            } else {
                transfer->error = curl_easy_strerror(result);
            }
        }
    }

private:
    // Returning fewer bytes than were offered makes the library abort the transfer with a write
    // error.
    static std::size_t append(char* data, std::size_t, std::size_t size, void* target) {
        auto& text = *static_cast<std::string*>(target);
        if (text.size() + size > kLongestAnswer) return 0;
        text.append(data, size);
        return size;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::weak_ptr<Transfer> transfer_;
    std::string text_;
};

}  // namespace

struct CurlClient::State {
    State() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~State() {
        // Connections use the multi handle as they are destroyed, so they go first.
        connections.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    std::list<Connection> connections;
};

CurlClient::CurlClient() : state_(std::make_unique<State>()) {}

CurlClient::~CurlClient() = default;

std::shared_ptr<const Transfer> CurlClient::send(const Request& request) {
    auto transfer = std::make_shared<Transfer>();
    state_->connections.emplace_back(state_->multi, request, transfer);
    return transfer;
}

void CurlClient::run(Phase phase) {
    if ((phase != Phase::Receive && phase != Phase::Send) || state_->connections.empty()) return;

    int count = 0;
    curl_multi_perform(state_->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(state_->multi, &count)) {
        for (Connection& connection : state_->connections) {
            if (connection.uses(message->easy_handle)) connection.finish(message->data.result);
        }
    }
    // Removal waits until all messages are read, because removing a handle invalidates its
    // message. This also cancels transfers that their callers let go of.
    state_->connections.remove_if([](const Connection& connection) { return connection.isOver(); });
}

}  // namespace platform::http

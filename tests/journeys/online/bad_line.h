#pragma once

#include <optional>

#include "platform/core/json.h"
#include "platform/http/client.h"
#include "support/lossy_relay.h"

namespace duskwend {

/// Puts a LossyRelay between a client and its room. It stands in for the world's HTTP client, in order to swap the
/// port in the answer to a search.
class BadLine final : public platform::http::Client {
public:
    explicit BadLine(platform::http::Client& http) : http_(http) {}

    std::shared_ptr<const platform::http::Transfer> send(const platform::http::Request& request) override {
        if (request.url.find("/search") == std::string::npos) return http_.send(request);
        search_ = http_.send(request);
        return detour_ = std::make_shared<platform::http::Transfer>();
    }

    void run(platform::Phase phase) override {
        http_.run(phase);
        if (!search_ || !search_->isDone) return;
        *detour_ = *std::exchange(search_, nullptr);
        platform::Json answer = platform::Json::parse(detour_->text);
        relay_.emplace(answer["port"].asInt());
        detour_->text = answer.set("port", relay_->port()).dump();
    }

private:
    platform::http::Client& http_;
    std::shared_ptr<const platform::http::Transfer> search_;
    std::shared_ptr<platform::http::Transfer> detour_;
    std::optional<LossyRelay> relay_;
};

}  // namespace duskwend

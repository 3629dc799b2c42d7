/*
 * Keeps each request together with the transfer that its sender was handed, and ends that transfer
 * when the test says so. Sender and list share the transfer, so writing the outcome into it is all
 * it takes to deliver an answer. Standing answers are applied while sending, the others through
 * `finish`.
 */
#include "support/scripted_http.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/world.h"

namespace duskwend {

namespace http = platform::http;

ScriptedHttp& ScriptedHttp::install() {
    return platform::world().provide<http::Client>(std::make_shared<ScriptedHttp>());
}

std::shared_ptr<const http::Transfer> ScriptedHttp::send(const http::Request& request) {
    exchanges_.push_back({request, std::make_shared<http::Transfer>()});
    for (const auto& [path, text] : standingAnswers_) {
        // The search goes on after a match, so if several paths fit, the last in alphabetical
        // order wins.
        if (request.url.find(path) != std::string::npos) *exchanges_.back().transfer = {true, "", text};
    }
    return exchanges_.back().transfer;
}

void ScriptedHttp::answerAtOnce(const std::string& path, std::optional<std::string> text) {
    if (text) {
        // Only requests sent later see this; those already open still wait for `finish`.
        standingAnswers_[path] = std::move(*text);
    } else {
        standingAnswers_.erase(path);
    }
}

std::vector<http::Request> ScriptedHttp::sent(std::string_view path) const {
    std::vector<http::Request> requests;
    for (const Exchange& exchange : exchanges_) {
        if (exchange.request.url.find(path) != std::string::npos) requests.push_back(exchange.request);
    }
    return requests;
}

namespace {

bool isAwaited(const ScriptedHttp::Exchange& exchange, std::string_view path) {
    // The list holds one reference itself. With no second one the sender has let go, and the
    // request no longer counts as open.
    return !exchange.transfer->isDone && exchange.transfer.use_count() > 1 &&
           exchange.request.url.find(path) != std::string::npos;
}

}  // namespace

bool ScriptedHttp::isOpen(std::string_view path) const {
    return std::ranges::any_of(exchanges_, [&](const Exchange& exchange) { return isAwaited(exchange, path); });
}

void ScriptedHttp::finish(std::string_view path, http::Transfer outcome) {
    for (Exchange& exchange : exchanges_) {
        if (isAwaited(exchange, path)) {
            *exchange.transfer = std::move(outcome);
            return;
        }
    }
    ADD_FAILURE() << "No request to " << path << " is open";
}

}  // namespace duskwend

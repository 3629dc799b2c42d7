#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/client.h"

namespace duskwend {

/// An HTTP client without a network: the test reads what was sent and says how each request ends. The game sees that
/// in its next frame.
class ScriptedHttp final : public platform::http::Client {
public:
    struct Exchange {
        platform::http::Request request;
        std::shared_ptr<platform::http::Transfer> transfer;
    };

    /// Becomes the current world's client.
    static ScriptedHttp& install();

    /// Every request so far whose address holds `path`, oldest first.
    std::vector<platform::http::Request> sent(std::string_view path = {}) const;
    /// Whether a request whose address holds `path` waits for its end.
    bool isOpen(std::string_view path) const;
    /// These end the oldest open request whose address holds `path`, and fail the test when there is none.
    void answer(std::string_view path, std::string text) { finish(path, {true, "", std::move(text)}); }
    void fail(std::string_view path) { finish(path, {true, "the line is dead", ""}); }
    /// From now on every request whose address holds `path` is answered so as soon as it is sent; with nothing, such
    /// requests wait for the test again.
    void answerAtOnce(const std::string& path, std::optional<std::string> text);

    std::shared_ptr<const platform::http::Transfer> send(const platform::http::Request& request) override;
    void run(platform::Phase) override {}

private:
    void finish(std::string_view path, platform::http::Transfer outcome);

    std::vector<Exchange> exchanges_;
    std::map<std::string, std::string> standingAnswers_;
};

}  // namespace duskwend

/*
 * Runs a real listener on the loopback address and talks to it over HTTP. The first test follows
 * the query and form fields into the handler and the handler's text or nullopt back out as a body
 * or a 404. The second sends requests that must be turned away before their body arrives.
 */
#include "master/listener.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/core/error.h"
#include "platform/core/json.h"

namespace master {
namespace {

TEST(Listener, HandsOverQueryAndFormOfAnyLegalSizeAndTurnsAwayTheRest) {
    Listener listener(Port::Internal, "127.0.0.1", 0);
    listener.serve([](const Request& request) -> std::optional<std::string> {
        if (request.path == "/unknown") return std::nullopt;
        return request.localAddress + ' ' + request.fields.encode();
    });
    httplib::Client client("127.0.0.1", listener.port());
    const auto post = [&](const char* target, const std::string& body) {
        return client.Post(target, body, "application/x-www-form-urlencoded");
    };

    // The handler encodes the fields again, so the escaped plus and equals signs must come back as
    // they were sent.
    const std::string record = "rec=" + std::string(100'000, 'A') + "%2B%3D";
    EXPECT_EQ(post("/save?rid=7", record)->body, "127.0.0.1 rid=7&" + record);
    EXPECT_EQ(post("/empty?rid=8", "")->body, "127.0.0.1 rid=8");
    EXPECT_EQ(client.Get("/auth/req/time?tk=abc&rid=9")->body, "127.0.0.1 tk=abc&rid=9");
    // The answer lacks the handler's address prefix: a broken escape is answered without the
    // handler's text.
    EXPECT_EQ(post("/save", "name=%zz")->body, R"({"code":203})");
    EXPECT_EQ(post("/unknown", "")->status, 404);
    EXPECT_EQ(client.Get("/save")->status, 404);

    // The first listener still holds this port, so a second one cannot bind it.
    EXPECT_THROW(Listener(Port::Client, "127.0.0.1", listener.port()), platform::Error);
}

TEST(Listener, TurnsAStrangeRequestAwayWithoutWaitingForItsBody) {
    Listener listener(Port::Client, "127.0.0.1", 0);
    listener.serve([](const Request&) { return "{}"; });
    httplib::Client client("127.0.0.1", listener.port());
    // Only the header is sent, so a listener that read the body first would leave the client
    // waiting.
    const httplib::Headers hugeBody{{"Content-Length", "4000000000"}};
    for (const auto& [method, path, headers] : {std::tuple("PUT", "/save", hugeBody),
                                                {"POST", "/SAVE", hugeBody},
                                                {"GET", "/auth/req/time", {{"Range", "bytes=0-"}}}}) {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.headers = headers;
        const httplib::Result result = client.send(request);
        ASSERT_TRUE(result) << method;
        EXPECT_EQ(result->status, 404) << method;
    }
}

}  // namespace
}  // namespace master

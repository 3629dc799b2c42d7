/*
 * Checks the form encoding by itself, then sends real requests from a World's client to a server
 * on the loopback address. The server answers on its own threads while the test steps the world
 * frame by frame until a transfer reports that it is done. One route blocks on a promise, which
 * lets a test keep a request open for as long as it needs.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/http/curl_client.h"
#include "platform/scene/world.h"

namespace platform::http {
namespace {

TEST(Form, SurvivesEncodingWithItsOrderAndEveryByte) {
    Form form{{"z", "first"}, {"did", "a+b/c=="}, {"name", "Việt & co 100%"}, {"empty", ""}};
    form.set("z", "replaced");
    // A space is written as %20, but the decoder below also reads + as one, skips empty pairs and
    // gives a name without = an empty value.
    EXPECT_EQ(form.encode(), "z=replaced&did=a%2Bb%2Fc%3D%3D&name=Vi%E1%BB%87t%20%26%20co%20100%25&empty=");
    EXPECT_EQ(Form::decode(form.encode()), form);
    EXPECT_EQ(Form::decode("&a=b+c&&flag"), (Form{{"a", "b c"}, {"flag", ""}}));
    for (const char* broken : {"a=%", "a=%4", "a=%4g", "a=%-1"})
        EXPECT_EQ(Form::decode(broken), std::nullopt) << broken;
}

class Http : public testing::Test {
protected:
    Http() {
        server.Post("/echo",
                    [](const auto& request, auto& response) { response.body = request.target + ' ' + request.body; });
        server.Get("/held", [this](const auto&, auto& response) {
            released.wait();
            response.body = "at last";
        });
        // One request to a connection, so that no server thread lingers on an idle one.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // The join waits for running handlers too, so a test that asks for /held must set the promise
    // before it ends.
    ~Http() override {
        server.stop();
        thread.join();
    }

    std::shared_ptr<const Transfer> send(Method method, const std::string& target, Form form = {}) {
        return game.service<Client>().send(
            {method, "http://127.0.0.1:" + std::to_string(port) + target, std::move(form)});
    }

    // Gives up after 20,000 frames of at least a millisecond each, so a stuck transfer fails the
    // test instead of hanging it.
    Transfer finish(const std::shared_ptr<const Transfer>& transfer) {
        for (int frame = 0; frame < 20'000 && !transfer->isDone; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.step();
        }
        EXPECT_TRUE(transfer->isDone);
        return *transfer;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    World game;
};

TEST_F(Http, TransfersRunSideBySideWithoutHoldingUpTheFrames) {
    const auto held = send(Method::Get, "/held");
    auto abandoned = send(Method::Get, "/held");
    EXPECT_EQ(finish(send(Method::Post, "/echo?rid=1", {{"a", "b c"}})).text, "/echo?rid=1 a=b%20c");
    // Dropping the last handle to a running transfer must not disturb the others.
    abandoned.reset();
    EXPECT_EQ(finish(send(Method::Post, "/echo")).text, "/echo ");
    EXPECT_FALSE(held->isDone);

    release.set_value();
    EXPECT_EQ(finish(held).text, "at last");
}

TEST_F(Http, FailuresAreErrorsThatDoNotQuoteTheAddress) {
    // Three ways to fail: a path with no route, a port where no server is expected, and a scheme
    // that is not HTTP.
    for (const std::string& url :
         {"http://127.0.0.1:" + std::to_string(port) + "/missing?tk=secret",
          std::string("http://127.0.0.1:1/?tk=secret"), std::string("file:///etc/passwd?secret")}) {
        const Transfer transfer = finish(game.service<Client>().send({Method::Get, url, {}}));
        EXPECT_NE(transfer.error, "") << url;
        EXPECT_THAT(transfer.error, testing::Not(testing::HasSubstr("secret")));
        EXPECT_EQ(transfer.text, "");
    }
}

}  // namespace
}  // namespace platform::http

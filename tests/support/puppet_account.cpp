/*
 * Plays the part of a game client towards the local master server, over real HTTP on the loopback
 * address. The constructor logs in without an account id and keeps the alias it is given; later
 * logins send that alias along. Each login also replaces the token that searches carry, so one has
 * to come before any search, and the constructor sees to that. Everything goes through `ask`,
 * which blocks and throws on any code but 200.
 */
#include "support/puppet_account.h"

#include <thread>

#include "battle/net/seat_ticket.h"
#include "net/master/login_proof.h"
#include "platform/core/error.h"
#include "platform/http/curl_client.h"

namespace duskwend {

using namespace std::chrono_literals;
using platform::Json;

PuppetAccount::PuppetAccount(const LocalMaster& master)
    : address_("http://127.0.0.1:" + master.connection().at("master_port")),
      loginConstant_(master.connection().at("login_constant")) {
    const Json data = logIn({});
    alias_ = data["alias_id"].asString();
}

// This is a whole new login, so the next search goes out with a new token.
Json PuppetAccount::state() {
    return logIn({{"aid", alias_}});
}

Json PuppetAccount::logIn(platform::Form form) {
    const std::string reading = "2026-30-14-09";
    for (const auto& [name, value] : platform::Form{{"did", device_},
                                                    {"version", "0"},
                                                    {"flag_version", "1"},
                                                    {"hkey", f_LoginProof(reading, loginConstant_)},
                                                    {"ctdate", reading},
                                                    {"odid_flag", "0"}}) {
        form.set(name, value);
    }
    const Json data = ask("/auth/login", form)["data"];
    token_ = data["token_id"].asString();
    return data;
}

int PuppetAccount::search(JOB_TYPE side) {
    const Json answer = ask(side == JOB_TYPE::ATTACKER ? "/room/thief/search" : "/room/trade/search", {{"tk", token_}});
    // Reached only when `ask` has not thrown, so a failed search leaves the ticket and code of the
    // one before. A connect code that cannot be read becomes 0.
    ticket_ = answer["ticket"].asString();
    connectCode_ = f_ReadConnectCode(answer["connect_code"].asString()).value_or(0);
    return answer["port"].asInt();
}

Json PuppetAccount::ask(const std::string& path, platform::Form form) {
    platform::http::CurlClient http;
    const auto transfer =
        http.send({platform::http::Method::Post, fmt::format("{}{}?rid={}", address_, path, ++requests_), form});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!transfer->isDone && std::chrono::steady_clock::now() < deadline) {
        // Nothing else drives this client, so the loop runs it by hand until the transfer is done.
        http.run(platform::Phase::Send);
        std::this_thread::sleep_for(100us);
    }
    const Json answer = Json::parse(transfer->text);
    // Stored before the throw, so that `lastCode` can tell why a search failed.
    lastCode_ = answer["code"].asInt();
    if (lastCode_ != 200) throw platform::Error("{} answered {}{:.80}", path, transfer->error, transfer->text);
    return answer;
}

}  // namespace duskwend

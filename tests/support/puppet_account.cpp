#include "support/puppet_account.h"

#include <thread>

#include "net/master/login_proof.h"
#include "platform/core/error.h"
#include "platform/crypto/secrets.h"
#include "platform/http/curl_client.h"

namespace duskwend {

using namespace std::chrono_literals;
using platform::Json;

PuppetAccount::PuppetAccount(const LocalMaster& master)
    : address_("http://127.0.0.1:" + master.connection().at("master_port")) {
    const std::string reading = "2026-30-14-09";
    const Json answer = ask("/auth/login", {{"did", platform::secureRandomHex(16)},
                                            {"version", "0"},
                                            {"flag_version", "1"},
                                            {"hkey", f_LoginProof(reading, master.connection().at("login_constant"))},
                                            {"ctdate", reading},
                                            {"odid_flag", "0"}});
    token_ = answer["data"]["token_id"].asString();
    alias_ = answer["data"]["alias_id"].asString();
}

int PuppetAccount::search(JOB_TYPE side) {
    const Json answer = ask(side == JOB_TYPE::ATTACKER ? "/room/thief/search" : "/room/trade/search", {{"tk", token_}});
    ticket_ = answer["ticket"].asString();
    return answer["port"].asInt();
}

Json PuppetAccount::ask(const std::string& path, platform::Form form) {
    platform::http::CurlClient http;
    const auto transfer =
        http.send({platform::http::Method::Post, fmt::format("{}{}?rid={}", address_, path, ++requests_), form});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!transfer->isDone && std::chrono::steady_clock::now() < deadline) {
        http.run(platform::Phase::Send);
        std::this_thread::sleep_for(100us);
    }
    const Json answer = Json::parse(transfer->text);
    if (answer["code"].asInt() != 200)
        throw platform::Error("{} answered {}{:.80}", path, transfer->error, transfer->text);
    return answer;
}

}  // namespace duskwend

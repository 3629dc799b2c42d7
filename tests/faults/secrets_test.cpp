// Every fault run searches its log for secrets. This covers what they leave out: the real HTTP client, the master's and
// the room's own processes, and a link code on its way from one device to another.

#include "battle/net/game_server_controller.h"
#include "data/data_manager.h"
#include "faults/test_master.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/core/settings.h"
#include "platform/http/curl_client.h"
#include "platform/services/device.h"
#include "support/journey.h"
#include "support/local_master.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

namespace http = platform::http;
/// The name of the field, by its value.
using Heard = std::map<std::string, std::string>;

/// Notes the credentials in what the game sends.
class Wiretap final : public http::Client {
public:
    Wiretap(http::Client& line, Heard& heard) : line_(line), heard_(heard) {}

    std::shared_ptr<const http::Transfer> send(const http::Request& request) override {
        for (const char* name : {"did", "hkey", "tk", "key_code"}) {
            if (const std::string* value = request.form.find(name)) heard_[*value] = name;
        }
        return line_.send(request);
    }
    void run(platform::Phase phase) override { line_.run(phase); }

private:
    http::Client& line_;
    Heard& heard_;
};

class Logs : public JourneyTest {};

TEST_F(Logs, HoldNoSecretsWithDebuggingOn) {
    LocalMaster master({{"debug_log", "true"}, {"max_rooms", "1"}});
    Heard heard;
    const Journey::Options options{
        .settings = {{"debug_log", "true"}}, .prepare = [&](platform::World& world) {
            world.provide<http::Client>(std::make_shared<Wiretap>(world.service<http::Client>(), heard));
        }};
    const auto requests = [] { return cNetworkMasterServerRequestPackageHandler::Instance(); };
    std::set<std::string> secrets{master.connection().at("login_constant"),
                                  master.connection().at("internal_password")};

    Journey first(master, options), second(master, options);
    for (Journey* journey : {&second, &first}) {
        journey->waitForState(GAME_STATE::MAIN_MENU);
        secrets.insert(
            {world().service<platform::Device>().uniqueId(), world().service<platform::Settings>().text("save_pass")});
    }
    requests()->f_Public_ClientRequest_LinkDeviceGenerateCode();
    first.waitForDialog(DIALOG_TYPE::LINK_DEVICE_GENERATE_CODE);
    const std::string code = cDialogController::Instance()
                                 ->f_Public_GetDialogArgumentsType(DIALOG_TYPE::LINK_DEVICE_GENERATE_CODE)[0]
                                 ._string();

    second.tap("btn_battle");
    cDataManager::Instance()->m_CardManager._selectedCharCards().f_Public_Set_CardDataFromUserCard(
        CHAR_CARD_ID::C001_BIG_CROOD);
    second.tap("btn_trade");
    second.setRealTime(true);
    second.waitUntil(
        "the room's first request", [&] { return master.log().find("HostConnected") != std::string::npos; }, 30);
    second.setRealTime(false);
    // Whoever had these could take the seat.
    const cNetworkGameServerController& seat = *cNetworkGameServerController::Instance();
    secrets.insert({seat.ticket(), fmt::format("{:08x}", seat.connectCode())});
    requests()->f_Public_ClientRequest_LinkDeviceVerifyCode(code,
                                                            cNetworkMasterServerRequestConnector::Instance()->_UDID());
    second.waitForState(GAME_STATE::SPLASH_SCREEN);

    // The time request is the one with the token in its address, which a transport's complaint might quote.
    first.world();
    requests()->f_Public_ClientRequest_DateTime();
    first.run(0.2);
    master.kill();
    requests()->f_Public_ClientRequest_DateTime();
    first.waitForDialog(DIALOG_TYPE::REQUEST_DISCONNECTED);

    std::set<std::string> kinds;
    for (const auto& [value, name] : heard) {
        secrets.insert(value);
        kinds.insert(name);
    }
    EXPECT_THAT(kinds, testing::SizeIs(4));
    EXPECT_TRUE(logged.contains("HTTP request = "));
    expectNoSecrets(logged.text() + master.log(), secrets);
}

}  // namespace
}  // namespace duskwend

// From the program's start to the main menu, against the real local master and everything that can be wrong with it.

#include <httplib.h>

#include <thread>

#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "platform/services/device.h"
#include "shell/main.h"
#include "support/journey.h"
#include "support/local_master.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using Login = JourneyTest;
using enum DIALOG_TYPE;

// world() comes first, here and in the other helpers, so that the Instance() singletons belong to
// this player. A test with two journeys would otherwise read the alias of the one it touched last.
std::string aliasOf(Journey& player) {
    player.world();
    return cNetworkMasterServerRequestConnector::Instance()->_aliasID();
}

/// Gold, gems and the copies of every card.
std::vector<int> belongingsOf(Journey& player) {
    player.world();
    const cDataManager& data = *cDataManager::Instance();
    // The map sorts the counts by card, so two snapshots compare equal whatever order the card
    // list comes in.
    std::map<CARD_ID, int> copies;
    for (const CARD_TOTAL_DATA& card : data.m_CardManager.m_UserCards.f_Public_GetAllCards())
        copies[card.m_CardID] = card.m_Total;
    // Gold sits at index 0 and gems at index 1, before the card counts. The purchase test further
    // down relies on that when it works out what the eggs cost.
    std::vector<int> figures{data._totalGold(), data._totalGem()};
    for (const auto& [card, count] : copies) figures.push_back(count);
    return figures;
}

/// Stands on a dead master's port and answers everything with one text.
class Impostor {
public:
    // The master has to be dead already, since its own port is bound here. Failure to bind throws
    // before the thread exists, so nothing is left to join.
    Impostor(const LocalMaster& master, const std::string& text) {
        // One answer per connection, so that no kept connection ties the client to an impostor
        // that is about to make way for the next one.
        server_.set_keep_alive_max_count(1);
        // The port changes hands several times within seconds. SO_REUSEADDR lets it be bound again
        // while connections of the former holder still linger in TIME_WAIT.
        server_.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // The text is captured by value because the handler goes on using it after the
        // constructor's argument is gone.
        server_.Post(".*", [text](const auto&, auto& response) { response.body = text; });
        if (!server_.bind_to_port("127.0.0.1", std::stoi(master.connection().at("master_port")))) {
            throw platform::Error("the master's port is taken");
        }
        // Listening blocks until stop(), hence a thread of its own. The constructor returns once
        // the server runs, so the test's next tap finds it answering.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    // stop() makes the listening call return, and without it join() would wait forever. Both
    // happen before the members are destroyed, so the thread does not outlive the server it uses.
    ~Impostor() {
        server_.stop();
        thread_.join();
    }

private:
    httplib::Server server_;
    std::thread thread_;
};

TEST_F(Login, ANewPlayerArrivesInTheMenuAndIsTheSamePlayerAfterARestart) {
    LocalMaster master;
    Journey player(master);
    player.waitForState(GAME_STATE::SPLASH_SCREEN);
    player.picture("splash_logo", 1);
    EXPECT_EQ(player.textOf("txt_version"), "v0.2.2a");
    player.picture("splash", 1);
    player.waitForState(GAME_STATE::MAIN_MENU);
    const std::string alias = aliasOf(player);
    EXPECT_NE(alias, "");
    EXPECT_TRUE(player.shows(cDataManager::Instance()->_userName()));

    // The gold is changed behind the client's back. Seeing 4321 after the restart shows that the
    // login brings the master's figure and not one kept on the device.
    master.execute("UPDATE accounts SET gold = 4321");
    player.restart();
    player.waitForState(GAME_STATE::MAIN_MENU);
    EXPECT_EQ(aliasOf(player), alias);
    EXPECT_TRUE(player.shows("4321"));
}

TEST_F(Login, AnOldVersionMayGoOnAfterASecondThought) {
    // The master asks for 2.0.0 while the client shows v0.2.2a, which is enough to bring the
    // dialog up.
    LocalMaster master(LocalMaster::Options{{"master_game_version", "2.0.0"}});
    Journey player(master);
    player.waitForDialog(DIFFERENT_VERSION);
    player.picture("splash_different_version", 4);
    // The trip to the store must leave the dialog standing, for the next tap needs its other
    // button.
    player.tap("btn_go_to_store");
    player.tap("btn_go_to_continue");
    player.waitForDialog(DIFFERENT_VERSION_CONFIRM);
    player.pressKey(platform::Key::Back);
    player.waitForDialog(DIFFERENT_VERSION);
    player.tap("btn_go_to_continue");
    player.picture("splash_different_version_confirm");
    player.tap("btn_go_to_agree");
    player.waitForState(GAME_STATE::MAIN_MENU);
}

TEST_F(Login, MaintenanceLeavesOneDialogWhoseButtonEndsTheGame) {
    LocalMaster master(LocalMaster::Options{{"maintenance", "true"}});
    Journey player(master);
    player.waitForDialog(MAINTAIN);
    // Back must not close this dialog. The picture lets the game settle for 4 seconds, and the
    // wait of 0 then demands that the dialog is still there.
    player.pressKey(platform::Key::Back);
    player.picture("splash_maintenance", 4);
    player.waitForDialog(MAINTAIN, 0);
    player.tap("btn_exit_game");
    EXPECT_TRUE(player.world().hasQuit());
}

TEST_F(Login, ALateRefusalOfTheFormerSessionDoesNotHoldTheSplashScreen) {
    LocalMaster master;
    Journey player(master);
    // Once the version text shows, the splash screen is up, and the dialog can be raised by hand
    // as a late answer would raise it.
    player.waitFor("txt_version");
    cDialogController::Instance()->f_Public_ShowDialog(SESSION_EXPIRED);
    player.waitForState(GAME_STATE::MAIN_MENU);
}

TEST_F(Login, TwoDevicesTakeAnAccountOverFromEachOther) {
    LocalMaster master;
    Journey first(master);
    first.waitForState(GAME_STATE::MAIN_MENU);
    Journey second(master);
    second.waitForState(GAME_STATE::MAIN_MENU);
    // What a link code does; the menu's own journey types one.
    master.execute(
        fmt::format("INSERT INTO devices (device_hash, alias) SELECT device_hash, '{}' FROM devices WHERE alias = '{}'",
                    aliasOf(first), aliasOf(second)));
    // Read before second.world(), because aliasOf() turns the singletons to the first player. The
    // alias set below must land in the second one's connector.
    const std::string alias = aliasOf(first);
    second.world();
    cNetworkMasterServerRequestConnector::Instance()->f_SetAliasID(alias);
    second.restart();
    second.waitForState(GAME_STATE::MAIN_MENU);

    // The second device's login has ended the first one's session, which the first learns with its
    // next request. Logging in again takes the account back, so at the end the second is refused
    // in the same way.
    first.tap("btn_leaderboard");
    first.waitForDialog(SESSION_EXPIRED);
    first.tap("btn_end_of_session_yes");
    first.waitForDialog(LOGIN_DIFFERENT_DEVICE);
    first.picture("splash_other_device", 4);
    first.tap("btn_different_login_yes");
    first.waitForState(GAME_STATE::MAIN_MENU);
    EXPECT_EQ(aliasOf(first), aliasOf(second));

    second.tap("btn_leaderboard");
    second.waitForDialog(SESSION_EXPIRED);
}

TEST_F(Login, AMasterThatIsDownOrTalksGarbageCanBeTriedAgainAndCostsNothing) {
    LocalMaster master;
    Journey player(master);
    player.waitForState(GAME_STATE::MAIN_MENU);
    const std::vector<int> before = belongingsOf(player);

    master.kill();
    player.restart();
    player.waitForDialog(CANT_LOGIN_TO_SERVER);
    player.picture("splash_cannot_connect");
    // Three kinds of garbage: a web page with a byte that is not valid UTF-8, sound JSON that
    // lacks its data, and JSON that breaks off in the middle.
    for (const char* garbage :
         {"<html>\xFF Sign in to this network</html>", R"({"code":200})", R"({"code":200,"data":[)"}) {
        // Lives for one round. Its destructor frees the port for the next impostor and, after the
        // loop, for the real master.
        const Impostor impostor(master, garbage);
        player.tap("btn_try_gain_connect");
        // The dialog of the former attempt is still open. Without waiting for it to go, the next
        // wait would be met at once and prove nothing about this answer.
        player.waitForDialog(NO_DIALOG);
        player.waitForDialog(CANT_LOGIN_TO_SERVER);
        EXPECT_EQ(belongingsOf(player), before) << garbage;
    }

    master.restart();
    player.tap("btn_try_gain_connect");
    player.waitForState(GAME_STATE::MAIN_MENU);
}

TEST_F(Login, ASlowMasterIsWaitedForOnTheSplashScreenAndInTheMenu) {
    LocalMaster master;
    // Frozen before the journey starts, so that the very first login meets silence.
    master.setFrozen(true);
    Journey player(master);
    player.waitForDialog(CANT_LOGIN_TO_SERVER);
    master.setFrozen(false);
    // The master is a process of its own and needs real seconds to answer once it is thawed. The
    // alias fills in when the late answer is taken in, and the retry then has to lead to the menu.
    player.setRealTime(true);
    player.waitUntil("the late answer", [&] { return !aliasOf(player).empty(); });
    player.setRealTime(false);
    player.tap("btn_try_gain_connect");
    player.waitForState(GAME_STATE::MAIN_MENU);

    master.setFrozen(true);
    player.tap("btn_leaderboard");
    player.waitForDialog(REQUEST_TRY_AGAIN_WARNING);
    player.picture("request_slow");
    player.waitForDialog(REQUEST_DISCONNECTED);
    player.picture("request_disconnected");
    master.setFrozen(false);
    player.setRealTime(true);
    // No second tap on the leader board: the request that was held up has to open it once the
    // master answers.
    player.waitForDialog(LEADER_BOARD);
}

TEST_F(Login, AKilledMasterKeepsWhatItHadAnsweredAndTheSessionGoesOn) {
    LocalMaster master;
    Journey player(master);
    player.waitForState(GAME_STATE::MAIN_MENU);
    master.execute("UPDATE accounts SET gems = 100000");
    // The client learns of the 100000 gems at its next login, so the restart comes before the
    // first snapshot.
    player.restart();
    player.waitForState(GAME_STATE::MAIN_MENU);
    const std::vector<int> atFirst = belongingsOf(player);

    // Each egg is bought in the shop, and the master dies as soon as the client has taken its answer in.
    player.tap("btn_shop");
    const int price = std::stoi(player.textOf("btn_info_buy_egg0/txt_value"));
    for (int purchase = 0; purchase < 10; ++purchase) {
        const int gold = cDataManager::Instance()->_totalGold();
        player.tap("btn_info_buy_egg0/btn_info_buy_egg0");
        player.tap("btn_buy_egg0");
        // An egg holds gold, so a rise in gold means that the answer has arrived. The master is
        // restarted right then, before the egg is even opened on the screen.
        player.waitUntil("the purchase", [&] { return cDataManager::Instance()->_totalGold() > gold; });
        master.restart();
        player.waitFor("gui_open_egg/step0");
        while (player.visible("btn_openegg_tap")) player.tap("btn_openegg_tap");
    }
    const std::vector<int> acknowledged = belongingsOf(player);
    EXPECT_NE(acknowledged, atFirst);
    // Ten eggs at the price on the button: at a price of 30, 100000 gems would become 99700. A
    // purchase lost or charged twice would show here.
    EXPECT_EQ(acknowledged[1], atFirst[1] - 10 * price) << "the gems: each answered egg is paid for";

    player.restart();
    player.waitForState(GAME_STATE::MAIN_MENU);
    // The login replaces the client's figures by the master's, so equality means that the master
    // kept the ten purchases through its ten restarts.
    EXPECT_EQ(belongingsOf(player), acknowledged);
}

TEST_F(Login, ANewPlayerInIndonesiaAgreesToTheNetworkBeforeItIsUsed) {
    struct IndonesianDevice : platform::Device {
        std::string language() const override { return "id"; }
    };
    LocalMaster master;
    Journey::Options options;
    // The device is swapped while the world is being prepared, so that the game finds the language
    // "id" when it starts.
    options.prepare = [](platform::World& world) {
        world.provide<platform::Device>(std::make_shared<IndonesianDevice>());
    };
    Journey player(master, options);
    player.waitForDialog(USING_WIFI);
    player.picture("splash_network_notice", 4);
    // An empty alias shows that no login has taken place before the player agrees.
    EXPECT_EQ(aliasOf(player), "");
    player.tap("btn_agree");
    player.waitForState(GAME_STATE::MAIN_MENU);
}

}  // namespace
}  // namespace duskwend

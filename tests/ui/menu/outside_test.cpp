// What the menu asks of the world outside the game: sign-ins, pages and mail.

#include "net/master/request_connector.h"
#include "platform/core/settings.h"
#include "platform/services/device.h"
#include "platform/services/games_service.h"
#include "shell/main.h"
#include "ui/menu/menu_fixture.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

// Keeps the completion it is given instead of answering, so a test decides when a sign-in ends and
// how, and may end it more than once.
struct ScriptedGames : platform::GamesService {
    void signIn(const Completion& done) override { pending = done; }
    void signOut() override { ++signOuts; }
    void showAchievements() override { shown.emplace_back("achievements"); }
    void showLeaderboard(std::string_view) override { shown.emplace_back("leader board"); }
    User user() const override { return {"Nguyễn Văn Trường", "G7", false}; }
    std::string idToken() const override { return "secret-token"; }
    std::string serverAuthCode() const override { return authCode; }

    Completion pending;
    std::string authCode = "secret-code";
    int signOuts = 0;
    std::vector<std::string> shown;
};

// Answers within the call itself: the login succeeds with an empty result, and the query returns
// whatever profile the test has set.
struct ScriptedSocial : platform::SocialNetwork {
    void logIn(const std::vector<std::string>&, const Completion& done) override { done({}); }
    bool isLoggedIn() const override { return true; }
    void query(std::string_view, const Completion& done) override { done(profile); }

    Result profile;
};

// Notes the addresses in the order they are opened and opens none of them.
struct WatchedDevice : platform::Device {
    void openUrl(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

class MenuOutside : public MenuTest {
protected:
    MenuOutside() { player.tap("btn_setting"); }

    // The sign-in is asked for some time after the tap, hence the wait. Only then does
    // games.pending hold something to call.
    void beginSignIn() {
        player.tap("btn_google_connect");
        player.run(1.1);
    }

    ScriptedGames& games = world().provide<platform::GamesService>(std::make_shared<ScriptedGames>());
    ScriptedSocial& social = world().provide<platform::SocialNetwork>(std::make_shared<ScriptedSocial>());
    WatchedDevice& device = world().provide<platform::Device>(std::make_shared<WatchedDevice>());
};

TEST_F(MenuOutside, OnlyALinkedPlayerIsOfferedTheGamesServicesLists) {
    dialogs().f_Public_ShowDialog_LeaderBoard({});
    EXPECT_FALSE(player.visible("btn_leaderboard_google"));

    // The link is read when the dialog opens, so it is shown again to get the button.
    data().set_isLinkedGoogle(true);
    dialogs().f_Public_ShowDialog_LeaderBoard({});
    player.picture("dialog_leader_board_linked");
    player.tap("btn_leaderboard_google");
    dialogs().f_Public_ShowDialog_Achievements({});
    player.tap("btn_achievement_google");
    EXPECT_THAT(games.shown, testing::ElementsAre("leader board", "achievements"));
}

TEST_F(MenuOutside, OnlyACompleteSignInIsSentWithItsNameCutBetweenLetters) {
    beginSignIn();
    // A failed sign-in and one without a server code both end in signing out, and nothing is sent
    // to the master.
    games.pending(false);
    games.authCode = "";
    games.pending(true);
    EXPECT_EQ(games.signOuts, 2);
    EXPECT_TRUE(http->sent("/auth/verify").empty());

    games.authCode = "secret-code";
    games.pending(true);
    // The name has 17 characters and its first 10 are sent. They take 13 bytes, since ễ needs
    // three and ă two, so a cut by bytes could split a letter.
    EXPECT_EQ(sent("/auth/verify/google", "ggname"), "Nguyễn Văn");
    EXPECT_EQ(sent("/auth/verify/google", "accesstoken"), "secret-token");
}

TEST_F(MenuOutside, ASignInThatEndsAfterTheMenuIsGoneIsDropped) {
    beginSignIn();
    cMain::Instance()->f_Public_RestartGame();
    player.waitForState(GAME_STATE::SPLASH_SCREEN);
    // The completion outlives the menu that asked for it, so it must find that out and do nothing.
    games.pending(true);
    EXPECT_TRUE(http->sent("/auth/verify").empty());
}

TEST_F(MenuOutside, AnUnusableProfileFailsTheSocialLink) {
    using Result = platform::SocialNetwork::Result;
    // In turn: an error, a login called off by the player, and an empty reply. An error or a
    // cancel counts even when a profile comes with it.
    for (const Result& unusable : {Result{"timeout", false, "{}"}, Result{"", true, "{}"}, Result{"", false, ""}}) {
        social.profile = unusable;
        player.tap("btn_facebook_connect");
        EXPECT_EQ(topDialog(), LINK_FACEBOOK_FAILED);
        // Closes the failure dialog, which would otherwise cover the connect button for the next
        // round.
        backKey();
    }
    EXPECT_TRUE(http->sent("/auth/verify").empty());

    social.profile = {"", false, R"({"name": "Uga Buga"})"};
    player.tap("btn_facebook_connect");
    EXPECT_EQ(sent("/auth/verify/facebook", "fbname"), "Uga Buga");
}

TEST_F(MenuOutside, TakingAnOlderAccountDropsTheOtherLinkAndLogsInAgain) {
    data().set_isLinkedGoogle(true);
    // The arguments are the older account's id, name, level and points. Its id has to come back in
    // the next login.
    dialogs().f_Public_ShowDialog(LINK_FACEBOOK_ACCOUNT, {"OLD7", "Uga", 4, 500});
    player.tap("btn_use_old_yes");
    // The fixture's own login was the first, so the second is the one that follows the switch.
    player.waitUntil("the next login", [this] { return http->sent("/auth/login").size() == 2; });
    EXPECT_EQ(sent("/auth/login", "aid"), "OLD7");
    EXPECT_TRUE(data()._isLinkedFacebook());
    EXPECT_FALSE(data()._isLinkedGoogle());
    EXPECT_EQ(games.signOuts, 1);
}

TEST_F(MenuOutside, PagesAndMailOpenOnlyOnceTheirAddressIsSet) {
    player.tap("btn_privacy");
    player.tap("btn_help");
    EXPECT_THAT(device.opened, testing::IsEmpty());

    platform::Settings& settings = world().service<platform::Settings>();
    settings.set("site_url", "https://example.org");
    settings.set("support_mail", "help@example.org");
    settings.set("store_url", "https://example.org/store");
    player.tap("btn_privacy");
    player.tap("btn_help");
    // The star tapped last counts, so the first round ends on btn_rate3 and writes a mail, while
    // the second stays on btn_rate4 and goes to the store.
    for (const char* stars : {"btn_rate3", "btn_rate4"}) {
        dialogs().f_Public_ShowDialog(RATING);
        player.tap("btn_rate4");
        player.tap(stars);
        player.tap("btn_rate_now");
        EXPECT_EQ(topDialog(), SETTINGS);
    }
    using testing::StartsWith;
    // The list is in the order of the taps. The mails are compared only by their beginnings; the
    // A1 in the first is the player's id from the login, and %0A is a line break.
    EXPECT_THAT(
        device.opened,
        testing::ElementsAre(
            "https://example.org/privacy-policy/",
            StartsWith(
                "mailto:help@example.org?subject=Brisken Klomar Help&body=Sent%20from%3A%20Desktop%0AID%3A%20A1%0A"),
            StartsWith("mailto:help@example.org?subject=Brisken Klomar feedback&body=We%27d%20love"),
            "https://example.org/store"));
}

}  // namespace
}  // namespace duskwend

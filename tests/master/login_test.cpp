/*
 * Plays logins and account requests against a master that lives in the test process, and checks
 * the numeric codes that come back. A login stores the alias and token in the Player, and later
 * requests send that token, so the order of logins decides whose session is alive. Time passes
 * only where a test moves the clock, and a restart leaves just what the data folder holds.
 */
#include <fstream>
#include <sstream>

#include "master/master_fixture.h"

namespace master {
namespace {

using Login = MasterTest;

TEST_F(Login, FindsTheAccountAgainByAliasOrByDeviceAfterARestart) {
    Player player = newPlayer();
    // A battle and a chest give the account something to lose, so that the comparison below is not
    // between two fresh accounts.
    fightBot(player, true, 3);
    ask(player, "/reward/chest/daily");
    const Json before = stateOf(player);

    restart();
    EXPECT_EQ(stateOf(player), before);
    // This player has a device but no alias, so loginForm leaves out "aid" and the account must be
    // found by "did" alone.
    Player withLostSave{player.device};
    EXPECT_EQ(stateOf(withLostSave), before);
    EXPECT_NE(newPlayer("device-b").alias, player.alias);
}

TEST_F(Login, RefusesWhatItCannotTrust) {
    Player player = newPlayer();
    // Each case changes an otherwise good login. A malformed value gives 203, a well-formed one
    // that does not fit gives 1101, and an old version gives 900.
    const std::pair<Form, int> cases[] = {
        {{{"hkey", std::string(32, '0')}}, 1101},
        {{{"ctdate", "2025-06-09-02"}}, 1101},
        {{{"ctdate", "yesterday"}}, 203},
        {{{"did", ""}}, 203},
        {{{"odid_flag", "2"}}, 203},
        {{{"version", "0.9"}}, 900},
        {{{"did", "a-stranger-who-knows-the-alias"}, {"odid_flag", "1"}}, 1101},
    };
    for (const auto& [changes, code] : cases)
        EXPECT_EQ(logIn(player, changes), Json::object({{"code", code}})) << changes.encode();

    EXPECT_EQ(codeOf(ask(player, "/auth/req/time")), 200) << "a refused login must not end the session";
    EXPECT_EQ(codeOf(logIn(player, {{"version", "0.9"}, {"flag_version", "1"}})), 200);
}

TEST_F(Login, ATokenLastsUntilTheNextLoginOrForADay) {
    Player player = newPlayer();
    // The copy keeps the first token, which the renewal below replaces.
    Player earlier = player;
    const Json renewal = send("/auth/relogin", {{"aid", player.alias}, {"did", player.device}});
    player.token = renewal["data"]["token_id"].asString();
    EXPECT_GT(renewal["data"]["card_char"].size(), 0);

    EXPECT_EQ(codeOf(ask(earlier, "/auth/req/time")), 1102);
    EXPECT_EQ(ask(player, "/auth/req/time")["datetime"].asString(), "2025-02-09 06:00:00");
    // The clock now stands exactly one day after the renewal, and at that moment the token is
    // already refused.
    now += kDay;
    EXPECT_EQ(codeOf(ask(player, "/auth/req/time")), 1102);
    EXPECT_EQ(codeOf(send("/auth/relogin", {{"did", "never-seen"}})), 1101);
}

TEST_F(Login, MaintenanceTurnsPlayersAwayButNotRooms) {
    Player player = newPlayer();
    // The next request builds a new master, which then sees the maintenance flag.
    restart();
    config.maintenance = true;
    EXPECT_EQ(codeOf(logIn(player)), 901);
    EXPECT_EQ(codeOf(ask(player, "/reward/chest/daily")), 901);
    EXPECT_EQ(codeOf(send("/inter/count/search", {}, Port::Internal)), 200);
}

TEST_F(Login, ALinkCodeMovesTheAccountToASecondDeviceOnce) {
    Player first = newPlayer();
    Player second = newPlayer("device-b");
    const auto redeem = [&](Player& player, const std::string& code) {
        return ask(player, "/auth/device/link/verify", {{"key_code", code}, {"did", player.device}});
    };

    const Json stale = ask(first, "/auth/device/link/generate");
    // "expired" is a number of seconds to live, and the code is dead as soon as exactly that many
    // have passed.
    now += stale["expired"].asInt();
    EXPECT_EQ(codeOf(redeem(second, stale["key_code"].asString())), 2702);

    const std::string code = ask(first, "/auth/device/link/generate")["key_code"].asString();
    ASSERT_EQ(code.size(), 16u);
    // None of these three refusals uses up the code: the right device can still redeem it
    // afterwards.
    EXPECT_EQ(codeOf(redeem(first, code)), 2701);
    EXPECT_EQ(codeOf(redeem(second, std::string(16, 'A'))), 2703);
    EXPECT_EQ(codeOf(ask(second, "/auth/device/link/verify", {{"key_code", code}, {"did", "device-c"}})), 1101);
    EXPECT_EQ(redeem(second, code)["alias_id"].asString(), first.alias);
    EXPECT_EQ(codeOf(redeem(second, code)), 2703);
    EXPECT_EQ(codeOf(ask(first, "/auth/device/link/generate")), 2705);

    // The second device's login ends the first one's session (1102), and the first can no longer
    // log in plainly (1004). With "odid_flag" set to 1 it takes the account back, which shuts out
    // the second in turn.
    second.alias = first.alias;
    EXPECT_EQ(codeOf(logIn(second)), 200);
    EXPECT_EQ(codeOf(ask(first, "/auth/req/time")), 1102);
    EXPECT_EQ(codeOf(logIn(first)), 1004);
    EXPECT_EQ(codeOf(send("/auth/relogin", {{"aid", first.alias}, {"did", first.device}})), 1004);
    EXPECT_EQ(codeOf(logIn(first, {{"odid_flag", "1"}})), 200);
    EXPECT_EQ(codeOf(logIn(second)), 1004);
}

TEST_F(Login, LinkCodesAreLimitedPerDay) {
    Player player = newPlayer();
    for (int made = 0; made < 5; ++made) EXPECT_EQ(codeOf(ask(player, "/auth/device/link/generate")), 200);
    EXPECT_EQ(codeOf(ask(player, "/auth/device/link/generate")), 2704);
    // From six in the morning this leads to 05:59 the next day. That is less than 24 hours, so the
    // limit is no rolling day, and the token, which lasts a day, still works.
    now += kDay - kMinute;
    EXPECT_EQ(codeOf(ask(player, "/auth/device/link/generate")), 200);
}

TEST_F(Login, NoSecretIsStoredInTheClear) {
    Player player = newPlayer("a-secret-device-id");
    const std::string code = ask(player, "/auth/device/link/generate")["key_code"].asString();

    std::stringstream stored;
    for (const auto& file : std::filesystem::directory_iterator(config.dataFolder))
        stored << std::ifstream(file.path()).rdbuf();
    // Finding the alias shows that the search does reach the stored data; without that, not
    // finding the secrets would prove nothing.
    ASSERT_NE(stored.str().find(player.alias), std::string::npos);
    for (const std::string& secret : {player.device, player.token, code}) {
        EXPECT_EQ(stored.str().find(secret), std::string::npos) << secret;
    }
}

TEST_F(Login, ANameIsChangedOnceAndOnlyToSomethingShowable) {
    Player player = newPlayer();
    const auto rename = [&](const std::string& name, const char* social = "0") {
        return codeOf(ask(player, "/auth/change/name", {{"name", name}, {"flag", social}}));
    };
    // Besides blank, broken and overlong names, these are bytes that are not UTF-8: two impossible
    // ones, a three-byte character cut after two, and a slash written in two bytes.
    for (const char* name : {"", "   ", "two\nlines", "\xFF\xFE", "cut\xE1\xBB", "\xC0\xAF", "seventeen letters"}) {
        EXPECT_EQ(rename(name), 203) << name;
    }
    EXPECT_EQ(rename("Social", "1"), 1101) << "or names could be changed for ever";
    EXPECT_EQ(rename("Việt'); --\""), 200);
    EXPECT_EQ(rename("Again"), 1003);

    // The quotes and dashes must come back unchanged, so the name may not become part of an SQL
    // statement on its way.
    EXPECT_EQ(ask(player, "/auth/top/rank")["data"][0]["name"].asString(), "Việt'); --\"");
    EXPECT_EQ(stateOf(player)["status_name"].asInt(), 1);
}

TEST_F(Login, OutsideAccountsAreRefused) {
    Player player = newPlayer();
    EXPECT_EQ(codeOf(ask(player, "/auth/verify/google", {{"accesstoken", "x"}})), 2604);
    EXPECT_EQ(codeOf(ask(player, "/auth/verify/facebook", {{"accesstoken", "x"}})), 1101);
}

}  // namespace
}  // namespace master

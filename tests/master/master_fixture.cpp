/*
 * Builds the surroundings of a master test and turns short calls into whole requests. A request
 * goes from logIn, ask or report through send into the master, which is created when first needed,
 * and its text comes back as Json. Settings, bots and both clocks are members that a test changes
 * directly; settings and bots must be set before the master is made, or be followed by a restart.
 */
#include "master/master_fixture.h"

#include "master/account_store.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

Time sixInTheMorning() {
    std::tm date{};
    date.tm_year = 2025 - 1900;
    date.tm_mon = 1;
    // Months count from zero, so this is February.
    date.tm_mday = 9;
    date.tm_hour = 6;
    // A negative value lets mktime find out whether daylight saving applies, so that the local
    // hour is six in any time zone.
    date.tm_isdst = -1;
    return std::mktime(&date);
}

}  // namespace

MasterTest::MasterTest() : now(sixInTheMorning()) {
    // The random part keeps the folders of tests that run at the same time apart.
    config.dataFolder = std::filesystem::temp_directory_path() / ("duskwend-master-" + platform::secureRandomHex(8));
    config.internalPassword = kPassword;
    // The fixed "hkey" in loginForm belongs to this text; after a change here, that proof must be
    // worked out again.
    config.loginConstant = "twenty-letters-long.";
    config.skipTutorial = true;
    config.maxRooms = 0;
    for (const int map : {1, 2, 3}) {
        for (const Side side : {Side::Trade, Side::Thief})
            bots.push_back({map, side, 0, recordOf(map, static_cast<int>(side))});
    }
}

MasterTest::~MasterTest() {
    // The master goes first, so that errors it logs while closing are still checked and its files
    // are closed before the folder is removed.
    restart();
    EXPECT_THAT(log.take(platform::log::Level::Error), testing::IsEmpty());
    std::filesystem::remove_all(config.dataFolder);
}

Master& MasterTest::master() {
    // The two clocks read the members at each call, so a change of `now` reaches a running master
    // at once.
    if (!master_)
        master_.emplace(
            config, tables, bots, [this] { return now + wallClockShift; }, [this] { return now; }, 1);
    return *master_;
}

Json MasterTest::send(const std::string& path, Form fields, Port port) {
    return Json::parse(master().answer({.port = port, .path = path, .fields = std::move(fields)}).value_or(""));
}

Json MasterTest::ask(Player& player, const std::string& path, Form fields) {
    // The id moves on with each request. A test that wants to send the same request twice copies
    // the Player beforehand.
    fields.set("rid", std::to_string(player.nextRequestId++));
    fields.set("tk", player.token);
    return send(path, fields);
}

Json MasterTest::report(const std::string& path, Form fields) {
    fields.set("pwd", std::string(kPassword));
    return send(path, fields, Port::Internal);
}

Form MasterTest::loginForm(const Player& player, const Form& changes) {
    // The proof was worked out with md5sum, for this reading and the constant above.
    Form form{{"did", player.device},      {"version", "1.0.0"},
              {"flag_version", "0"},       {"hkey", "a7b21d561ed6d647bef029086723e2b2"},
              {"ctdate", "2025-05-09-02"}, {"odid_flag", "0"}};
    if (!player.alias.empty()) form.set("aid", player.alias);
    // Applied last, so that a test's values win over the defaults and the alias.
    for (const auto& [name, value] : changes) form.set(name, value);
    return form;
}

Json MasterTest::logIn(Player& player, const Form& changes) {
    Json answer = send("/auth/login", loginForm(player, changes));
    if (codeOf(answer) == 200) {
        player.alias = answer["data"]["alias_id"].asString();
        player.token = answer["data"]["token_id"].asString();
    }
    return answer;
}

Player MasterTest::newPlayer(std::string device) {
    Player player{std::move(device)};
    EXPECT_EQ(codeOf(logIn(player)), 200);
    return player;
}

Json MasterTest::stateOf(Player& player) {
    // This is a real login, so it replaces the player's token and ends the sessions of earlier
    // copies.
    Json state = logIn(player)["data"];
    state.erase("token_id");
    state.erase("login_time");
    return state;
}

void MasterTest::edit(const Player& player, const std::function<void(Account&)>& change) {
    Database database(config.dataFolder / "master.sqlite");
    // A running master may have the same file open, so reading and writing back happen in one
    // transaction.
    database.transaction([&] {
        Account account = loadAccount(database, player.alias);
        change(account);
        storeAccount(database, account);
    });
}

Form MasterTest::countsFor(const std::vector<std::string>& aliases, int count) {
    Form form;
    for (const auto& [field, kinds] : {std::pair("quest", 10), std::pair("achiev", 5)}) {
        Json pairs = Json::array();
        // With a count of 2, "quest" becomes [[0,2],[1,2],...,[9,2]] and "achiev" stops at [4,2].
        for (int id = 0; id < kinds; ++id) pairs.push(Json::array({id, count}));
        Json sides = Json::array();
        for (const std::string& alias : aliases) sides.push(Json::object({{"aid", alias}, {field, pairs}}));
        form.set(field, sides.dump());
    }
    return form;
}

Json MasterTest::fightBot(Player& player, bool wins, int count, Side side) {
    Form result = countsFor({player.alias}, count);
    result.set("botkey",
               ask(player, "/auth/battle/reqbot", {{"bottype", std::string(nameOf(side))}})["botkey"].asString());
    result.set("wflag", wins ? "1" : "2");
    // The time must pass between the bot request above and the reward request below, since that is
    // the battle's length.
    now += kLongestBattle;
    return ask(player, "/reward/bot/chest/req", result);
}

Form MasterTest::eggOf(const Json& answer) {
    return {{"chtid", std::to_string(answer["chtid"].asInt())}, {"chtkey", answer["chtkey"].asString()}};
}

std::string MasterTest::recordOf(int map, int mark) {
    return platform::base64Encode(
        platform::Bytes{1, 0, 2, 0, 0, static_cast<std::uint8_t>(map), static_cast<std::uint8_t>(mark)});
}

}  // namespace master

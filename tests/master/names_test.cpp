#include "master/master_fixture.h"
#include "platform/core/display_name.h"
#include "platform/crypto/sealed_text.h"
#include "platform/net/server.h"

namespace master {
namespace {

using testing::ElementsAreArray;
using testing::MatchesRegex;

/// A name that would turn, break or hide the text around it, and how it is shown once the hidden part is gone.
/// Empty when nothing that shows is left.
struct HiddenCase {
    const char* name;
    const char* shown;
};

const HiddenCase kHidden[] = {
    {"\u202EgnoL iaH", "gnoL iaH"},
    {"Ann\u2066a", "Anna"},
    {"\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B", ""},
    {"Line\u2028Two", "LineTwo"},
    {"\uFEFFBom", "Bom"},
    {"\u3164\u115F\u1160\uFFA0", ""},
    {"Kim\u3164", "Kim"},
    {"Max\uFFFF", "Max"},
    {"Pri\uE000v", "Priv"},
    {"Far\U000F0001", "Far"},
    // Set aside for characters that draw nothing, or a hieroglyph format control, known to the tables or not.
    {"ab\u2065cd", "abcd"},
    {"\uFFF0\U000E0000\U000E0002", ""},
    {"\U00013439Ra", "Ra"},
};

class Names : public MasterTest {
protected:
    Names() {
        config.roomProgram = std::filesystem::read_symlink("/proc/self/exe");
        setenv("STAND_IN_ROOM_FOLDER", config.dataFolder.c_str(), 1);
    }

    std::vector<std::string> leaderBoard(Player& player) {
        const Json rows = ask(player, "/auth/top/rank")["data"];
        std::vector<std::string> names;
        for (const Json& row : rows.items()) names.push_back(row["name"].asString());
        return names;
    }

    std::string seatTicket(Player& player) { return ask(player, "/room/trade/search")["ticket"].asString(); }

    static std::string nameIn(const std::string& ticket) {
        const auto payload = platform::openSealedText(kPassword, "duskwend-seat", ticket);
        EXPECT_TRUE(payload.has_value()) << ticket;
        return Json::parse(payload.value_or("{}"))["name"].asString();
    }

    /// Players whose names were written straight into the data, as before the master checked them, in a room each, and
    /// on the leader board in that order. Each owns every card at its top level, which makes the longest ticket.
    std::vector<Player> playersWithStoredNames(const std::vector<std::string>& names) {
        config.maxRooms = static_cast<int>(names.size());
        std::vector<Player> players;
        for (std::size_t at = 0; at < names.size(); ++at) {
            players.push_back(newPlayer("device-" + std::to_string(at)));
            edit(players.back(), [&](Account& account) {
                account.name = names[at];
                account.renamed = true;
                account.trophies = 100000 - static_cast<int>(at);
                account.level = 99;
                for (const auto& [id, card] : tables.cards) account.cards[id] = {card.maxLevel, 1};
            });
        }
        return players;
    }

    int rename(Player& player, const std::string& name) {
        return codeOf(ask(player, "/auth/change/name", {{"name", name}, {"flag", "0"}}));
    }
};

TEST_F(Names, ANameThatWouldTurnOrHideTheTextIsRefusedAndCostsNoRename) {
    Player player = newPlayer();
    const std::string before = stateOf(player)["name"].asString();
    for (const HiddenCase& hidden : kHidden) EXPECT_EQ(rename(player, hidden.name), 203) << hidden.name;
    for (const char* blank : {"\u2800\u2800", "\u0301\u0300", " \uFE0F ", "\u3000\u00A0"})
        EXPECT_EQ(rename(player, blank), 203) << blank;

    EXPECT_EQ(stateOf(player)["name"].asString(), before);
    EXPECT_EQ(stateOf(player)["status_name"].asInt(), 0);
    EXPECT_EQ(rename(player, "Hai Long"), 200);
}

TEST_F(Names, AShowableNameIsTakenWithItsMarksAndItsSpacesTidied) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nguyễn Văn Long", "Nguyễn Văn Long"},
        // Decomposed, as some keyboards type it: the marks follow their letters and must stay.
        {"Nguye\u0302\u0303n Va\u0306n", "Nguye\u0302\u0303n Va\u0306n"},
        {"  Hai   Long  ", "Hai Long"},
        {"Hai\u3000\u00A0Long", "Hai Long"},
        {"Trần\u2003Thị", "Trần Thị"},
    };
    std::vector<std::string> shown;
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        Player player = newPlayer("device-" + std::to_string(at));
        edit(player, [&](Account& account) { account.trophies = 1000 - static_cast<int>(at); });
        EXPECT_EQ(rename(player, cases[at].first), 200) << cases[at].first;
        EXPECT_EQ(stateOf(player)["name"].asString(), cases[at].second);
        shown.emplace_back(cases[at].second);
    }
    Player reader = newPlayer("reader");
    std::vector<std::string> board = leaderBoard(reader);
    board.resize(shown.size());
    EXPECT_THAT(board, ElementsAreArray(shown));
}

// Names taken before the master checked for hidden characters are cleaned when it opens its data, so that no answer
// serves them raw.
TEST_F(Names, AStoredNameIsShownAsWhatItIsOnTheLeaderBoardAndInATicket) {
    std::vector<std::string> names;
    for (const HiddenCase& hidden : kHidden) names.emplace_back(hidden.name);
    std::vector<Player> players = playersWithStoredNames(names);
    Player nameless = newPlayer("nameless");
    Database(config.dataFolder / "master.sqlite")
        .run("UPDATE accounts SET name = NULL WHERE alias = ?", {nameless.alias});
    restart();

    EXPECT_THAT(stateOf(nameless)["name"].asString(), MatchesRegex("Crood[0-9]{4}"));
    const std::vector<std::string> board = leaderBoard(players.front());
    ASSERT_GE(board.size(), std::size(kHidden));
    for (std::size_t at = 0; at < std::size(kHidden); ++at) {
        const HiddenCase& hidden = kHidden[at];
        const std::string ticket = nameIn(seatTicket(players[at]));
        if (*hidden.shown == '\0') {
            // Nothing of it shows, so the account is given a name as a new one is.
            EXPECT_THAT(board[at], MatchesRegex("Crood[0-9]{4}")) << hidden.name;
        } else {
            EXPECT_EQ(board[at], hidden.shown) << hidden.name;
        }
        EXPECT_EQ(ticket, board[at]) << hidden.name;
        EXPECT_EQ(stateOf(players[at])["name"].asString(), board[at]) << hidden.name;
        EXPECT_EQ(stateOf(players[at])["status_name"].asInt(), 1) << "the rename stays used up";
    }
}

// A name kept from before is held to the rename's length as well, counted once its hidden characters are gone, so that
// no answer serves a longer one and its seat ticket still fits in the greeting that shows it to the room.
TEST_F(Names, AStoredNameIsCutToTheRenamesLengthOnTheLeaderBoardAtLoginAndInATicket) {
    std::string goose;
    for (int count = 0; count < 2000; ++count) goose += "\U0001FABF";
    const std::pair<std::string, std::string> cases[] = {
        {goose, goose.substr(0, 16 * std::string_view("\U0001FABF").size())},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        // A cut that ends on a space leaves it off.
        {"Nguyen Van Long Hai", "Nguyen Van Long"},
        {"Hai\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B Long", "Hai Long"},
        // Marks are characters too, as the rename counts them.
        {"Nguye\u0302\u0303n Va\u0306n Long", "Nguye\u0302\u0303n Va\u0306n Lo"},
    };
    std::vector<std::string> names;
    for (const auto& [stored, shown] : cases) names.push_back(stored);
    std::vector<Player> players = playersWithStoredNames(names);
    restart();

    const std::vector<std::string> board = leaderBoard(players.front());
    ASSERT_GE(board.size(), std::size(cases));
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        const std::string& shown = cases[at].second;
        EXPECT_EQ(board[at], shown);
        EXPECT_EQ(stateOf(players[at])["name"].asString(), shown);
        const std::string sealed = seatTicket(players[at]);
        EXPECT_EQ(nameIn(sealed), shown);
        // A greeting carries the packed digest, of five bytes at most, and the ticket after its two bytes of length.
        EXPECT_LE(5 + 2 + sealed.size(), platform::net::Server::kMaxMessageBytes) << shown;
    }
}

TEST_F(Names, TheNamesThatTheMasterGivesAreShownAsTheyAre) {
    for (int made = 0; made < 20; ++made) {
        Player player = newPlayer("device-" + std::to_string(made));
        const std::string name = stateOf(player)["name"].asString();
        EXPECT_FALSE(platform::holdsHiddenCharacter(name)) << name;
        EXPECT_EQ(platform::cleanDisplayName(name), name);
    }
}

}  // namespace
}  // namespace master

// Requests to the local master that no honest client or room would send.

#include <netinet/in.h>
#include <unistd.h>

#include "faults/client_requests.h"
#include "faults/monkey.h"
#include "faults/rounds.h"
#include "support/local_master.h"
#include "support/puppet_account.h"

namespace duskwend {
namespace {

using platform::Form;

/// One of each type, as the game sends it.
std::vector<master::Request> overhear(Monkey& monkey) {
    // Requests are kept by path, so a later one of the same type replaces the earlier. The map
    // also puts the list in order of path, which keeps a run repeatable from its seed.
    std::map<std::string, master::Request> byPath;
    monkey.master.misbehave = [&](const platform::http::Request& request) {
        const master::Request received = TestMaster::received(request);
        byPath[received.path] = received;
        return monkey.master.honestly(request);
    };
    for (const REQUEST_PACKAGE_TYPE type : clientRequestTypes()) {
        provoke(monkey, type);
        monkey.wait(0.5);
        // Each type is provoked from the same starting place, whatever dialog or screen the one
        // before has opened.
        monkey.findWayBack();
        EXPECT_TRUE(byPath.contains(std::string(f_RequestPath(type)))) << f_RequestName(type);
    }
    // The hook refers to byPath, which ends with this function, so it must not stay behind in the
    // master.
    monkey.master.misbehave = nullptr;

    std::vector<master::Request> requests;
    for (const auto& [path, request] : byPath) requests.push_back(request);
    return requests;
}

/// Each has the fields of all, since a room's requests share most of them.
std::vector<master::Request> roomRequests(const std::string& password, const std::string& alias) {
    // Builds a JSON list with one entry for the given alias and one for 'other', the two players
    // of the match that the test sets up. The name becomes the key: "quest" gives
    // "quest":[[0,3],[1,2],[4,9]]. Since the text opens with a bracket, Mutator::form damages it
    // as JSON.
    const auto counts = [&](std::string_view name) {
        return fmt::format(R"([{{"aid":"{1}","{0}":[[0,3],[1,2],[4,9]]}},{{"aid":"other","{0}":[[0,1],[3,4]]}}])", name,
                           alias);
    };
    const Form fields{{"pwd", password},           {"roomid", "r7"},    {"aid", alias},
                      {"bottype", "thief"},        {"winner", "trade"}, {"mapid", "1"},
                      {"rec", "AQACAAABAA=="},     {"pt_hdcount", "4"}, {"quest", counts("quest")},
                      {"achiev", counts("achiev")}};
    std::vector<master::Request> requests;
    // Walks the enumeration from the first room request until one is no longer internal. This
    // counts on the room's types standing next to each other.
    for (int type = static_cast<int>(REQUEST_PACKAGE_TYPE::HTTP_GSR_SAVE_RECORD);
         f_IsInternalRequest(REQUEST_PACKAGE_TYPE{type}); ++type) {
        requests.push_back({master::Port::Internal, std::string(f_RequestPath(REQUEST_PACKAGE_TYPE{type})), fields});
    }
    return requests;
}

// Writes the four tables out as one text, so that comparing two of them shows whether a request
// has changed anything. A null cell leaves just its comma.
std::string possessions(master::Database& database) {
    std::string text;
    for (const char* query :
         {"SELECT * FROM accounts", "SELECT * FROM cards", "SELECT * FROM eggs", "SELECT * FROM achievements"}) {
        for (const master::Row& row : database.rows(query)) {
            for (const master::Value& cell : row)
                text += (cell.isNull() ? "" : cell.isText() ? cell.text() : std::to_string(cell.wide())) + ',';
        }
    }
    return text;
}

TEST(MutatedRequests, AreServedOrRefusedWithoutHarm) {
    forEachSeed(1, [](std::uint64_t seed) {
        Monkey monkey(seed, Monkey::Account::Spoilt);
        master::Database& database = monkey.master.database();
        std::vector<master::Request> requests = overhear(monkey);
        // The login is found without a check, so overhear must have caught one.
        const master::Request login = *std::ranges::find(requests, "/auth/login", &master::Request::path);
        const std::string alias = *login.fields.find("aid");
        std::ranges::copy(roomRequests(TestMaster::kPassword, alias), std::back_inserter(requests));
        // The second player is a copy of the account under another alias. Going through a
        // temporary table carries all columns over without naming them.
        database.run("CREATE TEMP TABLE copy AS SELECT * FROM accounts");
        database.run("UPDATE copy SET alias = 'other'");
        database.run("INSERT INTO accounts SELECT * FROM copy");

        int requestId = 1000;
        for (int round = 0; round < 25; ++round) {
            monkey.master.spoilAccounts();
            // The match and the bot battle are put back each round, since a request of the round
            // before may have used them up. Room, aliases and key are the ones that the requests
            // name.
            database.run(
                "INSERT OR REPLACE INTO matches (room, map, trade_alias, thief_alias, made_at) VALUES ('r7', 1, ?, "
                "'other', 0)",
                {alias});
            database.run("INSERT OR REPLACE INTO bot_battles VALUES (?, 'key', 1, 'trade', ?)",
                         {alias, monkey.master.now() - master::kLongestBattle});
            std::string token;
            for (master::Request request : requests) {
                // Taken from an honest login whenever there is no valid token, so later requests
                // do not all fail for want of one.
                if (token.empty()) token = Json::parse(monkey.master.answer(login))["data"]["token_id"].asString();
                if (request.has("botkey")) request.fields.set("botkey", "key");
                const auto sign = [&] {
                    if (request.has("tk")) request.fields.set("tk", token);
                    request.fields.set("rid", std::to_string(++requestId));
                };
                sign();
                request.fields = monkey.dice.form(request.fields);
                // The request is signed before the damage so that token and number are there to be
                // damaged. Two times in three it is signed again, which undoes that part and lets
                // the rest of the damage past the first checks. A token field that was dropped
                // stays dropped, while the number is always put back.
                if (!monkey.dice.oneIn(3)) sign();

                // Taken after any login above, which may itself write to the account, so that a
                // difference is the doing of this request alone.
                const std::string before = possessions(database);
                const int code = Json::parse(monkey.master.answer(request))["code"].asInt();
                tally("mutated requests to the master");
                SCOPED_TRACE(request.path + ' ' + request.fields.encode().substr(0, 2000));
                ASSERT_THAT(code, testing::Not(testing::AnyOf(0, 999)));
                // These answers are refusals, and a refused request must leave no trace in what
                // the players own.
                if (code == 201 || code == 203 || code == 1101 || code == 1102) {
                    ASSERT_EQ(possessions(database), before);
                }
                // With several arguments min gives the smallest of them, so gold 5 and gems -1 are
                // enough to find a row. No row may be found.
                ASSERT_FALSE(database.row(
                    "SELECT 1 FROM accounts WHERE min(gold, gems, trophies, quest_count) < 0 UNION "
                    "SELECT 1 FROM cards WHERE copies < 0 UNION SELECT 1 FROM achievements WHERE count < 0"));
                // A login replaces the token.
                if (request.path.ends_with("login")) token.clear();
            }
        }
        monkey.expectProgressToSurvive();
    });
}

/// Sends the bytes and hangs up, with or without waiting for the answer.
void shout(int port, const std::string& bytes, bool waits) {
    const int line = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // If the master has already hung up, MSG_NOSIGNAL makes this an error to pass over. Otherwise
    // SIGPIPE would end the whole test program.
    send(line, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Tells the master that nothing more will come. Without it, a Content-Length larger than the
    // body could leave both sides waiting for each other.
    shutdown(line, SHUT_WR);
    for (char answer[1024]; waits && recv(line, answer, sizeof answer, 0) > 0;) {
    }
    close(line);
}

TEST(MutatedRequests, DoNotStopTheMasterFromListening) {
    forEachSeed(1, [](std::uint64_t seed) {
        Mutator dice(seed);
        const LocalMaster master;
        for (int round = 0; round < 300; ++round) {
            const std::string body =
                dice.form({{"did", "device"}, {"version", "1.0.0"}, {"tk", "token"}, {"pwd", "word"}}).encode();
            // The length may be right, arbitrary or absent, and the chunked header stands before a
            // body that is not in chunks, so the master has to cope with where a request ends as
            // well as with what it says.
            const std::string request = fmt::format(
                "{}{} HTTP/1.1\r\nHost: here\r\n{}\r\n\r\n{}",
                dice.pick({"POST /auth/login?rid=", "POST /inter/room/remove?rid=", "GET /auth/req/time?tk=", "POST /",
                           "GET /"}),
                platform::percentEncode(dice.word()),
                dice.pick<std::string>({fmt::format("Content-Length: {}", body.size()),
                                        fmt::format("Content-Length: {}", dice.number()), "Transfer-Encoding: chunked",
                                        "Content-Type: multipart/form-data; boundary=x",
                                        fmt::format("Range: bytes={}-{}", dice.number(), dice.number())}),
                body);
            const int port = std::stoi(master.connection().at(dice.pick({"master_port", "internal_port"})));
            // Two requests in three are damaged once more as raw text, which also breaks the
            // request line and headers. One caller in five does not wait for the answer.
            shout(port, dice.oneIn(3) ? request : dice.text(request), !dice.oneIn(5));
            tally("mutated HTTP requests");
        }
        const TestWorld world;
        // After all the noise an ordinary player must still be able to get an account.
        EXPECT_FALSE(PuppetAccount(master).alias().empty());
    });
}

}  // namespace
}  // namespace duskwend

// Requests to the master, from players on its client port and from rooms on its internal one. The input is the path,
// a line break and the fields as the query and form carry them. "@token" and "@alias" in a field stand for the
// session and alias of an account that the target logs in first, so that the input reaches past the session check;
// a room's requests find its host and guest, copies of that account, matched in the room "r7".

#include <bitset>

#include "faults/test_master.h"
#include "fuzz/support/fault.h"
#include "fuzz/support/fuzz_world.h"
#include "fuzz/support/match_world.h"
#include "platform/crypto/digest.h"

namespace {

using namespace duskwend;

struct Session {
    TestMaster master{1, true};
    std::string token, alias;

    Session() {
        master.spoilAccounts();
        // The proof that the game's login carries, made as the game makes it.
        const std::string ctdate = "2031-05-04-09";
        const std::string bits = std::bitset<15>(std::stoull("2031050409")).to_string();
        const std::string proof = platform::md5Hex(platform::md5Hex(bits) + TestMaster::kLoginConstant);
        const Json login = Json::parse(master.answer(master::Request{.path = "/auth/login",
                                                                     .fields = {{"did", "fuzz-device"},
                                                                                {"version", "1.0.0"},
                                                                                {"flag_version", "0"},
                                                                                {"odid_flag", "0"},
                                                                                {"ctdate", ctdate},
                                                                                {"hkey", proof}}}));
        token = login["data"]["token_id"].asString();
        alias = login["data"]["alias_id"].asString();
        // The host and guest of the room's requests, as copies of that account.
        master::Database& database = master.database();
        for (const char* player : {fuzz::SeatedRoom::kHost, fuzz::SeatedRoom::kGuest}) {
            database.run("CREATE TEMP TABLE copy AS SELECT * FROM accounts WHERE alias = ?", {alias});
            database.run("UPDATE copy SET alias = ?", {std::string(player)});
            database.run("INSERT INTO accounts SELECT * FROM copy");
            database.run("DROP TABLE copy");
        }
        master.spoilAccounts();
    }

    /// The room of the room's requests, matched anew for each input, as its battle may have been settled.
    void matchRoom() {
        master.database().run(
            "INSERT OR REPLACE INTO matches (room, map, trade_alias, thief_alias, made_at) VALUES ('r7', 1, ?, ?, "
            "1940922000)",
            {std::string(fuzz::SeatedRoom::kHost), std::string(fuzz::SeatedRoom::kGuest)});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const duskwend::fuzz::QuietLog quiet;
    static Session* const session = new Session;
    const std::string_view text = fuzz::textOf(data, size);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    std::optional<platform::Form> fields = platform::Form::decode(text.substr(std::min(lineEnd + 1, text.size())));
    if (!fields) return 0;
    for (const char* name : {"tk", "aid"}) {
        const std::string* value = fields->find(name);
        if (value && *value == "@token") fields->set(name, session->token);
        if (value && *value == "@alias") fields->set(name, session->alias);
    }
    master::Request request{.path = std::string(text.substr(0, lineEnd)), .fields = std::move(*fields)};
    request.port = request.path.starts_with("/inter/") ? master::Port::Internal : master::Port::Client;
    if (request.port == master::Port::Internal) session->matchRoom();
    const std::optional<std::string> answer = session->master.answer(request);
    // A request that makes the master fail inside, rather than refuse it, is a fault.
    if (answer && Json::parse(*answer)["code"].asInt() == 999) fuzz::fault("the master failed inside");
    return 0;
}

// duskwend-fuzz-seeds FOLDER: plays the game's own code against itself and writes what passes by into
// FOLDER/<target>/, the first corpus of each fuzz target: the bundled battle records, a save that the game wrote, the
// client's requests and the master's honest answers to each, both sides of a room's battle, and strangers' datagrams.

#include <fstream>
#include <iostream>
#include <regex>
#include <tuple>

#include "data/data_manager.h"
#include "data/string_cipher.h"
#include "fuzz/support/fuzz_world.h"
#include "fuzz/support/match_world.h"
#include "master/bots.h"
#include "net/master/request_connector.h"
#include "platform/crypto/base64.h"
#include "platform/storage/storage.h"
#include "shell/main.h"
#include "support/client_request_calls.h"
#include "support/strangers.h"
#include "ui/menu/splash_screen.h"

namespace duskwend {
namespace {

namespace fs = std::filesystem;

class Corpora {
public:
    explicit Corpora(fs::path folder) : folder_(std::move(folder)) {}

    void add(const std::string& target, std::string_view input) {
        fs::create_directories(folder_ / target);
        std::ofstream(folder_ / target / std::to_string(++count_[target]), std::ios::binary) << input;
        // Dates travel inside answers and saves.
        static const std::regex date(R"(\d{4}-\d\d-\d\d[ T][0-9:.Z]+)");
        if (target == "date") return;
        const std::string text(input);
        for (std::sregex_iterator at(text.begin(), text.end(), date), end; at != end; ++at) {
            if (dates_.insert(at->str()).second) add("date", at->str());
        }
    }
    void add(const std::string& target, const platform::Bytes& input) {
        add(target, std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
    }
    int count(const std::string& target) { return count_[target]; }

private:
    fs::path folder_;
    std::map<std::string, int> count_;
    std::set<std::string> dates_;
};

void addRecords(Corpora& corpora) {
    platform::Assets assets;
    for (const master::Bot& bot : master::loadBundledBots(assets)) {
        for (const char* target : {"record", "record_replay"})
            corpora.add(target, platform::base64Decode(bot.record).value());
    }
}

/// The master's form of a request, with the client's session and alias in the placeholders that the master target
/// fills in.
std::string masterInput(const master::Request& request, const std::set<std::string>& tokens,
                        const std::map<std::string, std::string>& aliases) {
    platform::Form fields = request.fields;
    for (const char* name : {"tk", "aid"}) {
        const std::string* value = fields.find(name);
        if (!value) continue;
        if (tokens.contains(*value)) fields.set(name, "@token");
        if (const auto alias = aliases.find(*value); alias != aliases.end()) fields.set(name, alias->second);
    }
    return request.path + '\n' + fields.encode();
}

/// The client, logged in to an honest master, sends every request it can; each request and its answer are kept.
void addClientExchanges(Corpora& corpora) {
    TestMaster master(1, true);
    TestWorld game;
    game.makeCurrent();
    master.serve(game);
    std::vector<std::pair<master::Request, std::string>> exchanges;
    master.misbehave = [&](const platform::http::Request& request) {
        TestMaster::Outcome outcome = master.honestly(request);
        exchanges.emplace_back(TestMaster::received(request), outcome.transfer.text);
        return outcome;
    };
    game.loadSceneNow("start");
    game.runUntil([] { return cMain::Instance()->m_CurrentGS == GAME_STATE::SPLASH_SCREEN; });
    game.step();
    GS_SplashScreen::Instance()->cancelAll();
    GS_SplashScreen::Instance()->setEnabled(false);

    const auto& types = clientRequestTypes();
    for (std::size_t index = 0; index < types.size(); ++index) {
        master.spoilAccounts();
        if (index > 0) fuzz::sendRequest(types[0]);
        game.run(0.2);
        const std::size_t before = exchanges.size();
        fuzz::sendRequest(types[index]);
        game.run(0.5);
        for (std::size_t each = before; each < exchanges.size(); ++each) {
            if (exchanges[each].first.path != f_RequestPath(types[index])) continue;
            corpora.add("answers", static_cast<char>(index) + exchanges[each].second);
            corpora.add("json", exchanges[each].second);
        }
    }
    std::set<std::string> tokens;
    for (const auto& [request, answer] : exchanges) {
        const Json token = Json::parse(answer)["data"]["token_id"];
        if (token.isString()) tokens.insert(token.asString());
    }
    const std::string& alias = cNetworkMasterServerRequestConnector::Instance()->_aliasID();
    for (const auto& [request, answer] : exchanges)
        corpora.add("master", masterInput(request, tokens, {{alias, "@alias"}}));

    // The save that all of this has left.
    cDataManager::Instance()->f_Public_SaveDataToLocal();
    const std::string save = game.service<platform::Storage>().get(cDataManager::k_SaveKey).value();
    corpora.add("save_cipher", save);
    const std::string record = StringCipher::Instance()->Decrypt(save).value();
    corpora.add("save_record", record);
    corpora.add("json", record);
}

/// A battle in a room: what the host says, what it is told, and what the room asks of its master.
void addMatch(Corpora& corpora) {
    struct Heard {
        platform::net::Bytes packet;
        bool isFromRoom, isHost;
    };
    std::vector<Heard> packets;
    std::vector<master::Request> roomRequests;
    fuzz::SeatedRoom match(
        fuzz::SeatedRoom::Stage::InBattle,
        [&](const platform::net::Bytes& packet, bool isFromRoom, bool isHost) {
            packets.push_back({packet, isFromRoom, isHost});
        },
        [&](const master::Request& request) { roomRequests.push_back(request); });
    match.room.makeCurrent();
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 10 == 0) {
            match.host->drop(CHAR_CARD_ID::C001_BIG_CROOD, Vec3(0, 0, 2));
            match.host->command(cPlayer::kCmdCmd_RequestChat, EMOTICON_TYPE{2}, JOB_TYPE::PROTECTOR);
        }
        if (frame % 10 == 5) match.guest->drop(CHAR_CARD_ID::C002_MONKEY, Vec3(0, 0, 12));
        match.step();
    }
    // The end of the battle, and the room's requests for its result.
    match.killTrader();
    for (int frame = 0; frame < 300 && !match.room.hasQuit(); ++frame) match.step();
    // The first packets set the scene and its objects up; of the many that follow, which say much the same, one in
    // ten is kept.
    int fromRoom = 0;
    for (const auto& [packet, isFromRoom, isHost] : packets) {
        if (!isFromRoom) {
            std::string input(1, isHost ? '\0' : '\1');
            input.append(packet.begin(), packet.end());
            corpora.add("room_messages", input);
        }
        if (isFromRoom && isHost && (++fromRoom <= 50 || fromRoom % 10 == 0)) corpora.add("client_messages", packet);
    }
    for (const master::Request& request : roomRequests) corpora.add("master", masterInput(request, {}, {}));
}

/// What strangers may send to either end of a connection: nothing, too much, and the start of a connection.
void addDatagrams(Corpora& corpora) {
    const auto datagram = [](std::uint8_t end, std::size_t length, std::string_view bytes) {
        std::string input{static_cast<char>(end), static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
        return input.append(bytes);
    };
    // An ENet connect to no peer yet, with a code that no host expects.
    std::string connect(2 + 48, '\0');
    connect[0] = '\x0F';
    connect[1] = '\xFF';
    connect[2] = '\x82';
    corpora.add("transport", datagram(0, 0, ""));
    corpora.add("transport", datagram(0, 4097, "x") + datagram(1, 4097, "y"));
    corpora.add("transport", datagram(0, connect.size(), connect) + datagram(1, connect.size(), connect));
    // The seat's own connect, and then one from the same socket with its code a bit off.
    std::string seat, other;
    for (const auto& [into, code, id] : {std::tuple(&seat, 0x5dc621d9u, 1u), std::tuple(&other, 0x5dc621d8u, 2u)}) {
        const platform::net::Bytes bytes = duskwend::connectDatagram(code, id);
        into->assign(bytes.begin(), bytes.end());
    }
    corpora.add("transport", datagram(0, seat.size(), seat) + datagram(0, other.size(), other));
}

}  // namespace
}  // namespace duskwend

int main(int argc, char** argv) {
    using namespace duskwend;
    if (argc != 2) {
        std::cerr << "Usage: duskwend-fuzz-seeds FOLDER\n";
        return 2;
    }
    Corpora corpora(argv[1]);
    addRecords(corpora);
    addClientExchanges(corpora);
    addMatch(corpora);
    addDatagrams(corpora);
    for (const char* target : {"record", "record_replay", "save_cipher", "save_record", "date", "json", "answers",
                               "master", "room_messages", "client_messages", "transport"})
        std::cout << corpora.count(target) << " seeds for " << target << '\n';
    return 0;
}

/*
 * Stands in for the network between the game and its master: the client that `serve` puts into the
 * world passes requests to a `Master` in the same process, working on a temporary folder. The
 * world's Receive phase advances the time that `now` gives the master and hands over the answers
 * that are due. `secrets` gathers what must stay out of a log as requests and answers pass, and
 * `expectNoSecrets` searches a log for it.
 */
#include "faults/test_master.h"

#include "platform/core/settings.h"

namespace duskwend {
namespace {

namespace http = platform::http;

/// A morning in 2031.
constexpr master::Time kBeginning = 1940922000;

master::Master makeMaster(const std::filesystem::path& folder, bool skipTutorial, master::Master::Clock clock,
                          std::uint64_t seed) {
    const master::Config config{.dataFolder = folder,
                                .internalPassword = TestMaster::kPassword,
                                .loginConstant = TestMaster::kLoginConstant,
                                .skipTutorial = skipTutorial,
                                .maxRooms = 0};
    platform::Assets assets;
    // The test's one clock is also the steady one: it never goes back.
    return {config, master::Tables::load(assets),    master::loadBundledBots(assets), clock,
            clock,  static_cast<std::uint32_t>(seed)};
}

}  // namespace

class TestMaster::Line final : public http::Client {
public:
    explicit Line(TestMaster& master) : master_(master) {}

    // The outcome is settled here, so the master has already acted on a request while its answer
    // is still delayed. The game gets a blank transfer, which `run` fills in later, even when the
    // delay is 0.
    std::shared_ptr<const http::Transfer> send(const http::Request& request) override {
        Outcome outcome = master_.misbehave ? master_.misbehave(request) : master_.honestly(request);
        return underWay_.emplace_back(std::make_shared<http::Transfer>(), std::move(outcome)).first;
    }

    void run(platform::Phase phase) override {
        if (phase != platform::Phase::Receive) return;
        const double seconds = world().clock().unscaledDelta();
        master_.elapsed_ += seconds;
        for (auto& [transfer, outcome] : underWay_) {
            // Writes into the object that the game already holds. With a delay of 0.5 and frames
            // of 0.2 seconds, 0.3, 0.1 and -0.1 remain, so the answer lands in the third frame.
            if ((outcome.delay -= seconds) <= 0) *transfer = outcome.transfer;
        }
        std::erase_if(underWay_, [](const auto& entry) { return entry.first->isDone; });
    }

private:
    TestMaster& master_;
    std::vector<std::pair<std::shared_ptr<http::Transfer>, Outcome>> underWay_;
};

// The clock reads `elapsed_`, which is declared before `master_` and so is already 0 should the
// master ask for the time while it is built.
TestMaster::TestMaster(std::uint64_t seed, bool skipTutorial)
    : secrets{kLoginConstant, kPassword},
      master_(makeMaster(
          folder_.path(), skipTutorial, [this] { return now(); }, seed)),
      database_(folder_.path() / "master.sqlite") {}

master::Time TestMaster::now() const {
    return kBeginning + static_cast<master::Time>(elapsed_);
}

void TestMaster::serve(platform::World& world) {
    platform::Settings& settings = world.service<platform::Settings>();
    settings.set("login_constant", kLoginConstant);
    settings.set("internal_password", kPassword);
    settings.set("debug_log", "true");
    secrets.insert(settings.text("save_pass"));
    world.clock().setWallTime(std::chrono::system_clock::from_time_t(now()));
    // The client keeps a reference to this object, which must therefore outlive the world's use of
    // it.
    world.provide<http::Client>(std::make_shared<Line>(*this));
}

master::Request TestMaster::received(const http::Request& request) {
    const std::size_t pathStart = request.url.find('/', std::string_view("http://").size());
    const std::size_t mark = request.url.find('?');
    const std::string path = request.url.substr(pathStart, mark - pathStart);
    return {.port = path.starts_with("/inter/") ? master::Port::Internal : master::Port::Client,
            .path = path,
            .fields = platform::Form::decode(request.url.substr(mark + 1) + '&' + request.form.encode()).value()};
}

std::string TestMaster::answer(const http::Request& request) {
    for (const char* name : {"hkey", "accesstoken", "key_code"}) {
        // An empty secret would be found in any log, and so is left out.
        if (const std::string* value = request.form.find(name); value && !value->empty()) secrets.insert(*value);
    }
    return answer(received(request));
}

std::string TestMaster::answer(const master::Request& request) {
    const std::string text = master_.answer(request).value_or("");
    const Json answer = Json::parse(text);
    for (const Json& secret : {answer["data"]["token_id"], answer["key_code"]}) {
        if (secret.isString()) secrets.insert(secret.asString());
    }
    return text;
}

void TestMaster::spoilAccounts() {
    database_.transaction([&] {
        database_.run(R"(
            UPDATE accounts SET renamed = 0, gold = 900000, gems = 90000, trophies = 345, highest_trophies = 345,
                rank_rewards_taken = 0, free_eggs_opened = 0, last_free_egg_at = 0, quests_done = 0, quest_count = 99,
                link_codes_made = 0)");
        database_.run(R"(
            INSERT OR REPLACE INTO cards SELECT alias, column1, column2, 1, 900 FROM accounts, (VALUES
                (0, 0), (0, 1), (0, 2), (0, 3), (0, 4), (0, 5), (0, 6), (0, 7), (0, 13), (1, 0), (1, 1), (1, 2)))");
        // `?1` is the master's time: 1940922000 gives 1940921940, then 1940832000, which is 25
        // hours earlier, and for the third egg no time at all.
        database_.run(R"(
            INSERT OR REPLACE INTO eggs SELECT alias, column1, 'key' || column1, column2, 2, column3 FROM accounts,
                (VALUES (1, 'green', ?1 - 60), (2, 'blue', ?1 - 90000), (3, 'purple', NULL)))",
                      {std::int64_t{now()}});
        database_.run("DELETE FROM eggs WHERE slot > 3");
        database_.run("INSERT OR REPLACE INTO achievements SELECT alias, 0, 9000, 0 FROM accounts");
        database_.run("UPDATE offers SET bought = 0");
    });
}

void expectNoSecrets(const std::string& log, const std::set<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        for (const std::string& spelling : {secret, platform::percentEncode(secret)}) {
            const std::size_t at = log.find(spelling);
            if (at == std::string::npos) continue;
            // On the log's first line `rfind` finds nothing, and npos + 1 wraps to 0. In
            // "ok\ntk=abc" the secret "abc" at 6 gives a line start of 3 and the report "tk=abc".
            const std::size_t lineStart = log.rfind('\n', at) + 1;
            ADD_FAILURE() << "The log gives a secret away: " << log.substr(lineStart, at + spelling.size() - lineStart);
        }
    }
}

}  // namespace duskwend

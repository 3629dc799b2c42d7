// The client as a whole: how soon it shows something, and how much memory it takes and keeps.

#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "budget.h"
#include "meters.h"
#include "platform/assets/assets.h"
#include "platform/audio/mixer.h"
#include "platform/crypto/secrets.h"
#include "shell/main.h"
#include "support/battle_play.h"
#include "support/journey.h"
#include "support/local_master.h"
#include "support/test_battle.h"

namespace duskwend::bench {
namespace {

using namespace std::chrono_literals;

constexpr double kMostMebibytes = 300;

/// The real program with an offscreen window and a loudspeaker that leads nowhere. It knows nothing of this machine's
/// user, so the graphics driver's store of compiled shaders starts empty with each new `home`.
class ClientProcess {
public:
    ClientProcess(const std::filesystem::path& home, std::string_view arguments) {
        const std::string command = fmt::format(
            "echo $$; exec env -i HOME='{0}' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 "
            "'{1}' --settings '{0}/settings.json' {2} 2>&1",
            home.string(), (platform::programFolder() / "duskwend").string(), arguments);
        output_ = popen(command.c_str(), "r");
        if (!output_ || std::fscanf(output_, "%d", &id_) != 1) throw platform::Error("cannot start the client");
    }
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;
    ~ClientProcess() {
        kill(id_, SIGKILL);
        pclose(output_);
    }

    /// Until its log says that a scene whose name ends so is drawn.
    void waitForScene(std::string_view name) {
        const std::string words = fmt::format("{} is on the screen", name);
        char line[512] = "";
        while (!std::strstr(line, words.c_str())) {
            if (!std::fgets(line, sizeof line, output_)) throw platform::Error("the client ended: {}", line);
            if (std::strstr(line, " error ")) throw platform::Error("the client logged {}", line);
        }
    }

    pid_t id() const { return id_; }

    double peakAfter(std::chrono::seconds time) const {
        std::this_thread::sleep_for(time);
        return mebibytes(id_, "status", "VmHWM:");
    }

private:
    FILE* output_ = nullptr;
    pid_t id_ = 0;
};

void writeSettings(const std::filesystem::path& home, const LocalMaster& master) {
    std::ofstream file(home / "settings.json");
    file << '{';
    for (const auto& [key, value] : master.connection()) file << fmt::format(R"("{}": "{}", )", key, value);
    file << fmt::format(R"("save_pass": "{}"}})", platform::secureRandomHex(16));
}

MEASUREMENT(RealClient) {
    const LocalMaster master;
    const TempFolder home;
    writeSettings(home.path(), master);
    std::optional<ClientProcess> client;
    for (const char* start : {"The very first start", "A later start"}) {
        client.reset();
        const double time = milliseconds([&] { client.emplace(home.path(), "").waitForScene("splash_screen"); });
        reportAtMost(fmt::format("{}, to the first frame of the title screen", start), time, 1000, "ms");
        report("  its processor time, over all threads", processorSeconds(client->id()) * 1000, "ms");
        client->waitForScene("main_menu");
        reportAtMost("  most memory resident, up to the menu", client->peakAfter(3s), kMostMebibytes, "MiB");
    }
    client.emplace(home.path(), "--debug-battle 3").waitForScene("map03");
    reportAtMost("Most memory resident in a battle on map 3", client->peakAfter(5s), kMostMebibytes, "MiB");
}

using Draw = void (*)(platform::World&);

/// The start of a battle in which all kinds of card are dropped, drawn once a second, and back to the menu.
void visitBattle(Journey& player, int map, Draw draw) {
    constexpr int kSeconds = 25;
    constexpr int kTroopKinds = static_cast<int>(CHAR_CARD_ID::TOTAL);
    constexpr int kSpellKinds = static_cast<int>(SPELL_CARD_ID::TOTAL);
    enterBattle({.map = map});
    waitForTrader(player);
    const Handle<GS_ActionPhase> screen = GS_ActionPhase::Instance();
    for (int second = 0; second < kSeconds; ++second) {
        cTraderController& trader = *screen->m_TraderController;
        trader.f_Public_Common_Heal(trader._totalHP());
        const Vec3 place = trader.node().position() + Vec3(0, 0, 8);
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) {
            screen->f_Public_Replay_Spawn(side, {static_cast<CHAR_CARD_ID>(second % kTroopKinds), 0}, place, true);
            screen->f_Public_Replay_Spawn(side, {static_cast<SPELL_CARD_ID>(second % kSpellKinds), 0}, place, true);
        }
        player.run(1);
        draw(player.world());
    }
    cMain::Instance()->f_Public_ChangeGameState(GAME_STATE::MAIN_MENU);
    player.waitForState(GAME_STATE::MAIN_MENU);
    player.run(2);
    draw(player.world());
}

/// Leaves the same sounds in memory every time: all music, since these battles outrun its synthesis, and no effect that
/// has ended. The mixer lets go of those when another starts.
void settleSound(platform::World& world, platform::Mixer& mixer) {
    for (const std::string& music : world.assets().list("sounds/music")) {
        world.assets().load<platform::AudioClip>(platform::assetName(music))->samples();
    }
    std::vector<float> heard(std::size_t{5} * platform::kSampleRate);
    mixer.render(heard);
    mixer.play(world.assets().load<platform::AudioClip>("tap_button2"), 1, false);
}

double heapMebibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double residentMebibytes() {
    return mebibytes(getpid(), "status", "VmRSS:");
}

/// How much a gauge rises from the fifth battle, when every map has been seen, to the twentieth, on the same map.
double growthOverBattles(Draw draw, double (*gauge)()) {
    constexpr int kSettled = 5;
    constexpr int kBattles = 20;
    const LocalMaster master;
    Journey player(master);
    auto& mixer = player.world().provide<platform::Mixer>(std::make_shared<platform::Mixer>(platform::kSampleRate));
    player.waitForState(GAME_STATE::MAIN_MENU);

    double settled = 0;
    for (int battle = 1; battle <= kBattles; ++battle) {
        visitBattle(player, 1 + battle % 3, draw);
        settleSound(player.world(), mixer);
        if (battle == kSettled) settled = gauge();
    }
    return gauge() - settled;
}

MEASUREMENT(TwentyBattles) {
    reportAtMost("Growth of the game's own heap, battles 5 to 20",
                 growthOverBattles([](platform::World&) {}, heapMebibytes), 0.1, "MiB");
    // The rasteriser keeps the working memory of a few past frames, which makes this figure wander by some MiB.
    reportAtMost("Growth of the memory resident when they are drawn", growthOverBattles(show, residentMebibytes), 8,
                 "MiB");
    reportAtMost("Most memory resident, menu and battles with every card", mebibytes(getpid(), "status", "VmHWM:"),
                 kMostMebibytes, "MiB");
}

}  // namespace
}  // namespace duskwend::bench

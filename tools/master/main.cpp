// duskwend-master: a stand-in for the master server, so that the game runs on one machine. See docs/master-protocol.md.

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "master/listener.h"
#include "master/master.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr timespec kReapInterval{.tv_sec = 0, .tv_nsec = 250'000'000};

struct Options {
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> settingsFile;
};

std::optional<Options> readOptions(const std::vector<std::string>& arguments) {
    if (arguments.size() % 2 != 0) return std::nullopt;
    Options options;
    for (std::size_t at = 0; at < arguments.size(); at += 2) {
        if (arguments[at] == "--data") {
            options.dataFolder = arguments[at + 1];
        } else if (arguments[at] == "--settings") {
            options.settingsFile = arguments[at + 1];
        } else {
            return std::nullopt;
        }
    }
    return options.dataFolder.empty() ? std::nullopt : std::optional(options);
}

template <class Clock>
double secondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// Before any thread starts, so that all of them leave these signals to the main thread's wait.
sigset_t holdStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const Options& options) {
    const sigset_t stopSignals = holdStopSignals();
    // The accounts are private, also in a folder that others may read.
    umask(S_IRWXG | S_IRWXO);
    master::Config config = master::Config::from(platform::Settings::load(options.settingsFile));
    config.dataFolder = options.dataFolder;
    if (config.roomProgram.empty()) config.roomProgram = platform::programFolder() / "duskwend-room";

    // The master is declared first, to outlive the listeners' threads, but made last, to know their ports.
    std::optional<master::Master> master;
    master::Listener clients(master::Port::Client, config.listenAddress, config.clientPort);
    master::Listener rooms(master::Port::Internal, "127.0.0.1", config.internalPort);
    config.internalPort = rooms.port();
    platform::Assets assets;
    master.emplace(config, master::Tables::load(assets), master::loadBundledBots(assets),
                   secondsOn<std::chrono::system_clock>, secondsOn<std::chrono::steady_clock>, std::random_device()());

    const auto answer = [&](const master::Request& request) { return master->answer(request); };
    clients.serve(answer);
    rooms.serve(answer);
    // Whoever started the master waits for this line.
    std::printf("duskwend-master is listening on port %d, and for its rooms on port %d\n", clients.port(),
                rooms.port());
    std::fflush(stdout);

    while (sigtimedwait(&stopSignals, nullptr, &kReapInterval) < 0) master->reapRooms();
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs("usage: duskwend-master --data DIR [--settings FILE]\n", stderr);
        return kExitUsage;
    }
    try {
        serve(*options);
        return 0;
    } catch (const std::exception& error) {
        platform::log::error("{}", error.what());
        return kExitFailure;
    }
}

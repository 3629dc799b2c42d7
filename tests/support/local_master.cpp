/*
 * Runs a real master as a child process for the length of a test. The options travel to it as
 * environment variables, its ports come back through a "ready" file, and its log is a file in the
 * same folder. start() waits for the ports and stores them in the options, so a restart listens
 * where clients already connect. Each master leads a process group, by which its rooms are found
 * and ended even after the master itself is gone.
 */
#include "support/local_master.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/crypto/secrets.h"

namespace duskwend {
namespace {

constexpr std::chrono::seconds kStartPatience{30};
/// A log line is "12:34:56.789 level text".
constexpr std::size_t kTimeStampLength = 12;

// A file that is missing or cannot be opened reads as empty. start() counts on that until "ready"
// is written, and rooms() for processes that vanish during the scan.
std::string readFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The test's own environment, with the options in place of whatever settings the developer has.
std::vector<std::string> environmentFor(const LocalMaster::Options& options,
                                        const std::filesystem::path& configFolder) {
    std::vector<std::string> entries{"XDG_CONFIG_HOME=" + configFolder.string()};
    for (const auto& [key, value] : options) {
        // The option max_rooms with value 0 becomes DUSKWEND_MAX_ROOMS=0.
        std::string name = key;
        std::ranges::transform(name, name.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        entries.push_back("DUSKWEND_" + name + '=' + value);
    }
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        if (!text.starts_with("DUSKWEND_") && !text.starts_with("XDG_CONFIG_HOME=")) entries.emplace_back(text);
    }
    return entries;
}

pid_t launch(const std::filesystem::path& folder, std::vector<std::string> environment) {
    const std::string program = platform::programFolder() / "duskwend-master";
    const std::string logFile = folder / "log";
    const std::string readyFile = folder / "ready";
    // These point into `environment`, which must stay unchanged until the exec. They are made
    // before the fork, so the child does not have to allocate memory, which could hang if another
    // thread held the allocator's lock.
    std::vector<char*> entries;
    for (std::string& entry : environment) entries.push_back(entry.data());
    entries.push_back(nullptr);
    // Otherwise a restart would read the ports that the previous process wrote.
    std::filesystem::remove(readyFile);

    const pid_t child = fork();
    if (child < 0) throw platform::Error("cannot start {}", program);
    if (child > 0) return child;
    // A new group with the child as its leader, so the group's id equals process_, as start()
    // records it.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // A test that crashes leaves no master behind.
    dup2(open(readyFile.c_str(), O_WRONLY | O_CREAT, 0600), STDOUT_FILENO);
    dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
    // Keeps the test's own sockets and files from staying open in the master and its rooms.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    execle(program.c_str(), program.c_str(), "--data", folder.c_str(), nullptr, entries.data());
    // Reached when the exec fails. It leaves without running the test program's exit handlers or
    // flushing its copied buffers, and start() notices the ended child.
    _exit(127);
}

}  // namespace

LocalMaster::LocalMaster(const Options& options) : options_(options) {
    // insert() leaves existing keys alone, so these are defaults that the caller's options
    // override.
    options_.insert({{"master_port", "0"},
                     {"internal_port", "0"},
                     {"login_constant", platform::secureRandomHex(10)},
                     {"internal_password", platform::secureRandomHex(16)},
                     {"skip_tutorial", "true"},
                     {"max_rooms", "0"}});
    start();
}

LocalMaster::~LocalMaster() {
    // The master goes first, so it cannot open a room after the list of rooms is taken. The log is
    // read last, to include what they wrote until then.
    kill();
    for (const pid_t room : rooms()) ::kill(room, SIGKILL);
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);) {
        // Matches the level right after the time stamp; the same word further on in a message
        // gives another position.
        if (line.find(" error ") == kTimeStampLength) ADD_FAILURE() << "The master or a room logged: " << line;
    }
}

void LocalMaster::start() {
    process_ = launch(folder_.path(), environmentFor(options_, folder_.path()));
    groups_.push_back(process_);

    const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
    int clientPort = 0;
    int internalPort = 0;
    // Skips to the first number and then to the second. Until both are there, sscanf() returns
    // less than 2 and the loop goes on.
    while (std::sscanf(readFile(folder_.path() / "ready").c_str(), "%*[^0-9]%d%*[^0-9]%d", &clientPort,
                       &internalPort) != 2) {
        // A result other than 0 means that the child has ended and been reaped. Clearing the id
        // keeps kill() from signalling a process that is no longer ours.
        if (waitpid(process_, nullptr, WNOHANG) != 0) process_ = 0;
        if (process_ == 0 || std::chrono::steady_clock::now() > deadline) {
            kill();
            throw platform::Error("duskwend-master did not start; is it built? {}", log());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    options_["master_port"] = std::to_string(clientPort);
    options_["internal_port"] = std::to_string(internalPort);
}

LocalMaster::Options LocalMaster::connection() const {
    Options settings;
    for (const char* key : {"master_port", "internal_port", "login_constant", "internal_password"})
        settings[key] = options_.at(key);
    return settings;
}

void LocalMaster::connect(platform::Settings& settings) const {
    for (const auto& [key, value] : connection()) settings.set(key, value);
}

void LocalMaster::kill() {
    if (process_ == 0) return;
    ::kill(process_, SIGKILL);
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

void LocalMaster::restart(const Options& changes) {
    kill();
    for (const auto& [key, value] : changes) options_[key] = value;
    start();
}

void LocalMaster::setFrozen(bool frozen) {
    ASSERT_NE(process_, 0);
    ::kill(process_, frozen ? SIGSTOP : SIGCONT);
    // Returns once the process has really stopped; the signal alone does not wait for that.
    if (frozen) waitpid(process_, nullptr, WUNTRACED);
}

std::vector<pid_t> LocalMaster::rooms() const {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Names in /proc that are not numbers give 0 and are skipped.
        const pid_t id = std::atoi(entry.path().filename().c_str());
        if (id <= 0 || id == process_ || std::ranges::count(groups_, getpgid(id)) == 0) continue;
        // One that has ended has no command line any more, even while it waits to be reaped.
        if (!readFile(entry.path() / "cmdline").empty()) found.push_back(id);
    }
    return found;
}

std::string LocalMaster::log() const {
    return readFile(folder_.path() / "log");
}

void LocalMaster::execute(const std::string& sql) const {
    sqlite3* database = nullptr;
    sqlite3_open((folder_.path() / "master.sqlite").c_str(), &database);
    // The master uses the same database, so a lock is waited for up to five seconds.
    sqlite3_busy_timeout(database, 5000);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

void LocalMaster::finishBotBattles() const {
    // Shifts every row, so repeated calls add up.
    execute("UPDATE bot_battles SET handed_out_at = handed_out_at - 180");  // The longest battle.
}

}  // namespace duskwend

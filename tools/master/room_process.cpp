/*
 * Starts a room as a child process, watches for it to listen on its UDP port, and kills and reaps
 * it. The child's id is the shared state: 0 means no process, and stop and isRunning change it
 * under one mutex, so that neither uses an id the other has already given up. The wait for the
 * port takes that mutex only for brief checks, so another thread can stop the room meanwhile,
 * which ends the wait.
 */
#include "master/room_process.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/core/log.h"

namespace master {
namespace {

constexpr std::chrono::milliseconds kProbeInterval{4};

class UdpSocket {
public:
    UdpSocket() = default;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() { close(descriptor); }

    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

sockaddr_in addressOf(in_addr_t host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(host);
    address.sin_port = htons(static_cast<in_port_t>(port));
    return address;
}

/// Where a program that listens on `address` is reached from this machine.
in_addr_t localHostAt(const std::string& address) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &wanted, &found) != 0) return INADDR_LOOPBACK;
    const in_addr_t host = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return host == INADDR_ANY ? INADDR_LOOPBACK : host;
}

/// A datagram to a closed local port bounces at once. Trying to bind the port would take it from the room.
bool isUdpPortOpen(const sockaddr_in& address) {
    const UdpSocket probe;
    if (connect(probe.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
    if (send(probe.descriptor, "", 1, 0) != 1) return false;
    pollfd bounce{.fd = probe.descriptor, .events = 0, .revents = 0};
    // The socket is connected, so a bounce is reported to it as an error, which poll returns even
    // with no events asked for. Silence for the whole 4 ms counts as open.
    return poll(&bounce, 1, static_cast<int>(kProbeInterval.count())) == 0;
}

std::vector<std::string> environmentWith(std::map<std::string, std::string> variables) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // emplace leaves existing names alone, so the given variables win over inherited ones.
        if (const char* equals = std::strchr(*entry, '='))
            variables.emplace(std::string(*entry, equals - *entry), equals + 1);
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) entries.push_back(name + '=' + value);
    return entries;
}

// The pointers lead into the strings, which must outlive them unchanged; the null at the end marks
// where the list stops.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

RoomProcess::RoomProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& variables) {
    std::vector<std::string> commandLine{program.string()};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = environmentWith(variables);

    // A room that inherited the listening sockets would keep a restarted master off its own ports.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // The master blocks its stop signals in every thread, which a room must not inherit either.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    const int error = posix_spawn(&id_, program.c_str(), &files, &attributes, pointersTo(commandLine).data(),
                                  pointersTo(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        // A failed start must leave 0 here, which stop checks for before it signals or waits for
        // anything.
        id_ = 0;
        platform::log::warning("cannot start {}: {}", program.string(), std::generic_category().message(error));
    }
}

RoomProcess::~RoomProcess() {
    stop();
}

void RoomProcess::stop() {
    const std::scoped_lock lock(mutex_);
    if (id_ == 0) return;
    kill(id_, SIGKILL);  // A room stores nothing, so there is nothing for it to finish.
    // Reaping the child frees its id, which the system may then reuse, so id_ is cleared under the
    // same lock.
    waitpid(id_, nullptr, 0);
    id_ = 0;
}

bool RoomProcess::isRunning() {
    const std::scoped_lock lock(mutex_);
    // With WNOHANG, 0 means still running; the child's id or an error both mean there is nothing
    // left to wait for.
    if (id_ != 0 && waitpid(id_, nullptr, WNOHANG) != 0) id_ = 0;
    return id_ != 0;
}

bool RoomProcess::waitUntilListening(const std::string& address, int port, std::chrono::milliseconds patience) {
    const sockaddr_in target = addressOf(localHostAt(address), port);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (isRunning() && std::chrono::steady_clock::now() < deadline) {
        if (isUdpPortOpen(target)) return true;
        std::this_thread::sleep_for(kProbeInterval);
    }
    return false;
}

int findFreeUdpPort() {
    const UdpSocket holder;
    // Port 0 lets the system choose, and getsockname reads the choice back. The port is held only
    // until the return; a result of 0 reports failure.
    sockaddr_in address = addressOf(INADDR_ANY, 0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(holder.descriptor, generic, size) != 0 || getsockname(holder.descriptor, generic, &size) != 0) return 0;
    return ntohs(address.sin_port);
}

}  // namespace master

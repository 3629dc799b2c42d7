#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace master {

/// One running room program. It does not outlive this object, and several threads may ask about it at once.
class RoomProcess {
public:
    /// Starts the program directly, never through a shell, with `variables` laid over this process's environment.
    RoomProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& variables);
    ~RoomProcess();
    RoomProcess(const RoomProcess&) = delete;
    RoomProcess& operator=(const RoomProcess&) = delete;

    /// False when it could not be started or has ended. Asking also reaps it.
    bool isRunning();
    /// Ends it now, if it still runs.
    void stop();
    /// Blocks until the program has bound its UDP port at that address of this machine; false when it ends or the time
    /// runs out first.
    bool waitUntilListening(const std::string& address, int port, std::chrono::milliseconds patience);

private:
    std::mutex mutex_;
    pid_t id_ = 0;
};

/// A UDP port that nothing on this machine uses at the moment, or 0.
int findFreeUdpPort();

}  // namespace master

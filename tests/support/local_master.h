#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/settings.h"
#include "support/temp_folder.h"

namespace duskwend {

/// The real duskwend-master, on free loopback ports and with a data folder of its own. It and its rooms end with this
/// object, which fails the test if any of them logged an error.
class LocalMaster {
public:
    using Options = std::map<std::string, std::string>;

    /// Starts it and waits until it listens. Unless `options` say otherwise, accounts start past the tutorial
    /// ("skip_tutorial") and every search gets a bot ("max_rooms"). Its rooms inherit the options.
    explicit LocalMaster(const Options& options = {});
    ~LocalMaster();
    LocalMaster(const LocalMaster&) = delete;
    LocalMaster& operator=(const LocalMaster&) = delete;

    /// The ports and secrets that lead a client or a room to this master.
    Options connection() const;
    void connect(platform::Settings& settings) const;

    /// Ends it without warning, as a crash would. Its rooms go on.
    void kill();
    /// Starts it again on the same ports and data, after a kill or instead of the running one.
    void restart(const Options& changes = {});
    /// While it is frozen, it accepts connections and answers nothing.
    void setFrozen(bool frozen);

    pid_t processId() const { return process_; }
    /// The process ids of the rooms that are running, also those of a master that was killed.
    std::vector<pid_t> rooms() const;
    /// What it and its rooms have written so far.
    std::string log() const;
    /// Runs SQL on its database, to give an account what would take hours to earn.
    void execute(const std::string& sql) const;
    /// Makes the bots handed out so far look as old as the longest battle, for a client whose battles take a moment of
    /// the master's time. The master pays no battle that is shorter than the game allows.
    void finishBotBattles() const;

private:
    void start();

    const TempFolder folder_;
    Options options_;
    pid_t process_ = 0;
    /// Each master leads a process group, which its rooms stay in.
    std::vector<pid_t> groups_;
};

}  // namespace duskwend

#pragma once

#include <filesystem>
#include <string>

namespace platform {
class Settings;
}

namespace master {

/// How one master is set up; docs/master-protocol.md lists the settings behind it.
struct Config {
    /// Throws for a setting that is missing or malformed. The data folder is left to the caller.
    static Config from(const platform::Settings& settings);

    std::filesystem::path dataFolder;
    std::filesystem::path roomProgram;
    std::string listenAddress = "127.0.0.1";
    std::string roomListenAddress = "127.0.0.1";
    /// A port of 0 is any free one.
    int clientPort = 1099;
    int internalPort = 1088;
    std::string internalPassword;
    std::string loginConstant;
    std::string gameVersion = "1.0.0";
    bool maintenance = false;
    bool skipTutorial = false;
    /// With 0 every search gets a bot at once.
    int maxRooms = 64;
};

}  // namespace master

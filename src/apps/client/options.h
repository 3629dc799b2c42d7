#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace duskwend {

/// The client's command line.
struct ClientOptions {
    static constexpr const char* kUsage =
        "usage: duskwend [--profile DIR] [--settings FILE] [--size WxH] [--debug-battle MAP]";

    /// None for a command line that makes no sense. The program's name is at position 0.
    static std::optional<ClientOptions> parse(const std::vector<std::string>& commandLine);

    std::vector<std::string> commandLine;
    /// Holds one player's save and device id.
    std::filesystem::path profile;
    std::optional<std::filesystem::path> settingsFile;
    int width = 540;
    int height = 960;
    /// The map of a battle to start at once, without a server.
    std::optional<int> debugBattle;
};

}  // namespace duskwend

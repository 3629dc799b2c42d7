/*
 * Works out the game's configuration and data folders from the environment, without touching the
 * disk.
 */
#include "platform/core/user_folders.h"

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    constexpr const char* kGameFolder = "duskwend";
    const char* chosen = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    if (chosen && *chosen) return std::filesystem::path(chosen) / kGameFolder;
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory, as in "./.config/duskwend".
    return std::filesystem::path(home ? home : ".") / belowHome / kGameFolder;
}

}  // namespace

std::filesystem::path userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace platform

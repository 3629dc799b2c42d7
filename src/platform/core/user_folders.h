#pragma once

#include <filesystem>

namespace platform {

/// The game's own folders under the user's XDG folders. They may not exist yet.
std::filesystem::path userConfigFolder();
std::filesystem::path userDataFolder();

}  // namespace platform

#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The whole file. Throws an Error that names it when it cannot be read.
std::string readFile(const std::filesystem::path& file);

}  // namespace platform

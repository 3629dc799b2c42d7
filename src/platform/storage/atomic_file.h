#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

/// What the name of a file ends in until it is complete.
inline constexpr std::string_view kUnfinishedSuffix = "~";

/// Replaces a file so that a kill or a power cut at any moment leaves the old content or the new. Missing folders are
/// created, and only the owner can read the file.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace platform

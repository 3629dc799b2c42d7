#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What a deployment can change without a new build. Keys are lower case ("master_port"). The environment
/// (DUSKWEND_MASTER_PORT) wins over the settings file, which wins over the fallback that the reader passes.
///
/// A value that is malformed, or required and missing, throws an Error that names the key and never shows the value,
/// which may be a secret. A default-constructed Settings is empty and ignores the environment.
class Settings {
public:
    /// A key that seals what others get to see must be too long to be guessed from it offline.
    static constexpr std::size_t kLeastSecretLength = 32;

    /// Reads the environment and a file holding one flat JSON object. Without a path the default file is read, if
    /// there is one; a file asked for by name must exist.
    static Settings load(const std::optional<std::filesystem::path>& file = std::nullopt);
    /// duskwend/settings.json under the XDG config folder.
    static std::filesystem::path defaultFile();

    void set(std::string_view key, std::string value);
    bool has(std::string_view key) const { return values_.contains(key); }

    std::string text(std::string_view key, std::string_view fallback = {}) const;
    /// For values without a default, such as secrets.
    std::string requiredText(std::string_view key, std::size_t minimumLength = 1) const;
    /// A required key of at least `kLeastSecretLength` characters.
    std::string secret(std::string_view key) const { return requiredText(key, kLeastSecretLength); }
    int integer(std::string_view key, int fallback) const;
    /// An integer from 0 to 65535.
    int port(std::string_view key, int fallback) const;
    double number(std::string_view key, double fallback) const;
    /// true, false, 1 or 0.
    bool flag(std::string_view key, bool fallback) const;

private:
    void takeFile(const std::filesystem::path& file);
    void takeEnvironment();

    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// The player's local key-value storage. Changes stay in memory until flush(), which replaces one file per changed
/// key, each atomically. Keys double as file names: letters, digits, "_", "-" and, except in front, ".".
class Storage {
public:
    /// Storage that lasts only as long as this object.
    Storage() = default;
    /// Storage kept in a profile folder. Throws an Error when what is there cannot be read, since carrying on would
    /// overwrite it.
    explicit Storage(const std::filesystem::path& profileFolder);

    bool has(std::string_view key) const { return values_.contains(key); }
    std::optional<std::string> get(std::string_view key) const;
    void set(std::string_view key, std::string value);
    void removeAll();

    /// Logs an error and returns false when something could not be written; the next flush tries it again.
    bool flush();

private:
    std::error_code store(const std::string& key) const;

    std::filesystem::path folder_;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string> changed_;
};

}  // namespace platform

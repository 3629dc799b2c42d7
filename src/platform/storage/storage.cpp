/*
 * Loads every stored value into memory at construction and answers reads from there. set() and
 * removeAll() alter values_ and note the keys in changed_; flush() then brings the file of each
 * noted key into line, writing it if the key has a value and removing it if not.
 */
#include "platform/storage/storage.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/read_file.h"
#include "platform/storage/atomic_file.h"

namespace platform {
namespace {

bool isKey(std::string_view name) {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    // Refusing a leading dot rules out "." and "..", and with no slash allowed a key cannot leave
    // the folder.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isAllowed);
}

}  // namespace

Storage::Storage(const std::filesystem::path& profileFolder) : folder_(profileFolder / "storage") {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::directory_iterator files =
        error ? std::filesystem::directory_iterator() : std::filesystem::directory_iterator(folder_, error);
    if (error) throw Error("the profile folder {} cannot be used: {}", profileFolder.string(), error.message());

    for (const std::filesystem::directory_entry& file : files) {
        // What an interrupted write left behind has a name that is no key.
        const std::string name = file.path().filename().string();
        if (isKey(name)) values_[name] = readFile(file.path());
    }
}

std::optional<std::string> Storage::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void Storage::set(std::string_view key, std::string value) {
    if (!isKey(key)) throw Error("\"{}\" cannot be a storage key", key);
    // An unchanged value is not noted, so it costs no write at the next flush.
    if (get(key) == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Storage::removeAll() {
    // The keys must be noted before the values go, or flush() would not know which files to
    // remove.
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
}

bool Storage::flush() {
    // Keys that failed stay in the set, which is how the next flush finds them.
    std::erase_if(changed_, [this](const std::string& key) {
        const std::error_code error = store(key);
        if (error) log::error("Could not write {}: {}", (folder_ / key).string(), error.message());
        return !error;
    });
    return changed_.empty();
}

std::error_code Storage::store(const std::string& key) const {
    // Without a folder there is nothing to write, and reporting success lets flush() forget the
    // key.
    if (folder_.empty()) return {};
    if (const auto found = values_.find(key); found != values_.end())
        return writeFileAtomically(folder_ / key, found->second);
    std::error_code error;
    // A file that does not exist is no error here, as when a key was set and removed between two
    // flushes.
    std::filesystem::remove(folder_ / key, error);
    return error;
}

}  // namespace platform

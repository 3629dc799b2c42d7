#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/json.h"

namespace platform {

/// The folder that holds the running program.
std::filesystem::path programFolder();

/// The game's content: the files of `assets/` and those the build generates from them, seen as one tree.
///
/// A path is relative to that tree ("tables/ranks.json"). A name is a file's stem, unique below its top folder, so
/// content can be moved between sub-folders freely. Only files found by listing the tree are ever opened: no path or
/// name can reach outside it.
class Assets {
public:
    /// The content beside the running program.
    Assets();
    explicit Assets(std::vector<std::filesystem::path> roots);

    bool exists(std::string_view path);
    /// Throws an Error when the file is missing.
    std::string read(std::string_view path);
    /// Throws an Error when the file is missing or malformed.
    Json readJson(std::string_view path);

    /// The paths of all files below a folder, sorted.
    std::vector<std::string> list(std::string_view folder);
    /// The path of the file with this name anywhere below a top folder, or "" when there is none.
    std::string locate(std::string_view topFolder, std::string_view name);

    /// Adds or replaces a file in memory, for tests.
    void define(std::string path, std::string content);

    /// The shared copy of an asset, made on first use by `static T T::load(Assets&, const std::string& name)`.
    template <class T>
    std::shared_ptr<const T> load(const std::string& name) {
        const CacheKey key(typeid(T), name);
        auto found = cache_.find(key);
        if (found == cache_.end()) found = cache_.emplace(key, std::make_shared<T>(T::load(*this, name))).first;
        return std::static_pointer_cast<const T>(found->second);
    }

    /// Forgets the loaded assets that nothing else holds.
    void releaseUnused();

private:
    using CacheKey = std::pair<std::type_index, std::string>;

    struct File {
        std::filesystem::path onDisk;
        std::string content;
    };
    struct Folder {
        std::map<std::string, File, std::less<>> files;
        std::map<std::string, std::string, std::less<>> pathsByName;

        void add(const std::string& path, File file);
    };

    /// The index of the top folder that `path` lies in, listed on first use.
    Folder& folderOf(std::string_view path);

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, Folder, std::less<>> folders_;
    std::map<CacheKey, std::shared_ptr<const void>> cache_;
};

/// The name of the asset at a path: "templates/troops/c001.json" is "c001".
std::string assetName(std::string_view path);

}  // namespace platform

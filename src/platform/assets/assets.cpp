/*
 * Finds assets by their path below the roots and reads them. The first request for a path indexes
 * its whole top folder in every root, and later lookups use that index, so files added on disk
 * afterwards go unnoticed. Content on disk is read anew at each call, while defined content is
 * kept in the index.
 */
#include "platform/assets/assets.h"

#include <fstream>
#include <sstream>

#include "platform/core/error.h"

namespace platform {

namespace fs = std::filesystem;

fs::path programFolder() {
    // The link leads to the running program, so the folder does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string assetName(std::string_view path) {
    return fs::path(path).stem().string();
}

Assets::Assets() : Assets({programFolder() / "../assets", programFolder() / "../generated"}) {}

Assets::Assets(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

bool Assets::exists(std::string_view path) {
    return folderOf(path).files.contains(path);
}

std::string Assets::read(std::string_view path) {
    const auto& files = folderOf(path).files;
    const auto found = files.find(path);
    if (found == files.end()) throw Error("{}: no such asset", path);
    // An empty disk path marks content that came from define.
    if (found->second.onDisk.empty()) return found->second.content;

    const std::ifstream file(found->second.onDisk, std::ios::binary);
    if (!file) throw Error("{}: cannot be read", path);
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

Json Assets::readJson(std::string_view path) {
    return Json::parseDocument(read(path), path);
}

std::vector<std::string> Assets::list(std::string_view folder) {
    // The slash keeps a folder `a/b` from also matching `a/bc/x`.
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string> paths;
    for (const auto& [path, file] : folderOf(folder).files) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

std::string Assets::locate(std::string_view topFolder, std::string_view name) {
    const auto& paths = folderOf(topFolder).pathsByName;
    const auto found = paths.find(name);
    return found == paths.end() ? "" : found->second;
}

void Assets::define(std::string path, std::string content) {
    // folderOf indexes the disk first, so the definition replaces a file of the same path and is
    // not overwritten later.
    folderOf(path).add(path, {{}, std::move(content)});
}

void Assets::releaseUnused() {
    // A count of 1 means that only the cache still holds the asset.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Assets::Folder::add(const std::string& path, File file) {
    files[path] = std::move(file);
    // Names leave out folders and extension: `animation/a/run.json` and `animation/b/run.json` are
    // both `run`, and the one added last is found.
    pathsByName[assetName(path)] = path;
}

Assets::Folder& Assets::folderOf(std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    const auto [entry, isNew] = folders_.try_emplace(std::string(top));
    // The entry stays even when nothing was found, so a folder is scanned once. An absolute path
    // has an empty top and is not scanned.
    if (!isNew || top.empty() || top.starts_with('.')) return entry->second;

    // Later roots replace files of the same path from earlier ones. The error code lets a root
    // lack the folder.
    for (const fs::path& root : roots_) {
        std::error_code missing;
        for (const auto& file : fs::recursive_directory_iterator(root / top, missing)) {
            if (file.is_regular_file()) entry->second.add(file.path().lexically_relative(root), {file.path(), {}});
        }
    }
    return entry->second;
}

}  // namespace platform

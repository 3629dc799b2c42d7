#pragma once

#include "platform/assets/assets.h"
#include "platform/core/error.h"

namespace platform {

/// The path of the file with this name below a top folder. Throws an Error when there is none.
inline std::string requireFile(Assets& assets, std::string_view folder, std::string_view name) {
    std::string path = assets.locate(folder, name);
    if (path.empty()) throw Error("{}/ has nothing named \"{}\"", folder, name);
    return path;
}

/// Gives the JSON of that file to `read`, and puts the file's path before any complaint about it.
template <class Read>
auto readNamedFile(Assets& assets, std::string_view folder, std::string_view name, Read&& read) {
    const std::string path = requireFile(assets, folder, name);
    const Json content = assets.readJson(path);
    try {
        return read(content);
    } catch (const Error& failure) {
        throw Error("{}: {}", path, failure.what());
    }
}

}  // namespace platform

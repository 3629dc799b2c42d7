#pragma once

#include "platform/assets/assets.h"
#include "platform/core/error.h"

namespace platform {

/// Gives `<folder>/<name>.json` to `read`, and puts the file's path before any complaint about it.
template <class Read>
auto readLooksFile(Assets& assets, std::string_view folder, const std::string& name, Read&& read) {
    const std::string path = assets.locate(folder, name);
    if (path.empty()) throw Error("there is no \"{}\" in {}/", name, folder);
    const Json content = assets.readJson(path);
    try {
        return read(content);
    } catch (const Error& failure) {
        throw Error("{}: {}", path, failure.what());
    }
}

}  // namespace platform

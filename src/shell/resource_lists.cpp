/*
 * Turns the build's text lists into sorted maps, splitting the text first into lines and then each
 * line at its colons. A malformed line is passed over and the rest is still read. In both lists
 * the first entry for a name wins.
 */
#include "shell/resource_lists.h"

#include <algorithm>
#include <vector>

#include "shell/prelude.h"

namespace duskwend {
namespace {

std::vector<std::string> f_Split(std::string_view text, char separator) {
    // Starts with one empty part, so back() is valid from the first character and "a:" gives "a"
    // and "".
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

}  // namespace

PATH_LIST f_ParsePathList(std::string_view text) {
    PATH_LIST list;
    for (const std::string& line : f_Split(text, '\n')) {
        const std::vector<std::string> parts = f_Split(line, ':');
        if (parts.size() != 2) continue;
        // emplace leaves an existing entry alone, so a repeated name keeps its first path and
        // entry points at that one.
        const auto [entry, isNew] = list.emplace(parts[0], PATH_STRUCT{parts[1], parts[1]});
        if (!isNew) log::error("{} and {} are both named {}", entry->second.m_DefaultPath, parts[1], parts[0]);
    }
    return list;
}

SPRITE_INDEX f_ParseSpriteIndex(std::string_view text) {
    SPRITE_INDEX index;
    for (const std::string& line : f_Split(text, '\n')) {
        if (line.empty() || line.starts_with('#') || line.starts_with(':')) continue;
        std::vector<std::string> parts = f_Split(line, ':');
        if (parts.size() < 2) {
            log::error("The sprite index has a line without a colon: {}", line);
            continue;
        }
        // Done before the insertion, as the result is both key and name: "ui:icons/coin" is stored
        // as "icons-coin" in atlas "ui".
        std::ranges::replace(parts[1], '/', '-');
        index.emplace(parts[1], SPRITE_INFORMATION{parts[1], parts[0]});
    }
    return index;
}

}  // namespace duskwend

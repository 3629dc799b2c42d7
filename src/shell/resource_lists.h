#pragma once

#include <map>
#include <string>
#include <string_view>

/// The lists from which the resource catalogue knows its assets. The build writes them (cmake/content/).
namespace duskwend {

struct PATH_STRUCT {
    std::string m_DefaultPath;
    std::string m_CurrentPath;
};

struct SPRITE_INFORMATION {
    std::string m_Name;
    std::string m_AtlasName;
};

using PATH_LIST = std::map<std::string, PATH_STRUCT, std::less<>>;
using SPRITE_INDEX = std::map<std::string, SPRITE_INFORMATION, std::less<>>;

/// Lines of "short name:path". Lines of any other form are skipped; a name listed twice is logged as an error.
PATH_LIST f_ParsePathList(std::string_view text);

/// Lines of "atlas:sprite path". A sprite's name is its path with "-" for every "/", and its first line counts.
SPRITE_INDEX f_ParseSpriteIndex(std::string_view text);

}  // namespace duskwend

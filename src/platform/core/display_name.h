#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What other players see of a name: on the leader board, in a room and across the battle screen.
//
// A name must show as what it is. So it may hold no character that moves, turns or breaks the text around it (controls,
// format characters such as the marks that turn the text round, line and paragraph separators), none that no font can
// draw (private use and the noncharacters) and none of the letters that draw nothing although they take a place (the
// Hangul fillers, the blank braille cell), nor any that Unicode sets aside as default-ignorable, since those draw
// nothing, but for the variation selectors with which an emoji asks for its coloured form. The Unicode general
// categories decide, from the pattern library's own tables, and the ranges set aside are hidden whatever those tables
// know of them. Any other code point that the tables do not know yet is let through, since it is most likely a newer
// letter or emoji, and a player's name must not depend on which library a machine has.
//
// Spaces of every width become one plain space between words and none at the ends, a letter keeps at most three marks,
// marks with no letter before them go, and a name in which nothing but spaces and marks is left shows as blank.
// Combining marks after a letter, as decomposed Vietnamese is typed, stay.
namespace platform {

/// Whether the text holds a character that the rule above takes out, or broken UTF-8.
bool holdsHiddenCharacter(std::string_view name);

/// The name as it is shown: valid UTF-8, without its hidden characters, its spaces tidied. Never longer than `name`,
/// in bytes or in characters. Empty when nothing that shows is left.
std::string cleanDisplayName(std::string_view name);
/// The same, cut to at most `longest` characters (code points) and tidied again, since a cut may end on a space.
std::string cleanDisplayName(std::string_view name, std::size_t longest);

}  // namespace platform

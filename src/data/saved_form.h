#pragma once

#include <string>
#include <string_view>

#include "data/card_id.h"
#include "shell/prelude.h"

namespace duskwend {

/// Writes a JSON object as the local save needs it: members in the order given, and no spaces.
class cSavedObject {
public:
    /// Starts the object of a card, with its number and kind.
    static cSavedObject f_ForCard(CARD_ID cardID);

    cSavedObject& f_Int(std::string_view key, int value) { return f_Raw(key, std::to_string(value)); }
    template <class Enum>
    cSavedObject& f_Enum(std::string_view key, Enum value) {
        return f_Int(key, static_cast<int>(value));
    }
    cSavedObject& f_Bool(std::string_view key, bool value) { return f_Raw(key, value ? "true" : "false"); }
    cSavedObject& f_String(std::string_view key, std::string_view value);
    /// A value that is JSON text already.
    cSavedObject& f_Raw(std::string_view key, std::string_view json);

    std::string _text() const { return '{' + m_Members + '}'; }

private:
    std::string m_Members;
};

/// A JSON array of what `write` gives for each item.
template <class Items, class Write>
std::string f_SavedArray(const Items& items, Write write) {
    std::string text = "[";
    for (const auto& item : items) {
        if (text.size() > 1) text += ',';
        text += write(item);
    }
    return text + ']';
}

/// The card of an object begun with cSavedObject::f_ForCard.
CARD_ID f_SavedCardID(const Json& node);

/// A saved enumerator from 0 to `last`; any other number reads as the first.
template <class Enum>
Enum f_SavedEnum(const Json& node, Enum last) {
    const int value = node.asInt();
    return static_cast<Enum>(value >= 0 && value <= static_cast<int>(last) ? value : 0);
}

}  // namespace duskwend

/*
 * Builds JSON text member by member; the typed writers all end in f_Raw, which places the commas.
 */
#include "data/saved_form.h"

namespace duskwend {

cSavedObject cSavedObject::f_ForCard(CARD_ID cardID) {
    return cSavedObject().f_Int("ID", cardID.m_CardIDNumber).f_Enum("T", cardID.m_CardType);
}

// Dumping through Json adds the quotes and escapes the text.
cSavedObject& cSavedObject::f_String(std::string_view key, std::string_view value) {
    return f_Raw(key, Json(value).dump());
}

// The key is written unescaped, so it must need no escaping.
cSavedObject& cSavedObject::f_Raw(std::string_view key, std::string_view json) {
    if (!m_Members.empty()) m_Members += ',';
    m_Members.append("\"").append(key).append("\":").append(json);
    return *this;
}

CARD_ID f_SavedCardID(const Json& node) {
    return {node["ID"].asInt(), node["T"].asInt()};
}

}  // namespace duskwend

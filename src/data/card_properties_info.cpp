/*
 * Turns one table element into a catalogue entry, copying the common values into fields and
 * keeping the element itself for the rest.
 */
#include "data/card_properties_info.h"

namespace duskwend {

const Json& cCardNode::_json() const {
    // One shared null value, so a reference can be returned even without an element.
    static const Json k_Null;
    return m_Element ? *m_Element : k_Null;
}

CARD_PROPERTIES_INFO CARD_PROPERTIES_INFO::f_FromTable(CARD_ID cardID, const Json& node) {
    CARD_PROPERTIES_INFO info;
    info.m_CardID = cardID;
    info.m_TroopName = node["TN"].asString();
    info.m_PrefabName = node["PN"].asString();
    info.m_SpriteName = node["SN"].asString();
    info.m_Cost = node["C"].asInt();
    info.m_Rarity = static_cast<RARITY_TYPE>(node["R"].asInt());
    info.m_UnlockLocation = node["UL"].asInt();
    info.m_ReleaseLocation = node["RL"].asInt();
    info.m_MaxLevel = node["MLV"].asInt();
    info.m_TroopType = node["TT"].asInt();
    // Spells skip these keys and keep the zero defaults.
    if (cardID._isTroop()) {
        info.m_MoveSpeed = node["MS"].asFloat();
        info.m_AttackDelayDuration = node["ADD"].asFloat();
        info.m_CompositionValue_HP = node["HPCV"].asInt();
        info.m_CompositionValue_Damage = node["DCV"].asInt();
        info.m_CompositionValue_SpecialAbilities = node["SACV"].asInt();
    }
    // HP, damage and EXP per level are not copied above; their getters read them from this
    // element.
    info.m_Node = cCardNode(node);
    return info;
}

}  // namespace duskwend

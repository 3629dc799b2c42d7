/*
 * Fills a troop's stats from its template's fields and then from its card at a given level, unless
 * the testing setting keeps the template's numbers.
 */
#include "battle/units/character_properties.h"

#include "data/card_properties_info.h"
#include "shell/global_settings.h"

namespace duskwend {

bool f_IsTestingCharacterData() {
    return cGlobalSettings::Instance()->m_TestingCharacterData;
}

void cCharacterProperties::configure(Fields& fields) {
    fields.read("m_MoveSpeed", m_MoveSpeed);
    fields.read("m_TotalHP", m_TotalHP);
    fields.read("m_Damage", m_Damage);
    fields.read("m_DelayAttackDuration", m_DelayAttackDuration);
}

void cCharacterProperties::f_Public_SetCharacterData(const CARD_PROPERTIES_INFO& cardInfo, int charLevel) {
    if (f_IsTestingCharacterData()) return;
    m_MoveSpeed = cardInfo.m_MoveSpeed;
    m_DelayAttackDuration = cardInfo.m_AttackDelayDuration;
    m_TotalHP = cardInfo.f_GetCurrentHP(charLevel);
    m_Damage = cardInfo.f_GetCurrentDamage(charLevel);
    // The current HP starts again at the new total, so a given HP has to be set after this call,
    // or it is lost.
    m_CurrentHP = m_TotalHP;
}

void cCharacterProperties::f_Public_SetCurrentHP(int hp) {
    if (!f_IsTestingCharacterData()) m_CurrentHP = hp;
}

}  // namespace duskwend

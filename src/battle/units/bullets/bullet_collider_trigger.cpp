/*
 * Passes trigger contacts from a volume to the projectile two levels above, choosing the splash or
 * the main handlers by the configured zone type. It keeps no contacts itself.
 */
#include "battle/units/bullets/bullet_collider_trigger.h"

#include "battle/units/bullets/base_bullet_movement.h"

namespace duskwend {

// The names are listed in the order of the enumerators.
void cBulletColliderTrigger::configure(Fields& fields) {
    fields.read("m_BulletTriggerType", m_BulletTriggerType, {"BULLET_MAIN_ZONE", "BULLET_AOE_ZONE"});
}

void cBulletColliderTrigger::onEnable() {
    // The projectile is looked up at every enabling and must be there before the first contact,
    // since the handlers use it unchecked.
    m_BaseBulletMovement = node().find("../..")->get<cBaseBulletMovement>();
}

void cBulletColliderTrigger::onTriggerEnter(Node& other) {
    if (m_BulletTriggerType == BULLET_TRIGGER_TYPE::BULLET_AOE_ZONE) {
        m_BaseBulletMovement->f_Public_TriggerEnterAOEZone(other);
    } else {
        m_BaseBulletMovement->f_Public_TriggerEnterMainZone(other);
    }
}

void cBulletColliderTrigger::onTriggerExit(Node& other) {
    if (m_BulletTriggerType == BULLET_TRIGGER_TYPE::BULLET_AOE_ZONE) {
        m_BaseBulletMovement->f_Public_TriggerExitAOEZone(other);
    } else {
        m_BaseBulletMovement->f_Public_TriggerExitMainZone(other);
    }
}

}  // namespace duskwend

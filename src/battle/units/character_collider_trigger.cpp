/*
 * Passes each contact of a zone to the troop that owns it, choosing the handler by the kind of
 * zone. onEnable finds the owner and the kind from the node's place and name, so both must be in
 * place before the zone is enabled.
 */
#include "battle/units/character_collider_trigger.h"

#include "battle/units/character_controller.h"

namespace duskwend {

using enum cCharacterColliderTrigger::CHARACTER_TRIGGER_TYPE;

void cCharacterColliderTrigger::onEnable() {
    m_CharacterController = node().find("../..")->get<cCharacterController>();
    const std::string& name = node().name();
    // Any name other than these three makes the zone a main zone.
    m_CharacterTriggerType = name == "trigger_attack_zone"          ? CHARACTER_ATTACK_ZONE
                             : name == "trigger_out_of_attack_zone" ? CHARACTER_OUT_OF_ATTACK_ZONE
                             : name == "trigger_see_zone"           ? CHARACTER_SEE_ZONE
                                                                    : CHARACTER_MAIN_ZONE;
}

void cCharacterColliderTrigger::onTriggerEnter(Node& other) {
    switch (m_CharacterTriggerType) {
        case CHARACTER_MAIN_ZONE: return m_CharacterController->f_Public_TriggerEnterMainZone(other);
        case CHARACTER_ATTACK_ZONE: return m_CharacterController->f_Public_TriggerEnterAttackZone(other);
        case CHARACTER_SEE_ZONE: return m_CharacterController->f_Public_TriggerEnterSeeZone(other);
        // Entering the outer zone means nothing yet, and leaving the attack zone means nothing
        // either. A unit wavering on the attack zone's edge therefore isn't dropped and taken up
        // again at each step.
        case CHARACTER_OUT_OF_ATTACK_ZONE: return;
    }
}

void cCharacterColliderTrigger::onTriggerExit(Node& other) {
    switch (m_CharacterTriggerType) {
        case CHARACTER_MAIN_ZONE: return m_CharacterController->f_Public_TriggerExitMainZone(other);
        case CHARACTER_OUT_OF_ATTACK_ZONE: return m_CharacterController->f_Public_TriggerExitOutOfAttackZone(other);
        case CHARACTER_SEE_ZONE: return m_CharacterController->f_Public_TriggerExitSeeZone(other);
        case CHARACTER_ATTACK_ZONE: return;
    }
}

}  // namespace duskwend

#pragma once

#include "shell/prelude.h"

namespace duskwend {

class cCharacterController;

/// On each of a troop's four zones: hands its contacts to the troop. The node's name says which zone it is.
class cCharacterColliderTrigger : public Component {
public:
    enum class CHARACTER_TRIGGER_TYPE {
        CHARACTER_MAIN_ZONE,
        CHARACTER_ATTACK_ZONE,
        CHARACTER_OUT_OF_ATTACK_ZONE,
        CHARACTER_SEE_ZONE,
    };

    void onEnable() override;
    void onTriggerEnter(Node& other) override;
    void onTriggerExit(Node& other) override;

private:
    CHARACTER_TRIGGER_TYPE m_CharacterTriggerType = CHARACTER_TRIGGER_TYPE::CHARACTER_MAIN_ZONE;
    Handle<cCharacterController> m_CharacterController;
};

}  // namespace duskwend

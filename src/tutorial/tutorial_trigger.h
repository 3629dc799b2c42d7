#pragma once

#include "shell/prelude.h"

namespace duskwend {

enum class TUTORIAL_TRIGGER_TYPE {
    /// A volume on the trader's path, which shows the next step when the trader gets there.
    TRADER_COLLIDE_TO_SPAWN,
    /// Only marks the spot for a guided drop.
    CLICK_COLLIDER,
};

class cTutorialTrigger : public Component {
public:
    void configure(Fields& fields) override;
    void onTriggerEnter(Node& other) override;

private:
    TUTORIAL_TRIGGER_TYPE m_TutorialTriggerType = TUTORIAL_TRIGGER_TYPE::TRADER_COLLIDE_TO_SPAWN;
};

}  // namespace duskwend

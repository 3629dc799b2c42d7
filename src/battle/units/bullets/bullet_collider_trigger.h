#pragma once

#include "shell/prelude.h"

namespace duskwend {

class cBaseBulletMovement;

enum class BULLET_TRIGGER_TYPE { BULLET_MAIN_ZONE, BULLET_AOE_ZONE };

/// On each of a projectile's volumes, two levels below its root: hands the contacts to the projectile.
class cBulletColliderTrigger : public Component {
public:
    void configure(Fields& fields) override;
    void onEnable() override;
    void onTriggerEnter(Node& other) override;
    void onTriggerExit(Node& other) override;

private:
    BULLET_TRIGGER_TYPE m_BulletTriggerType = BULLET_TRIGGER_TYPE::BULLET_MAIN_ZONE;
    Handle<cBaseBulletMovement> m_BaseBulletMovement;
};

}  // namespace duskwend

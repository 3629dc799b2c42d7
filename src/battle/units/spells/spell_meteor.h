#pragma once

#include "battle/units/spells/spell_base.h"

namespace duskwend {

/// Falls from the sky, and on landing strikes the enemies on the ground that it touched on its way. Its child "decal",
/// if it has one, marks the spot meanwhile.
class cSpellMeteor final : public cSpellBase {
public:
    void configure(Fields& fields) override;
    /// Also lifts it to where its fall begins.
    void f_Public_SetArgs(CARD_LEVEL_DATA cardLevelData) override;
    void fixedUpdate() override;
    void onTriggerEnter(Node& other) override;

private:
    void OnInit() override;
    void f_Private_FindGroundPosition();
    void f_Private_MarkGround();
    void f_Private_Move();
    void f_Private_CheckFinish();
    void f_Private_Explosive() const;

    int m_Damage = 1000;
    std::string m_ExplosivePrefab;
    float m_Speed = 20;
    Vec3 m_Position{0};
    Vec3 m_GroundPosition{0};
};

}  // namespace duskwend

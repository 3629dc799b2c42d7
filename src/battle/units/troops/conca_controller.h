/*
 * Declares a flying splash shooter that leaves further units behind when it dies. The properties
 * hold the template's values; OnInit takes them from the node and stores the resulting count and
 * level in the controller.
 */
#pragma once

#include "battle/units/troops/range_character_controller.h"
#include "battle/units/troops/splash_shooter.h"

namespace duskwend {

class cConcaProperties final : public cCharacterProperties {
public:
    float m_AOEDamageRadius = 4;
    int m_DeadSpliterTotal = 5;
    int m_ConcaconLevel = 8;

    // The keys repeat the field names letter for letter, so renaming a field and its key means
    // changing the templates too.
    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_AOEDamageRadius", m_AOEDamageRadius);
        fields.read("m_DeadSpliterTotal", m_DeadSpliterTotal);
        fields.read("m_ConcaconLevel", m_ConcaconLevel);
    }
};

/// A flying bomber that releases a ring of Concacons where it falls.
class cConcaController final : public cFlyingRangeCharacterController, public cSplashShooter {
public:
    int _deadSplitCount() const { return m_DeadSplitCount; }
    int _concaConLevel() const { return m_ConcaConLevel; }

    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;

private:
    void f_Protected_Virtual_Common_ProcessDead() override;

    // Both stay 0 until OnInit has run; the death relies on them.
    int m_DeadSplitCount = 0;
    int m_ConcaConLevel = 0;
};

}  // namespace duskwend

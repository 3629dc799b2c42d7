#pragma once

#include "battle/units/spells/spell_base.h"

namespace duskwend {

/// A spell that changes the speed of troops from when they enter it until they leave or it ends.
class cSpellSpeedArea : public cSpellBase {
public:
    void onTriggerEnter(Node& other) final;
    void onTriggerExit(Node& other) final;
    /// The room may remove a client's copy just before the copy's own time is up.
    void onDestroy() final { f_Private_ReleaseTroops(); }

protected:
    /// Absent for a volume that is not of a troop this spell works on.
    virtual Handle<cCharacterController> f_Protected_AffectedTroopOf(const Node& volume) const = 0;
    virtual void f_Protected_SetInArea(cCharacterController& troop, bool isInArea) = 0;
    /// Lets everyone go and removes the spell after so many seconds.
    void f_Protected_LastFor(float seconds);

private:
    void f_Callback_Done();
    void f_Private_ReleaseTroops();
};

}  // namespace duskwend

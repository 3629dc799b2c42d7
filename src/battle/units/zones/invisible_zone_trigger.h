#pragma once

#include "battle/units/unit.h"

namespace duskwend {

/// A bush. It calls out the troops hiding in it when the trader comes by, and until then shows the attacking player its
/// child "decal". Whether a troop hides is the troop's own affair.
class cInvisibleZoneTrigger : public Component {
public:
    void onTriggerEnter(Node& other) override;
    void onTriggerExit(Node& other) override;

    /// Lists the main zone of a flying troop, which hovers above the bush's volume.
    void f_Public_AddGO(NodeRef go);
    /// Hides the decal unless somebody is still hiding here.
    void f_Public_CheckDecal();

private:
    void f_Private_InvisibleZoneTrigger();
    void f_Private_ShowDecal(bool isShown);

    /// The main zones of the troops inside.
    UnitList m_List;
};

}  // namespace duskwend

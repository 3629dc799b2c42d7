#pragma once

#include "battle/units/unit.h"

namespace duskwend {

/// Slows the troops that wade through it. Flyers and the trader are not held up.
class cSwampZoneTrigger : public Component {
public:
    void configure(Fields& fields) override { fields.read("m_SlowMultiple", m_SlowMultiple); }
    void onTriggerEnter(Node& other) override;
    void onTriggerExit(Node& other) override;

private:
    bool f_Private_GoIn(const Node& go);
    void f_Private_GoOut(const Node& go);

    float m_SlowMultiple = 0.3f;
    /// The main zones of the troops inside.
    UnitList m_List;
};

}  // namespace duskwend

#pragma once

#include "shell/delegates.h"
#include "shell/prelude.h"

namespace duskwend {

/// Removes an effect after its life time, or with a negative one when its last particle has gone.
class cParticleController : public Component {
public:
    /// Counts anew from now. With 0 or less the effect stays until it is deactivated.
    void f_Public_SetLifeTime(float lifeTime);
    /// Called when the effect ends.
    void f_SetCallbackFunction(DELEGATE_TRIGGER callback) { m_CallBack = std::move(callback); }
    /// Ends the effect now; once for each time that it was switched on.
    void f_Public_Deactivate();

    void configure(Fields& fields) override;
    void onEnable() override;

private:
    void f_Private_CheckIfAlive();

    float m_LifeTime = -1;
    /// Leaves whatever it was attached to before it is removed.
    bool m_IsNeedUnparent = false;
    DELEGATE_TRIGGER m_CallBack;
    bool m_IsDone = false;
};

}  // namespace duskwend

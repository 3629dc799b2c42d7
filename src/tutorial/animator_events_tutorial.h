#pragma once

#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace duskwend {

/// Hands the events of a tutorial animation to the screen that is showing.
class cAnimatorEventsTutorial : public Component {
public:
    /// The menu's next step, unless a dialog is open.
    void f_Public_ChangeStep();
    /// The next step of whichever screen is showing.
    void f_Public_Step_Out();
    void f_Public_OutOfEnergy(JOB_TYPE jobType);

    void expose(Actions& actions) override;
};

}  // namespace duskwend

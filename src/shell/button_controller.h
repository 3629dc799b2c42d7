#pragma once

#include "shell/prelude.h"

namespace duskwend {

/// The one door for button presses, of screens and dialogs alike. The current screen answers by the button's name.
class cButtonController : public Component {
public:
    static void f_Public_BTN_Click(NodeRef iGO);

    /// A button with this component reports itself through the action "f_Public_BTN_Click".
    void expose(Actions& actions) override;
};

}  // namespace duskwend

#pragma once

#include "shell/resource_controller.h"

namespace duskwend {

/// Sits beside an effect's animator, one level below the effect's root, and removes the effect when the clip says so.
class cAutoDestroyEffect : public Component {
public:
    void f_Public_Animation_Done() { cResourceController::Instance()->f_Pool_Disable_Or_Destroy(node().parent()); }

    void expose(Actions& actions) override {
        actions.add("f_Public_Animation_Done", [this] { f_Public_Animation_Done(); });
    }
};

}  // namespace duskwend

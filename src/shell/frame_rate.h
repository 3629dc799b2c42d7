#pragma once

#include "shell/prelude.h"

namespace platform::ui {
class Text;
}

namespace duskwend {

/// Shows the smoothed frame time in the screen's top left corner.
class cFrameRate : public Component {
public:
    void awake() override;
    void update() override;

private:
    float deltaTime = 0;
    Handle<platform::ui::Text> m_Label;
};

}  // namespace duskwend

#pragma once

#include "platform/ui/pointer.h"

namespace platform {
struct InputEvent;
}

namespace platform::ui {

/// Turns the pointer's raw events into the presses, clicks and drags that pointer.h describes.
class PointerRouter {
public:
    void handle(const InputEvent& event);

private:
    void press(Vec2 position);
    void move(Vec2 position);
    void release(Vec2 position, bool mayClick);

    PointerEvent event_;
    NodeRef pressed_;
    NodeRef dragged_;
    bool dragging_ = false;
};

}  // namespace platform::ui

#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class Key { None, Back, Backspace, Delete, Enter, Left, Right, Home, End };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text };

    Kind kind = Kind::PointerMove;
    /// Of the pointer, in pixels from the bottom left.
    Vec2 position{0};
    /// Wheel notches; positive is away from the player.
    float wheel = 0;
    Key key = Key::None;
    /// What was typed, in UTF-8.
    std::string text;
};

/// The one door through which the player reaches a world. The device, or a test, pushes events; the next frame sees
/// them. There is one pointer: a finger or the mouse.
class Input {
public:
    void push(InputEvent event);

    /// This frame's events, in order.
    const std::vector<InputEvent>& events() const { return events_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool isPointerHeld() const { return pointerHeld_; }
    bool pointerWentDown() const { return saw(InputEvent::Kind::PointerDown); }
    bool pointerWentUp() const { return saw(InputEvent::Kind::PointerUp); }
    bool keyWentDown(Key key) const { return std::ranges::find(events_, key, &InputEvent::key) != events_.end(); }

private:
    friend class World;

    bool saw(InputEvent::Kind kind) const {
        return std::ranges::find(events_, kind, &InputEvent::kind) != events_.end();
    }

    void beginFrame() {
        using Kind = InputEvent::Kind;
        events_ = std::exchange(queued_, {});
        for (const InputEvent& event : events_) {
            if (event.kind == Kind::KeyDown || event.kind == Kind::Text) continue;
            pointerPosition_ = event.position;
            if (event.kind == Kind::PointerDown) pointerHeld_ = true;
            if (event.kind == Kind::PointerUp) pointerHeld_ = false;
        }
    }

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    Vec2 pointerPosition_{0};
    bool pointerHeld_ = false;
};

}  // namespace platform

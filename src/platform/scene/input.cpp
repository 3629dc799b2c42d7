#include "platform/scene/input.h"

namespace platform {

// Out of line: g++ 12, inlining the move of an event's long typed text, wrongly reports a read past its end.
void Input::push(InputEvent event) {
    queued_.push_back(std::move(event));
}

}  // namespace platform

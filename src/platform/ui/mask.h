#pragma once

#include "platform/ui/element.h"

namespace platform::ui {

/// What lies below it is drawn and touched only within its rectangle.
class Mask final : public Element {
public:
    void affect(Appearance& appearance) const override {
        const Box box = rect().screenBox();
        appearance.clip = appearance.clip.intersection({appearance.displaced(box.min), appearance.displaced(box.max)});
    }
};

}  // namespace platform::ui

#pragma once

#include "shell/prelude.h"

/// Components that pass an event of the menu's layout on to the main menu.
namespace duskwend {

/// On the egg-opening animation, at the moment when the next reward shows.
class cOpenEggEvent : public Component {
public:
    void f_Public_Event();

    void expose(Actions& actions) override;
};

/// On the card list. It tells the menu of a real scroll, but not of the jitter of a tap.
class cScrollCardChangeValue : public Component {
public:
    /// `value` is the scroll position, from 0 to 1 on each axis.
    void f_Public_Scroll_ChangeValue(Vec2 value);

    void expose(Actions& actions) override;

private:
    float lastY = 0;
};

}  // namespace duskwend

/*
 * Registers handlers under the names that the layout's events use, and forwards those events to
 * GS_MainMenu, dropping scroll changes that are too small.
 */
#include "shell/menu_events.h"

#include "ui/menu/main_menu.h"

namespace duskwend {

void cOpenEggEvent::f_Public_Event() {
    GS_MainMenu::Instance()->f_Public_OpenEgg_TapEvent();
}

void cOpenEggEvent::expose(Actions& actions) {
    actions.add("f_Public_Event", [this] { f_Public_Event(); });
}

void cScrollCardChangeValue::f_Public_Scroll_ChangeValue(Vec2 value) {
    // A move of about a fiftieth of the list.
    constexpr float k_LeastSquaredMove = 0.5f / 1000;
    // The new position is stored even if the move is dropped. A move of 0.03 squares to 0.0009 and
    // passes; 0.02 gives 0.0004 and does not.
    const float move = value.y - std::exchange(lastY, value.y);
    if (move * move >= k_LeastSquaredMove) GS_MainMenu::Instance()->f_Public_ScrollRectChangeValue();
}

void cScrollCardChangeValue::expose(Actions& actions) {
    actions.add("f_Public_Scroll_ChangeValue", [this](const Json& value) {
        f_Public_Scroll_ChangeValue({value[0].asFloat(), value[1].asFloat()});
    });
}

}  // namespace duskwend

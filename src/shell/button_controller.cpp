#include "shell/button_controller.h"

#include "battle/session/action_phase.h"
#include "shell/main.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/splash_screen.h"

namespace duskwend {
namespace {

template <class Screen>
void f_HandTo(NodeRef button) {
    // In the frame in which the next scene arrives, the state still names a screen that is gone.
    if (const Handle<Screen> screen = Screen::Instance()) screen->f_Public_ButtonUnclicked(button);
}

}  // namespace

void cButtonController::f_Public_BTN_Click(NodeRef iGO) {
    switch (cMain::Instance()->f_Public_GetGameState()) {
        case GAME_STATE::SPLASH_SCREEN: return f_HandTo<GS_SplashScreen>(iGO);
        case GAME_STATE::MAIN_MENU: return f_HandTo<GS_MainMenu>(iGO);
        case GAME_STATE::ACTION_PHASE: return f_HandTo<GS_ActionPhase>(iGO);
        case GAME_STATE::NONE:
        case GAME_STATE::SERVER: return;
    }
}

void cButtonController::expose(Actions& actions) {
    actions.add("f_Public_BTN_Click", [this] { f_Public_BTN_Click(node()); });
}

}  // namespace duskwend

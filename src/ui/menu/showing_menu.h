#pragma once

#include "shell/arguments.h"
#include "shell/prelude.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"

// Answers and timers may come after the player has left the screen that asked, so they reach the menu through these.
namespace duskwend {

/// Absent unless the game state is MAIN_MENU, and in the frame by which that state outlasts the menu's scene.
Handle<GS_MainMenu> f_ShowingMenu();
bool f_IsMenuSearching();

/// These two do nothing outside the menu.
void f_RefreshMenu();
void f_ShowMenuDialog(DIALOG_TYPE type, const ARGUMENTS& arguments = {});

}  // namespace duskwend

/*
 * Guards access to the main menu: the other three functions ask f_ShowingMenu first, and without a
 * menu they answer false or do nothing, so callers need no check of their own.
 */
#include "ui/menu/showing_menu.h"

#include "shell/main.h"

namespace duskwend {

Handle<GS_MainMenu> f_ShowingMenu() {
    return cMain::Instance()->m_CurrentGS == GAME_STATE::MAIN_MENU ? GS_MainMenu::Instance() : nullptr;
}

bool f_IsMenuSearching() {
    const Handle<GS_MainMenu> menu = f_ShowingMenu();
    return menu && menu->_isSearching();
}

void f_RefreshMenu() {
    if (const auto menu = f_ShowingMenu()) menu->f_Public_RefreshData();
}

void f_ShowMenuDialog(DIALOG_TYPE type, const ARGUMENTS& arguments) {
    if (f_ShowingMenu()) cDialogController::Instance()->f_Public_ShowDialog(type, arguments);
}

}  // namespace duskwend

/*
 * Keeps the open dialogs in one list and does the opening, closing and searching for it. Opening
 * drops dead entries, makes the object from its prefab, places it above the topmost live dialog,
 * fills it and then tells the tutorial. Closing destroys the object, erases its entry and clears
 * the state that belongs to its type. Searches run from the top and skip entries whose object is
 * gone.
 */
#include "ui/dialogs/dialog_controller.h"

#include <algorithm>
#include <ranges>

#include "data/data_manager.h"
#include "platform/ui/canvas.h"
#include "shell/log.h"
#include "shell/resource_controller.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {

using enum DIALOG_TYPE;
using platform::ui::Canvas;

void cDialogController::f_Public_ShowDialog(DIALOG_TYPE dialogType, const ARGUMENTS& args) {
    const DIALOG_INFO& info = f_GetDialogInfo(dialogType);
    cLog::Instance()->f_Debug(fmt::format("f_Public_ShowDialog   dialogType = {}", info.m_Name));
    // A type without a prefab, or with an opener of its own, is logged but not opened.
    if (info.m_PrefabName.empty() || info.m_HasOwnOpener) return;
    f_Private_Fill(f_Private_AddDialogToList(dialogType, args));
    f_Private_TellTutorial();
}

cDialogController::DIALOG_DATA cDialogController::f_Private_AddDialogToList(DIALOG_TYPE dialogType,
                                                                            const ARGUMENTS& args) {
    // Dialogs that went away with their scene leave entries behind, which would otherwise pile up.
    std::erase_if(m_DialogList, [](const DIALOG_DATA& dialog) { return !dialog.m_DialogGO; });
    const NodeRef below = f_Public_GetLastDialogGameObject();
    const NodeRef dialogGO = cResourceController::Instance()->f_Instantiate(f_GetDialogInfo(dialogType).m_PrefabName);
    Canvas& canvas = *dialogGO->get<Canvas>();
    // Over a dialog of order 10 the new one gets 11. With nothing open, the prefab's own order
    // stands.
    if (below) canvas.setOrder(below->get<Canvas>()->order() + 1);
    // Hands back a copy, since a reference into the vector might not outlast the next dialog
    // opened.
    return m_DialogList.emplace_back(DIALOG_DATA{dialogType, dialogGO, args});
}

void cDialogController::f_Private_TellTutorial() {
    const auto tutorial = cTutorialController::Instance();
    if (!tutorial->_isDoneAll()) tutorial->f_Public_Check_DummyTutorialEvent("dummy_tutorial_open_dialog");
}

void cDialogController::f_Update() {
    f_Private_Home_ViewEggInfo_CountTime();
    f_Private_ViewCodeValid();
}

void cDialogController::f_Public_RemoveDialog(DIALOG_TYPE dialogType) {
    cLog::Instance()->f_Debug(
        fmt::format("f_Public_RemoveDialog   dialogType = {}", f_GetDialogInfo(dialogType).m_Name));
    f_Private_Close(f_Private_GetDialogData(dialogType));
}

void cDialogController::f_Public_RemoveLastDialog() {
    f_Private_Close(f_Private_GetLastDialogData());
}

void cDialogController::f_Private_Close(const DIALOG_DATA& dialog) {
    // A search that found nothing ends here, so closing a dialog that is not open has no effect.
    // Callers pass a copy, which is still whole after the erase below.
    if (!dialog.m_DialogGO) return;
    dialog.m_DialogGO->destroy();
    // Matches the object and not the type, as others of the same type may stay open.
    std::erase_if(m_DialogList, [&](const DIALOG_DATA& open) { return open.m_DialogGO == dialog.m_DialogGO; });

    if (dialog.m_DialogType == EGG_INFO) m_OpenningSlotData = nullptr;
    if (dialog.m_DialogType == LINK_DEVICE_GENERATE_CODE) m_ValidCodeTimerHandler.reset();
    if (dialog.m_DialogType == CARD_UPGRADE_SCREEN) {
        // Comes after the erase, so the rating check meets a stack without this dialog.
        cDataManager::Instance()->m_RatingManager.f_Public_CheckAndShowRating();
    }
}

void cDialogController::f_Public_RemoveAllDialog() {
    // Goes from the top down. Unlike f_Private_Close, it does not bring up the rating check.
    for (const DIALOG_DATA& dialog : m_DialogList | std::views::reverse) {
        if (dialog.m_DialogGO) dialog.m_DialogGO->destroy();
    }
    m_DialogList.clear();
    m_OpenningSlotData = nullptr;
    m_ValidCodeTimerHandler.reset();
}

void cDialogController::f_Public_ProcessBackKey() {
    // With no dialog open the type is NO_DIALOG, and that entry's setting decides what the key
    // does.
    switch (f_GetDialogInfo(f_Public_GetLastDialogType()).m_BackKey) {
        case DIALOG_INFO::BACK_KEY::CLOSES: return f_Public_RemoveLastDialog();
        case DIALOG_INFO::BACK_KEY::QUITS: return world().quit();
        case DIALOG_INFO::BACK_KEY::IGNORED: return;
    }
}

cDialogController::DIALOG_DATA cDialogController::f_Private_GetDialogData(DIALOG_TYPE dialogType) const {
    const auto found = std::find_if(m_DialogList.rbegin(), m_DialogList.rend(), [&](const DIALOG_DATA& dialog) {
        return dialog.m_DialogType == dialogType && dialog.m_DialogGO;
    });
    // The default has the type NO_DIALOG and no object, so the public getters can pass its fields
    // on without a check.
    return found == m_DialogList.rend() ? DIALOG_DATA() : *found;
}

cDialogController::DIALOG_DATA cDialogController::f_Private_GetLastDialogData() const {
    const auto found = std::find_if(m_DialogList.rbegin(), m_DialogList.rend(),
                                    [](const DIALOG_DATA& dialog) { return static_cast<bool>(dialog.m_DialogGO); });
    return found == m_DialogList.rend() ? DIALOG_DATA() : *found;
}

bool cDialogController::f_Public_CheckExistDialogType(DIALOG_TYPE dialogType) const {
    return static_cast<bool>(f_Public_GetDialogGameObjectType(dialogType));
}

DIALOG_TYPE cDialogController::f_Public_GetLastDialogType() const {
    return f_Private_GetLastDialogData().m_DialogType;
}

NodeRef cDialogController::f_Public_GetLastDialogGameObject() const {
    return f_Private_GetLastDialogData().m_DialogGO;
}

NodeRef cDialogController::f_Public_GetDialogGameObjectType(DIALOG_TYPE dialogType) const {
    return f_Private_GetDialogData(dialogType).m_DialogGO;
}

ARGUMENTS cDialogController::f_Public_GetDialogArgumentsType(DIALOG_TYPE dialogType) const {
    return f_Private_GetDialogData(dialogType).m_Args;
}

}  // namespace duskwend

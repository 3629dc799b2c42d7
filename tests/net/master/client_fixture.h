#pragma once

#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/storage/storage.h"
#include "shell/main.h"
#include "support/game_test.h"
#include "support/scripted_http.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {

/// The real game with a scripted master server and the debug log on. It starts on a splash screen that does nothing by
/// itself, which stands for any screen but the menu.
class MasterClientTest : public GameTest {
protected:
    static constexpr const char* kToken = "the+secret/token";

    MasterClientTest();

    /// A successful login of a player who is past the tutorial, with `changes` laid over its "data".
    static std::string loginAnswer(const Json& changes = {});
    void logIn(const Json& changes = {});
    /// Logs in first.
    void enterMenu();

    /// Ends the open request to that path and lets the game see it.
    void answer(std::string_view path, std::string text);
    void fail(std::string_view path);

    static cNetworkMasterServerRequestPackageHandler& handler() {
        return *cNetworkMasterServerRequestPackageHandler::Instance();
    }
    static cNetworkMasterServerRequestConnector& connector() {
        return *cNetworkMasterServerRequestConnector::Instance();
    }
    static cDataManager& data() { return *cDataManager::Instance(); }
    static cDialogController& dialogs() { return *cDialogController::Instance(); }
    static DIALOG_TYPE topDialog() { return dialogs().f_Public_GetLastDialogType(); }
    static CARD_TOTAL_DATA owned(CARD_ID card) {
        return data().m_CardManager.m_UserCards.f_Public_GetCardQuantityData(card);
    }
    std::string storedSave() { return game.service<platform::Storage>().get(cDataManager::k_SaveKey).value_or(""); }
    /// Whether saving now would change nothing.
    bool isSaved();

    ScriptedHttp& http = ScriptedHttp::install();
};

}  // namespace duskwend

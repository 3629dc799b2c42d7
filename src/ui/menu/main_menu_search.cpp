// The ways from the menu into a battle: the match search, the tutorial's battles and the replay.

#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "data/data_manager.h"
#include "net/master/expire_controller.h"
#include "net/master/request_handler.h"
#include "platform/animation/animator.h"
#include "shell/convertor.h"
#include "shell/main.h"
#include "shell/maps.h"
#include "shell/text_controller.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_views.h"

namespace duskwend {
namespace {

// The tip texts are numbered from 1 to this count, so a new tip needs both its text and a higher
// count here.
constexpr int k_TipCount = 6;

constexpr std::string_view k_CancelButton = "dummy_map/btn_cancel_search";
constexpr std::string_view k_TipTitle = "bg_tip/txt_tip_title";

/// Long enough that the tap which began the search cannot end it too.
constexpr float k_CancelButtonDelay = 3;
constexpr const char* k_OfferCancel = "offer_cancel";

// Resets what an earlier search left on the overlay. The cancel button is hidden until the
// caller's timer shows it, and setting the title afresh drops the colon that
// f_Public_ClientConnectedToServer may have added.
void f_DrawSearchOverlay(NodeRef overlay, int mapIndex) {
    f_SetActive(overlay, k_CancelButton, false);
    f_SetTextID(overlay, k_TipTitle, "txt_tips");
    // The remainder runs from 0 to 5 and the added 1 makes it 1 to 6: with 5 matches the tip is 6,
    // with 6 it is 1 again. Searches with no counted match between them show the same tip.
    const int tip = cDataManager::Instance()->m_UserAccountManager._totalMatches() % k_TipCount + 1;
    f_SetTextID(overlay, "bg_tip/txt_tip", fmt::format("txt_tip_{}", tip));
    f_DrawMap(overlay->find("dummy_map"), "bg_battle_map/map", mapIndex);
}

// Only sets the animator going and leaves the dialog in place. A dialog that is already gone is
// passed over.
void f_StartClosing(NodeRef dialog, std::string_view textPath) {
    if (dialog) dialog->find(textPath)->get<platform::Animator>()->setInteger("switch", 1);
}

}  // namespace

// Any button but "btn_trade" searches as the attacker. The level, job and playing cards are stored
// and saved before the checks below, so they are kept even when no search follows.
void GS_MainMenu::f_Private_SearchGame(std::string_view btnName) {
    cDataManager& data = *cDataManager::Instance();
    data.set_traderUserLevel(data.m_UserAccountManager._currentLevel());
    data.set_jobType(btnName == "btn_trade" ? JOB_TYPE::PROTECTOR : JOB_TYPE::ATTACKER);
    m_CardManager->f_Public_Common_SyncSelectedCardDataWithUserCardData();
    m_CardManager->f_Public_Common_CreatePlayingCards();
    data.f_Public_SaveDataToLocal();

    if (_isDeckEmpty()) return f_Private_ShowWarning(WARNING_TYPE::W01_SELECT_TROOP);
    // Until the tutorial is done, the same buttons lead to its battles and no search request is
    // sent. The deck check comes first, so an empty deck holds up the tutorial too.
    if (!cTutorialController::Instance()->_isDoneAll()) return f_Private_Battle_PlayTutorial();

    auto& requests = *cNetworkMasterServerRequestPackageHandler::Instance();
    if (data._jobType() == JOB_TYPE::ATTACKER) {
        requests.f_Public_ClientRequest_ThiefSearch();
    } else {
        requests.f_Public_ClientRequest_TradeSearch();
    }
    // Must be set before the overlay is drawn, because the overlay shows this map.
    data.set_currentMapIndex(cConvertor::f_Convert_Rank_To_MapIndex(data._totalRankPoints()));

    m_GUISearchingGO->setActive(true);
    f_DrawSearchOverlay(m_GUISearchingGO, data._currentMapIndex());
    // Cancelling a search leaves this timer running. If a search were cancelled after 2 seconds
    // and begun again at once, the old timer would show the button 1 second into the new one.
    cancel(k_OfferCancel);
    after(k_OfferCancel, k_CancelButtonDelay, [this] { f_SetActive(m_GUISearchingGO, k_CancelButton, true); });
}

void GS_MainMenu::f_Private_Battle_PlayTutorial() {
    cDataManager& data = *cDataManager::Instance();
    cTutorialController::Instance()->f_Public_SetTutorial();
    // Looked at only after the tutorial has been set up. Without a record the player stays in the
    // menu and the playing mode is unchanged.
    if (!data.m_BotData.m_HasRecord) {
        log::error("The tutorial has no record for its next battle");
        return;
    }
    data.set_playingMode(PLAY_IN_MODE::TUTORIAL);
    log::warning("Starting a tutorial battle");
    cMain::Instance()->f_Public_ChangeToActionPhase(k_FirstMap);
}

void GS_MainMenu::f_Private_Battle_PlayReplay() {
    cDataManager& data = *cDataManager::Instance();
    const cRecordData& record = data.m_ReplayData;
    if (!record.m_HasRecord) return;
    // The recorded map goes through f_KnownMap once, and the result serves both the stored index
    // and the change of phase, so the two agree.
    const int map = f_KnownMap(record.m_MapID);
    data.set_playingMode(PLAY_IN_MODE::REPLAY_ON_CLIENT);
    data.set_currentMapIndex(map);
    log::warning("Replaying the last battle");
    cMain::Instance()->f_Public_ChangeToActionPhase(map);
}

void GS_MainMenu::f_Public_CancelSearch() {
    using enum DIALOG_TYPE;
    m_GUISearchingGO->setActive(false);
    for (const DIALOG_TYPE dialog :
         {REQUEST_TRY_AGAIN_WARNING, REQUEST_DISCONNECTED, SEARCH_DISCONNECTED, SEARCH_NO_OPPONENT}) {
        m_DialogController->f_Public_RemoveDialog(dialog);
    }
    // There may be no client player yet, and then hiding the overlay and its dialogs is all there
    // is to do.
    if (const auto player = cNetworkGameServerController::Instance()->_currentClientPlayer()) {
        player->f_Public_CancelSearch();
    }
}

void GS_MainMenu::f_Public_ClientConnectedToServer() {
    // A quiet sign, for whoever is diagnosing a search, that the game server was reached.
    const auto title = m_GUISearchingGO->find(k_TipTitle)->get<cTextController>();
    // Adds to whatever the title holds, so a second call in one search adds a second colon.
    title->f_SetText(title->f_GetText() + ":");
    cNetworkExpireController::Instance()->f_Public_Searching_AlreadyConnectToGameInstance();
}

void GS_MainMenu::f_Public_ClientDisconnectedFromServer() {
    cNetworkExpireController::Instance()->f_Public_Searching_ClientDisconnectedFromGameInstance();
}

// Falls back to a bot when no game server can be reached. The side comes from the job that
// f_Private_SearchGame stored.
void GS_MainMenu::f_Public_CantConnectToGameServerInstance() {
    const bool isAttacker = cDataManager::Instance()->_jobType() == JOB_TYPE::ATTACKER;
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_Bot(isAttacker ? "thief" : "trade");
}

// Removes the dialog outright, whereas the two methods below only start its closing animation.
void GS_MainMenu::f_Public_OutOfEnergy(JOB_TYPE jobType) {
    m_DialogController->f_Public_RemoveDialog(jobType == JOB_TYPE::ATTACKER ? DIALOG_TYPE::SEARCH_OUT_OF_ENERGY_THIEF
                                                                            : DIALOG_TYPE::SEARCH_OUT_OF_ENERGY_TRADER);
}

void GS_MainMenu::f_Private_CloseSearchEnergyThief() {
    f_StartClosing(m_DialogController->f_Public_GetDialogGameObjectType(DIALOG_TYPE::SEARCH_OUT_OF_ENERGY_THIEF),
                   "bg_txt/txt_search_out_of_energy_thief");
}

void GS_MainMenu::f_Private_CloseSearchEnergyTrader() {
    f_StartClosing(m_DialogController->f_Public_GetDialogGameObjectType(DIALOG_TYPE::SEARCH_OUT_OF_ENERGY_TRADER),
                   "bg_txt/txt_search_out_of_energy_trader");
}

}  // namespace duskwend

#pragma once

#include "data/data_manager.h"
#include "support/journey.h"
#include "support/scripted_http.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"

namespace duskwend {

/// The real client on the house tab, past the tutorial, with a master server that the test plays. The player owns six
/// troops and three spells, none with a spare copy, and has no gold, gems, eggs or deck.
class MenuTest : public JourneyTest {
protected:
    MenuTest() {
        player.waitUntil("the login", [this] { return !http->sent("/auth/login").empty(); });
        http->answer("/auth/login", R"({"code": 200, "data": {
            "token_id": "token", "alias_id": "A1", "name": "Grug", "login_time": "2031-07-04 09:05:00",
            "tutorial_complete": 2, "slot_unlock": [1, 2, 3, 4], "card_spell": [{"id": 0}, {"id": 1}, {"id": 4}],
            "card_char": [{"id": 0}, {"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 6}]}})");
        player.waitForState(GAME_STATE::MAIN_MENU);
        player.waitFor("gui_mainmenu_house");
        cards()._selectedCharCards().f_Public_Remove_AllCards();
        cards()._selectedSpellCards().f_Public_Remove_AllCards();
    }

    static GS_MainMenu& menu() { return *GS_MainMenu::Instance(); }
    static cDataManager& data() { return *cDataManager::Instance(); }
    static cCardManager& cards() { return data().m_CardManager; }
    static cDialogController& dialogs() { return *cDialogController::Instance(); }
    static DIALOG_TYPE topDialog() { return dialogs().f_Public_GetLastDialogType(); }

    static void putInDeck(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const CARD_ID card(name);
            (card._isTroop() ? cards()._selectedCharCards() : cards()._selectedSpellCards())
                .f_Public_Set_CardDataFromUserCard(card);
        }
    }

    void backKey() { player.pressKey(platform::Key::Back); }

    /// A field of the latest request to that path; "nothing sent" when there has been none.
    std::string sent(std::string_view path, std::string_view field) const {
        const auto requests = http->sent(path);
        if (requests.empty()) return "nothing sent";
        const std::string* value = requests.back().form.find(field);
        return value ? *value : "no such field";
    }

    ScriptedHttp* http = nullptr;
    Journey player{{.prepare = [this](platform::World&) { http = &ScriptedHttp::install(); }}};
};

}  // namespace duskwend

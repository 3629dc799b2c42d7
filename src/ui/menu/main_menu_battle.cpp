// The battle tab: the quest panel, the player and the deck strip.

#include "data/data_manager.h"
#include "net/master/request_handler.h"
#include "shell/convertor.h"
#include "shell/language_controller.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_views.h"

namespace duskwend {
namespace {

// Fills the battle tab and handles its rank reward button and the opening of its eggs. A full fill
// draws either the tutorial campaign or the daily quest into one shared panel, depending on
// whether the tutorial is done, then the player, the map and the deck strip. The free functions
// draw into the panel they are handed, while the members pick the data and the nodes.
constexpr std::string_view k_QuestTitle = "bg_daily_quest/txt_daily_quest";
constexpr std::string_view k_QuestText = "txt_daily_des";

constexpr std::string_view k_EggNotEarned = "not_open_daily_quest";
constexpr std::string_view k_QuestEgg = "btn_open_daily_quest";
constexpr std::string_view k_FinalTutorialEgg = "btn_open_final_tutorial_egg";

// One egg at most is visible, since each of the three is set on every call. A name outside the
// list would hide them all.
void f_ShowEgg(NodeRef panel, std::string_view shown) {
    for (const std::string_view egg : {k_EggNotEarned, k_QuestEgg, k_FinalTutorialEgg}) {
        f_SetActive(panel, egg, egg == shown);
    }
}

void f_DrawDailyQuest(NodeRef panel, const cDailyQuestManager& quest) {
    f_SetTextID(panel, k_QuestTitle, "txt_daily_quest");
    // A negative ID means there is no quest to draw, so the counts below are not read.
    if (quest.m_QuestID < 0) {
        f_SetTextID(panel, k_QuestText, "txt_quest_finish");
        f_SetSlider(panel, "bar/slider", 0);
        f_SetText(panel, "bar/txt_value", "0/0");
        f_ShowEgg(panel, k_EggNotEarned);
        return;
    }
    const int required = quest.m_QuestActionCountTotal;
    // Progress may run past the goal: 7 of 5 is drawn as 5 of 5.
    const int done = std::min(quest.m_QuestActionCountCurrent, required);
    // Quest IDs count from 0 and their texts from 1, so quest 0 shows "txt_quest_1".
    const std::string textID = fmt::format("txt_quest_{}", quest.m_QuestID + 1);
    if (f_Localised(textID).empty()) {
        // The master server may know more quests than this build does.
        f_SetText(panel, k_QuestText, quest.m_QuestDescription);
    } else {
        f_SetTextID(panel, k_QuestText, textID);
        f_SetValue(panel, k_QuestText, required);
    }
    f_DrawBar(panel->find("bar"), done, required);
    // After the clamp the two counts are equal exactly when the quest is finished.
    f_ShowEgg(panel, done < required ? k_EggNotEarned : k_QuestEgg);
}

// Writes to the same title, text and bar as f_DrawDailyQuest, which takes the panel over once the
// tutorial is done.
void f_DrawTutorialCampaign(NodeRef panel, const cTutorialController& tutorial) {
    f_SetTextID(panel, k_QuestTitle, "txt_tutorial");
    f_SetTextID(panel, k_QuestText, "txt_quest_tutorial");
    f_DrawBar(panel->find("bar"), tutorial._currentReplayDone(), tutorial._maxCampainMap());
    if (tutorial._currentReplayDone() >= tutorial._maxCampainMap()) f_ShowEgg(panel, k_FinalTutorialEgg);
}

}  // namespace

void GS_MainMenu::f_Private_Battle_FillAll() {
    const cDataManager& data = *cDataManager::Instance();
    const NodeRef questPanel = m_GUIBattle->find("bg_daily");
    const cTutorialController& tutorial = *cTutorialController::Instance();
    if (tutorial._isDoneAll()) {
        f_DrawDailyQuest(questPanel, data.m_DailyQuestManager);
    } else {
        f_DrawTutorialCampaign(questPanel, tutorial);
    }
    f_DrawPlayerPanel(m_GUIBattle);

    // The tutorial's battles are all fought on the first map.
    const int map = tutorial._isDoneAll() ? cConvertor::f_Convert_Rank_To_MapIndex(data._totalRankPoints()) : 1;
    f_DrawMap(m_GUIBattle->find("dummy_map"), "island/map", map);
    f_SetActive(m_GUIBattle, "dummy_map/btn_replay", data.m_ReplayData.m_HasRecord);

    f_Private_Battle_FillDeckData();
    f_Private_RefreshDeckIndex(m_CardManager->_deckIndex());
}

void GS_MainMenu::f_Private_Battle_FillDeckData() {
    // The cards that stay keep their views and places, so that only the change catches the eye.
    const NodeRef strip = m_Card_Selected_Battle_Parent_Transform;
    // A view stays while its card is in either of the two decks, because characters and spells
    // share this strip.
    f_RemoveCardViews(strip, [this](CARD_ID id) { return !m_CardManager->f_Public_SelectedCards_CheckExist(id); });
    for (const cCardTotalDataManager* deck :
         {&m_CardManager->_selectedCharCards(), &m_CardManager->_selectedSpellCards()}) {
        for (const CARD_TOTAL_DATA& card : deck->f_Public_GetAllCards()) {
            // A refill with an unchanged deck therefore adds nothing.
            if (f_FindCardView(strip, card.m_CardID)) continue;
            const NodeRef view = f_MakeCardView(m_Card_Selected_Battle_Prefab, strip, card.m_CardID);
            f_DrawCardPicture(view->find("card"), "tray", card.m_CardID);
            f_DrawCardCost(view, card.m_CardID);
        }
    }
    f_SetActive(m_GUIBattle, "bg_deck/btn_fill_deck", _isDeckEmpty());
}

void GS_MainMenu::f_Private_ClickGetRankRewardEgg(NodeRef btnGO) {
    // The first rank has no reward, so reward 1 is that of rank 2.
    const int rank = f_NumberInName(*btnGO) + 1;
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_GetRankRewardEgg(rank);
}

void GS_MainMenu::f_Public_Battle_OpenEggDailyQuest(const Json& node) {
    f_Private_OpenEgg_Open(node);
}

// For an egg that was opened before, the answer is dropped without an opening scene.
void GS_MainMenu::f_Public_Battle_OpenFinalTutorialEgg(const Json& node, bool isAlreadyOpenEgg) {
    if (!isAlreadyOpenEgg) f_Private_OpenEgg_Open(node);
}

}  // namespace duskwend

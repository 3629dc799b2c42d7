#pragma once

#include <string>

#include "data/card_id.h"
#include "platform/services/social_network.h"
#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace platform::ui {
class Slider;
class Text;
}  // namespace platform::ui

namespace duskwend {

class cCardManager;
class cCardResourceUpgradeManager;
class cDialogController;
class cUserSlotDataManager;

enum class WARNING_TYPE {
    W01_SELECT_TROOP,
    W02_NO_REPLAY,
    W03_OUT_OF_TROOP_COST,
    W04_OUT_OF_SPELL_COST,
    W05_FULL_TROOP,
    W06_FULL_SPELL,
};

/// The screen between battles: a top bar, a tab bar, five tabs, and the overlays of the match search and of an egg
/// being opened.
///
/// The menu keeps next to no state. What it shows belongs to the data hub, and `f_Public_RefreshData` redraws the bars
/// and the current tab from there. A tap never changes a balance either: it sends a request, and the master server's
/// answer updates the data hub and calls back in here. Every button, those of dialogs included, arrives by name at
/// `f_Public_ButtonUnclicked`.
///
/// Each section below has its own file, main_menu_<topic>.cpp. The layout is assets/scenes/main_menu.json.
class GS_MainMenu : public Component, public FoundSingleton<GS_MainMenu> {
public:
    enum class SCREEN_TYPE { NO_SCREEN, BATTLE, TROOP, CLAN, SHOP, HOUSE };

    void configure(Fields& fields) override;
    void awake() override;
    void start() override;
    void fixedUpdate() override;

    // The frame

    SCREEN_TYPE _currentScreenType() const { return m_CurrentScreenType; }
    /// Redraws the bars, the current tab and an open card dialog. On the shop tab it also asks for the card offers.
    void f_Public_RefreshData();
    void f_Public_ButtonUnclicked(NodeRef btnGO);
    void f_Public_ProcessBackkey();
    void f_Public_Maintain();
    void f_Public_Tutorial_ChangeStep() { f_Private_Tutorial_FillTutorial(); }
    /// The menu is being left: from now on it ignores buttons and its countdowns stand still.
    void f_Unload();

    // The battle tab and the match search

    bool _isSearching() const { return m_GUISearchingGO->isActive(); }
    void f_Public_RefreshBattleDeck() { f_Private_Battle_FillDeckData(); }
    void f_Public_CancelSearch();
    void f_Public_ClientConnectedToServer();
    void f_Public_ClientDisconnectedFromServer();
    /// Asks for a bot opponent instead.
    void f_Public_CantConnectToGameServerInstance();
    void f_Public_OutOfEnergy(JOB_TYPE jobType);
    void f_Public_Battle_OpenEggDailyQuest(const Json& node);
    void f_Public_Battle_OpenFinalTutorialEgg(const Json& node, bool isAlreadyOpenEgg);

    // The troop tab

    /// Opens the popup of the found card whose "btn_add_selected_card" this is.
    void f_Troop_Public_ClickFoundTroopCard(NodeRef cardButtonGO);
    /// Takes the card out of the deck slot whose "btn_remove_selected_card" this is.
    void f_Troop_Public_RemoveSelectedTroop(NodeRef removeButtonGO, bool isFast);
    void f_Public_CardInfoUpgrade(CARD_ID cardID);
    void f_Public_ScrollRectChangeValue();

    // The house tab

    void f_Public_House_ViewEggInfo(const Json& node, const std::string& eggKey);
    /// These two only draw. The answer handler has changed the slot already, as it must in any game state.
    void f_Public_House_UnlockChest(const std::string& eggKey);
    void f_Public_House_OpenEgg(const Json& node, const std::string& chestKey);
    void f_Public_House_NotEnoughRubyToSkipTimeUnlockingEgg();
    void f_Public_House_OpenEggFree(const Json& node);
    void f_Public_House_BreakingEggDone();
    void f_Public_House_FreeEggDone();

    // Opening an egg. The node holds "chtid", "gold_plus", "ruby_plus", "card_char_plus" and "card_spell_plus", and
    // the player's data includes those rewards already.

    void f_Public_OpenEgg_OpenUnknownEgg(const Json& node) { f_Private_OpenEgg_Open(node); }
    /// The reveal animation has reached its card.
    void f_Public_OpenEgg_TapEvent() { f_Private_OpenEgg_TapScreen(true); }

    // The shop tab. The nodes are whole answers.

    void f_Public_CardShopInfo(const Json& node);
    /// `slotID` is the offer, 0 to 2.
    void f_Public_CardShopInfo_Buy(const Json& node, int slotID);
    void f_Public_CardShopInfo_DialogConfirm();
    /// `slotID` is the premium egg, 1 to 3.
    void f_Public_Shop_ViewBuyEgg(const Json& node, int slotID);
    void f_Public_Shop_OpenEggBuyEgg(const Json& node) { f_Private_OpenEgg_Open(node); }

    // Effects. Icons fly from a screen point to the top bar, whose counter then runs from the old value to the new.

    void f_Public_EffectGem(Vec2 fromPosition, int oldValue, int newValue);
    void f_Public_EffectGold(Vec2 fromPosition, int oldValue, int newValue);

    NodeRef m_GUIBattle;
    NodeRef m_GUITroop;
    NodeRef m_GUIClan;
    NodeRef m_GUIShop;
    NodeRef m_GUIHouse;
    NodeRef m_GUITopMenu;
    NodeRef m_GUIBottomMenu;
    NodeRef m_GUIOpenEgg;
    NodeRef m_GUISearchingGO;

private:
    /// The table from button name to action, and the actions that belong to no tab.
    friend class cMainMenuButtons;

    // The frame
    NodeRef f_Private_ScreenRoot(SCREEN_TYPE screenType) const;
    SCREEN_TYPE f_Private_FirstScreen() const;
    void f_Private_ChangeScreen(SCREEN_TYPE screenType);
    void f_Private_Tutorial_FillTutorial();
    void f_Invoke_Achievements();
    Routine f_Coroutine_CatchUpWithLostBattle();
    void f_Private_TopMenu_Fill();
    void f_Private_BottomMenu_Highlight();
    void f_Private_BottomMenu_RefreshNotification();

    // The battle tab and the match search
    void f_Private_Battle_FillAll();
    void f_Private_Battle_FillDeckData();
    void f_Private_SearchGame(std::string_view btnName);
    void f_Private_Battle_PlayTutorial();
    void f_Private_Battle_PlayReplay();
    static void f_Private_ClickGetRankRewardEgg(NodeRef btnGO);
    void f_Private_CloseSearchEnergyThief();
    void f_Private_CloseSearchEnergyTrader();

    // The troop tab
    bool _isDeckEmpty() const;
    void f_Troop_Private_FillAll();
    void f_Troop_Private_FillSelectedCards(CARD_TYPE cardType);
    void f_Troop_Private_FillFoundCards(SORT_TYPE sortType);
    void f_Troop_Private_FillLockedCards();
    void f_Troop_Private_ClickSort();
    Routine f_Troop_Coroutine_SortSiblingAndFixGridSize();
    Routine f_Troop_Coroutine_FixHeight();
    void f_Private_RefreshDeckIndex(int index);
    void f_Private_ChangeDeckIndex(NodeRef btnGO);
    void f_Troop_Private_TurnOffTroopSelectBG();
    void f_Troop_Private_MarkCardSeen(NodeRef cardButtonGO);
    void f_Troop_Private_ClickTroopUse(NodeRef btnGO);
    void f_Troop_Private_ClickTroopInfo(NodeRef btnGO);
    void f_Troop_Private_AddSelectedCard(NodeRef cardButtonGO);
    void f_Troop_Private_RemoveSelectedCard(NodeRef removeButtonGO, bool isFast);
    void f_Private_ClickUpgradeCard();
    void f_Private_CloseCardUpgradeScreen();

    // The house tab
    void f_Private_House_FillAll();
    void f_Private_House_FillSlotData();
    void f_Private_House_FillAccountData();
    void f_Private_House_FillFreeEgg();
    void f_Private_House_FillAchievementNotification();
    void f_Private_House_UpdateChestTime();
    void f_Private_House_UpdateFreeEggTime();
    void f_Private_House_ChestStateClick(NodeRef btnGO);
    void f_Private_House_ChestUnlock();
    void f_Private_House_ChestOpenNow();
    void f_Private_House_EggsChanged();

    // Opening an egg
    enum class OPEN_EGG_STEP { CLOSED_EGG, REVEALS, SUMMARY };
    void f_Private_OpenEgg_Open(const Json& node);
    void f_Private_OpenEgg_TapScreen(bool showCard);
    void f_Private_OpenEgg_ShowStep(OPEN_EGG_STEP step);
    void f_Private_OpenEgg_Break();
    void f_Private_OpenEgg_Tap();
    void f_Private_OpenEgg_Reveal();
    void f_Private_OpenEgg_Close();

    // The shop tab
    void f_Private_Shop_FillShop();
    void f_Private_Shop_ClickGoldPack(int pack);
    void f_Private_Shop_ConfirmGoldPack(int pack);
    void f_Private_Shop_ConfirmEgg(int egg);
    void f_Private_Shop_ClickCardOffer(int slot);

    // Effects
    /// One of the top bar's two counters.
    struct CURRENCY_COUNTER {
        const char* m_IconPath;
        const char* m_TextPath;
        const char* m_FlyingIconPrefab;
        int m_AmountPerIcon;
        bool m_IsCounting = false;
    };
    using ARRIVAL = void (GS_MainMenu::*)(int oldValue, int newValue);
    void f_Private_Currency_Fly(const CURRENCY_COUNTER& counter, ARRIVAL onArrival, Vec2 fromPosition, int oldValue,
                                int newValue);
    /// Pulses the counter. True for the first icon, which sets it counting.
    bool f_Private_Currency_Arrive(CURRENCY_COUNTER& counter);
    Routine f_Coroutine_CurrencyValue(CURRENCY_COUNTER* counter, int oldValue, int newValue);
    void f_Private_Callback_Gem(int oldValue, int newValue);
    void f_Private_Callback_Gold(int oldValue, int newValue);
    Routine f_Coroutine_GemValue(int oldValue, int newValue);
    Routine f_Coroutine_GoldValue(int oldValue, int newValue);
    Routine f_Coroutine_IncreaseCardEffect(Handle<platform::ui::Slider> slider, float valueSlider1, float valueSlider2,
                                           Handle<platform::ui::Text> textValue, int valueCard1, int valueCard2,
                                           int totalCard);
    void f_Private_ShowWarning(WARNING_TYPE warningType);
    /// Shows the text until `endTime`, and meanwhile the warning look of a cost, where there is one.
    static Routine f_Coroutine_Warning(float* endTime, NodeRef textGO, NodeRef usualCostGO = {},
                                       NodeRef warningCostGO = {});
    Routine f_Coroutine_WarningSelectDeck();
    Routine f_Coroutine_WarningSlotChar(NodeRef textGO);
    Routine f_Coroutine_WarningSlotSpell(NodeRef textGO);
    Routine f_Coroutine_WarningCostChar(NodeRef costGO1, NodeRef costGO2, NodeRef textGO);
    Routine f_Coroutine_WarningCostSpell(NodeRef costGO1, NodeRef costGO2, NodeRef textGO);

    // Settings, and signing in to the games service and the social network
    static void f_Private_Settings_TurnOffMusic();
    static void f_Private_Settings_TurnOnMusic();
    static void f_Private_Settings_TurnOffSFX();
    static void f_Private_Settings_TurnOnSFX();
    void f_Private_Social_ResumeLinks();
    /// Sets the games service's client up, and shows its sign-in after so many seconds.
    void f_Private_Social_ConnectGoogle(float delay);
    void f_Invoke_AuthenticateGoogleAuto();
    void f_Invoke_AuthenticateGoogle();
    void f_Private_Social_ProcessAuthenticationAuto(bool success);
    void f_Private_Social_ProcessAuthentication(bool success);
    void f_Private_Facebook_Connect();
    void f_Private_Facebook_Callback_InitAuto();
    void f_Private_Facebook_Callback_Init();
    static void f_Private_Facebook_Callback_OnHideGame(bool isGameShown);
    void f_Private_Facebook_Callback_Login(const platform::SocialNetwork::Result& result);
    void f_Private_Facebook_Callback_GetName(const platform::SocialNetwork::Result& result);

    static constexpr float k_NoWarning = -1;

    std::string m_Card_Found_Prefab;
    std::string m_Card_Locked_Prefab;
    std::string m_Card_Selected_Battle_Prefab;
    NodeRef m_Card_Found_Parent_Transform;
    NodeRef m_Card_Locked_Parent_Transform;
    NodeRef m_Card_Selected_Battle_Parent_Transform;

    cCardManager* m_CardManager = nullptr;
    cCardResourceUpgradeManager* m_ResourceUpgradeManager = nullptr;
    cUserSlotDataManager* m_UserSlotDataManager = nullptr;
    cDialogController* m_DialogController = nullptr;

    SCREEN_TYPE m_CurrentScreenType = SCREEN_TYPE::NO_SCREEN;
    bool m_IsChangingScene = false;

    OPEN_EGG_STEP m_OpenEggCurrentStep = OPEN_EGG_STEP::CLOSED_EGG;
    /// The reward to reveal next.
    int m_OpenEggCurrentOpenCard = 0;
    int m_OpenEggTotalCard = 0;
    int m_OpenEggEggID = -1;
    Json m_OpenEggNode;

    /// The last card offers that arrived while the shop was showing.
    Json m_BuyCardJSONData;
    /// The display name of the account that was last signed in to.
    std::string m_SocialName;

    platform::Random m_EffectRandom;
    CURRENCY_COUNTER m_GoldCounter{"btn_gold/icon_gold", "btn_gold/txt_value", "gui_effect_gold", 250};
    CURRENCY_COUNTER m_GemCounter{"btn_gem/icon_gem", "btn_gem/txt_value", "gui_effect_gem", 40};

    float m_WarningSelectDeckEndTime = k_NoWarning;
    float m_WarningCostCharEndTime = k_NoWarning;
    float m_WarningCostSpellEndTime = k_NoWarning;
    float m_WarningSlotCharEndTime = k_NoWarning;
    float m_WarningSlotSpellEndTime = k_NoWarning;
};

}  // namespace duskwend

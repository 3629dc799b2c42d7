// The troop tab's deck, and what a tap on a card can do: use it, look at it, upgrade it.

#include "data/data_manager.h"
#include "net/master/request_handler.h"
#include "platform/animation/animator.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"
#include "shell/global_settings.h"
#include "shell/language_controller.h"
#include "shell/sound_controller.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_views.h"

namespace duskwend {
namespace {

/// The two popups of a found card: with the use button, and without it for a card that is in the deck.
constexpr std::string_view k_PopupOutsideDeck = "bg_selected1";
constexpr std::string_view k_PopupInDeck = "bg_selected2";

// The tap handler cancels and restarts the scroll under this name, and
// f_Public_ScrollRectChangeValue asks whether it is still pending, so all three uses must share
// it.
constexpr const char* k_ScrollToPopup = "scroll_to_popup";

// Returns the selection itself rather than a copy, so a caller's add or remove changes the deck in
// use. Any type other than CHAR gets the spell deck.
cCardTotalDataManager& f_Deck(cCardManager& cards, CARD_TYPE cardType) {
    return cardType == CARD_TYPE::CHAR ? cards._selectedCharCards() : cards._selectedSpellCards();
}

// A negative setting counts as 0. With a limit of 0 the strip hides its slots and
// f_Troop_Private_AddSelectedCard treats the deck as full for any new card.
int f_DeckLimit(CARD_TYPE cardType) {
    const cGlobalSettings& settings = *cGlobalSettings::Instance();
    return std::max(cardType == CARD_TYPE::CHAR ? settings.m_TotalCharType : settings.m_TotalSpellType, 0);
}

// The card's id is kept as the name of the view around the button, so renaming those views would
// break use, info and the seen mark alike.
CARD_ID f_CardOf(NodeRef cardButtonGO) {
    return CARD_ID(cardButtonGO->parent()->name());
}

/// Moves the list up until the whole popup is clear of the tab bar.
Routine f_ScrollIntoView(NodeRef popup) {
    using platform::ui::Rect;
    constexpr float k_Clearance = 70;
    constexpr int k_Frames = 8;
    Rect& content = popup->getAbove<platform::ui::ScrollView>()->content();
    Node& viewPort = *content.node().parent();
    // Takes the popup's position as its top edge and subtracts the height. With a position of -250
    // and a height of 200 the bottom is at -450; if the view port ends at -400, the popup must end
    // at -330 or higher, which leaves 120 hidden.
    const float popupBottom = viewPort.toLocal(popup->position()).y - Rect::of(*popup).size().y;
    const float hidden = Rect::of(viewPort).box().min.y + k_Clearance - popupBottom;
    // Zero or less means that the popup already clears the margin. The list is then left alone, so
    // it is never moved down.
    if (hidden <= 0) co_return;

    // The steps below run over several frames, so they reach the list through a handle and not
    // through the plain reference.
    const Handle<Rect> list(content);
    for (int frame = 0; frame < k_Frames; ++frame) {
        // Equal steps added to the current position: a hidden part of 120 moves the list by 15 in
        // each of the 8 frames.
        list->setAnchoredPosition(list->anchoredPosition() + Vec2(0, hidden / k_Frames));
        co_await nextFrame();
    }
    // The list reports the last step after it was made.
    co_await endOfFrame();
}

// Null means an empty slot: the card and its remove button are hidden and nothing else is drawn.
// The entry is read during the call and not kept, so it may point into a caller's local vector.
void f_DrawSlot(NodeRef slot, const CARD_TOTAL_DATA* entry) {
    f_SetActive(slot, "empty", !entry);
    f_SetActive(slot, "card", entry);
    f_SetActive(slot, "btn_remove_selected_card", entry);
    if (!entry) return;

    const CARD_ID cardID = entry->m_CardID;
    const NodeRef card = slot->find("card");
    f_DrawCardPicture(card, "tray", cardID);
    f_SetText(card, "icon_cost/txt_value_cost", f_Catalogue(cardID).m_Cost);
    f_DrawCardLevel(card->find("txt_value_level"), cardID);
    if (cardID._isTroop()) f_DrawTroopType(card->find("icon_troop_type"), cardID);
}

}  // namespace

// Redraws one half of the deck from the current selection. Adding, removing and changing decks all
// end here on the troop tab, so the slots are not patched one at a time.
void GS_MainMenu::f_Troop_Private_FillSelectedCards(CARD_TYPE cardType) {
    cCardTotalDataManager& deck = f_Deck(*m_CardManager, cardType);
    const int limit = f_DeckLimit(cardType);

    // An older save may hold more cards than a deck takes now.
    std::vector<CARD_TOTAL_DATA> entries = deck.f_Public_GetAllCards();
    // Cuts from the end and keeps the local copy in step with the deck. With 8 entries and a limit
    // of 6, the entries at 7 and then 6 go, and the first six keep their slots.
    for (; std::ssize(entries) > limit; entries.pop_back()) {
        deck.f_Public_Remove_CardID_AllCards(entries.back().m_CardID, true);
    }

    const NodeRef strip = m_GUITroop->find(cardType == CARD_TYPE::CHAR ? "bg_deck/char_deck_zone/cards"
                                                                       : "bg_deck/spell_deck_zone/cards");
    for (const NodeRef& slot : strip->children()) {
        // The number in a slot's name is its zero-based place in the deck, so the order of the
        // child nodes does not matter. Slots at or past the limit are hidden.
        const int index = f_NumberInName(*slot);
        slot->setActive(index < limit);
        f_DrawSlot(slot, index < std::ssize(entries) ? &entries[index] : nullptr);
    }
    // The hint depends on both halves, so a deck that holds just spells gets the usual text even
    // while its troops are being filled.
    f_SetTextID(m_GUITroop, "bg_deck/bg_title/txt_deck_hint", _isDeckEmpty() ? "txt_deck_hint_empty" : "txt_deck_hint");
}

bool GS_MainMenu::_isDeckEmpty() const {
    return m_CardManager->_selectedCharCards().f_Public_GetTotalCardType() == 0 &&
           m_CardManager->_selectedSpellCards().f_Public_GetTotalCardType() == 0;
}

void GS_MainMenu::f_Private_RefreshDeckIndex(int index) {
    // The two screens listed here have deck buttons under the same path; on any other screen there
    // is nothing to mark.
    if (m_CurrentScreenType != SCREEN_TYPE::TROOP && m_CurrentScreenType != SCREEN_TYPE::BATTLE) return;
    const NodeRef buttons = f_Private_ScreenRoot(m_CurrentScreenType)->find("bg_deck/bg_title");
    for (int deck = 0; deck < cCardManager::k_TotalDecks; ++deck) {
        f_SetActive(buttons, fmt::format("btn_deck{}/selected", deck), deck == index);
    }
}

void GS_MainMenu::f_Private_ChangeDeckIndex(NodeRef btnGO) {
    const int index = f_NumberInName(*btnGO);
    // Tapping the deck in use does nothing, which saves a needless change and redraw.
    if (index == m_CardManager->_deckIndex()) return;
    f_Private_RefreshDeckIndex(index);
    // The index must change before the fills below, because they read whichever deck is selected
    // at that moment.
    m_CardManager->f_Public_SelectedCards_ChangeDeckIndex(index);
    if (m_CurrentScreenType == SCREEN_TYPE::BATTLE) return f_Private_Battle_FillDeckData();
    f_Troop_Private_FillSelectedCards(CARD_TYPE::CHAR);
    f_Troop_Private_FillSelectedCards(CARD_TYPE::SPELL);
}

// Closes both popups on every found card without tracking which one was open, and brings back the
// upgrade bar that an open popup replaces.
void GS_MainMenu::f_Troop_Private_TurnOffTroopSelectBG() {
    for (const auto& view : m_Card_Found_Parent_Transform->childNodes()) {
        const NodeRef cardButton = view->find("btn_add_selected_card");
        f_SetActive(cardButton, k_PopupOutsideDeck, false);
        f_SetActive(cardButton, k_PopupInDeck, false);
        f_SetActive(cardButton, "card_upgrade_bar", true);
    }
}

void GS_MainMenu::f_Public_ScrollRectChangeValue() {
    // The scroll that brings a popup into view moves the list too. Without this check that
    // movement would close the very popup it is meant to show.
    if (isPending(k_ScrollToPopup)) return;
    // While the tutorial points at a popup's button, a slip of the finger must not take it away.
    const cTutorialController& tutorial = *cTutorialController::Instance();
    if (tutorial._isDoneFirstStepTutorial() || tutorial._isDoneAll()) f_Troop_Private_TurnOffTroopSelectBG();
}

void GS_MainMenu::f_Troop_Public_ClickFoundTroopCard(NodeRef cardButtonGO) {
    cTutorialController& tutorial = *cTutorialController::Instance();
    // Until the tutorial is finished it may refuse the tap, and then no popup is opened or closed.
    if (!tutorial._isDoneAll() && !tutorial.f_Public_Check_ClickFoundCard(cardButtonGO)) return;
    // Close first, then open: the other way round, this would hide the popup that was just shown.
    f_Troop_Private_TurnOffTroopSelectBG();

    const CARD_ID cardID = f_CardOf(cardButtonGO);
    // Decides which popup opens. A card already in the deck gets the one without the use button.
    const bool isInDeck = m_CardManager->f_Public_SelectedCards_CheckExist(cardID);
    const NodeRef popup = cardButtonGO->find(isInDeck ? k_PopupInDeck : k_PopupOutsideDeck);
    popup->setActive(true);
    f_SetActive(cardButtonGO, "card_upgrade_bar", false);

    // With enough copies for the next level the info button is drawn as an upgrade button. Gold is
    // not looked at here; f_Private_ClickUpgradeCard compares it later.
    const bool canUpgrade = CARD_PROGRESS::f_Of(cardID)._isEnough();
    f_SetSprite(popup, "btn_troop_info", canUpgrade ? "bg_card_info2" : "bg_settings2");
    f_SetText(popup, "btn_troop_info/txt_info", f_Localised(canUpgrade ? "txt_upgrade" : "txt_info"));

    // A scroll still running for the previous card would go on moving the list along with the new
    // one.
    cancel(k_ScrollToPopup);
    startRoutine(f_ScrollIntoView(popup), k_ScrollToPopup);
}

void GS_MainMenu::f_Troop_Private_MarkCardSeen(NodeRef cardButtonGO) {
    // The card leaves the list of new cards before the bottom menu is refreshed, so that the
    // refresh can take the change into account.
    cDataManager::Instance()->m_NotificationManager.f_Public_Army_RemoveNewCard(f_CardOf(cardButtonGO));
    f_Private_BottomMenu_RefreshNotification();
    f_SetActive(cardButtonGO, "icon_egg_new", false);
}

void GS_MainMenu::f_Troop_Private_ClickTroopUse(NodeRef btnGO) {
    f_Troop_Private_TurnOffTroopSelectBG();
    cSoundController::Instance()->f_Public_PlaySound("pick_troop", false, false);
    // The button sits in a popup, and the popup in the card button, so two levels up is the node
    // that f_CardOf expects.
    f_Troop_Private_AddSelectedCard(btnGO->find("../.."));
}

void GS_MainMenu::f_Troop_Private_ClickTroopInfo(NodeRef btnGO) {
    const NodeRef cardButton = btnGO->find("../..");
    f_Troop_Private_TurnOffTroopSelectBG();
    m_DialogController->f_Public_ShowDialog_CardInfo(f_CardOf(cardButton));
    f_Troop_Private_MarkCardSeen(cardButton);
}

void GS_MainMenu::f_Troop_Private_AddSelectedCard(NodeRef cardButtonGO) {
    // Comes before the checks, so a card counts as seen even when the deck has no room for it.
    f_Troop_Private_MarkCardSeen(cardButtonGO);
    const CARD_ID cardID = f_CardOf(cardButtonGO);
    cCardTotalDataManager& deck = f_Deck(*m_CardManager, cardID.m_CardType);
    // Tested before the limit, so that a card already in a full deck does not raise the warning.
    if (deck.f_Public_ExistCardID(cardID)) return;
    if (deck.f_Public_GetTotalCardType() >= f_DeckLimit(cardID.m_CardType)) {
        return f_Private_ShowWarning(cardID._isTroop() ? WARNING_TYPE::W05_FULL_TROOP : WARNING_TYPE::W06_FULL_SPELL);
    }
    deck.f_Public_Set_CardDataFromUserCard(cardID);
    f_Troop_Private_FillSelectedCards(cardID.m_CardType);
}

void GS_MainMenu::f_Troop_Public_RemoveSelectedTroop(NodeRef removeButtonGO, bool isFast) {
    cTutorialController& tutorial = *cTutorialController::Instance();
    // An unfinished tutorial can refuse the removal, and then there is neither a sound nor a
    // change.
    if (!tutorial._isDoneAll() && !tutorial.f_Public_Check_RemoveCard()) return;
    cSoundController::Instance()->f_Public_PlaySound("cancel_troop", false, false);
    f_Troop_Private_RemoveSelectedCard(removeButtonGO, isFast);
}

void GS_MainMenu::f_Troop_Private_RemoveSelectedCard(NodeRef removeButtonGO, bool /*isFast*/) {
    const NodeRef slot = removeButtonGO->parent();
    // Two levels above the slot is the zone, whose name tells the two halves apart. Any name but
    // spell_deck_zone counts as troops.
    const CARD_TYPE cardType = slot->find("../..")->name() == "spell_deck_zone" ? CARD_TYPE::SPELL : CARD_TYPE::CHAR;
    cCardTotalDataManager& deck = f_Deck(*m_CardManager, cardType);
    const std::vector<CARD_TOTAL_DATA> entries = deck.f_Public_GetAllCards();
    const int index = f_NumberInName(*slot);
    // An index past the end removes nothing; the redraw below then just brings the slots back in
    // line with the deck.
    if (index < std::ssize(entries)) deck.f_Public_Remove_CardID_AllCards(entries[index].m_CardID, true);
    f_Troop_Private_FillSelectedCards(cardType);
}

void GS_MainMenu::f_Private_ClickUpgradeCard() {
    const NodeRef dialog = m_DialogController->f_Public_GetDialogGameObjectType(DIALOG_TYPE::CARD_INFO);
    // The card comes from the dialog's first argument, so without an open card dialog there is
    // nothing to upgrade.
    if (!dialog) return;
    const CARD_ID cardID(m_DialogController->f_Public_GetDialogArgumentsType(DIALOG_TYPE::CARD_INFO)[0]._string());
    const CARD_TOTAL_DATA held = m_CardManager->m_UserCards.f_Public_GetCardQuantityData(cardID);
    const auto price = m_ResourceUpgradeManager->f_Public_GetUpgradeData(held.m_Level, f_Catalogue(cardID).m_Rarity);

    // Gold is tested before cards. At a price of 100 gold and 20 cards, a player with 50 gold and
    // 5 cards gets the purchase dialog, while one with 150 gold and 5 cards sees the bar flash its
    // warning.
    if (cDataManager::Instance()->_totalGold() < price.m_Gold) {
        m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::BUY_MORE_RESOURCE);
    } else if (held.m_Total < price.m_Card) {
        const auto bar = dialog->find("bg/dummy_card_info/gui_card/card_upgrade/bar")->get<platform::Animator>();
        bar->setEnabled(true);
        bar->play("warning");
    } else {
        // Nothing is deducted or levelled up here; this sends the request and leaves the local
        // data as it was.
        cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_UpgradeCard(cardID);
    }
}

void GS_MainMenu::f_Public_CardInfoUpgrade(CARD_ID cardID) {
    m_DialogController->f_Public_ShowDialog_CardUpgradeScreen(cardID);
}

void GS_MainMenu::f_Private_CloseCardUpgradeScreen() {
    m_DialogController->f_Public_RemoveDialog(DIALOG_TYPE::CARD_UPGRADE_SCREEN);
    // The level-up dialog is raised after the upgrade screen has been removed.
    if (cDataManager::Instance()->_isShowLevelUpDialog()) {
        m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::USER_LEVEL_UP);
    }
    const cTutorialController& tutorial = *cTutorialController::Instance();
    // At this tutorial step the card dialog underneath is closed as well; otherwise it stays open.
    if (!tutorial._isDoneAll() &&
        tutorial._currentTutorialStep() == TUTORIAL_STEPS::STEP16_MAINMENU_CLICK_UPGRAPE_BUTTON) {
        m_DialogController->f_Public_RemoveDialog(DIALOG_TYPE::CARD_INFO);
    }
    f_Public_RefreshData();
}

}  // namespace duskwend

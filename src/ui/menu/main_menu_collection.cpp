// The troop tab's scrolling list: the grid of found cards and the grid of locked ones.
//
// A card's popup hangs down over the row below it, so the grid has to be drawn from its last card to its first. The
// layout therefore runs for one frame only: once it has placed the cards it is switched off and their order reversed.

#include "data/data_manager.h"
#include "platform/ui/layouts.h"
#include "shell/convertor.h"
#include "shell/fix_layouts.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_views.h"

namespace duskwend {
namespace {

/// Cards that unlock later than this are summoned by others or not released, and appear in neither grid.
constexpr int k_LastListedUnlockLocation = 100;
// The sort button wraps at this count, so it must grow with SORT_TYPE, whose values have to run
// from 0 without gaps.
constexpr int k_SortTypeCount = 3;

// Both the locked fill and the height routine look the title up by this name.
constexpr std::string_view k_LockedTitle = "bg_card_not_found_title";
// The two arranging routines share this key, so one cancel stops them both.
constexpr const char* k_ArrangeCards = "arrange_cards";

// The limit itself is still listed: a card at location 100 appears, one at 101 does not.
bool f_IsListed(const CARD_PROPERTIES_INFO& card) {
    return !card.m_Node.isNull() && card.m_UnlockLocation <= k_LastListedUnlockLocation;
}

// Lower groups come first. By character, troops are 0 and the rest 1; by spell it is the reverse;
// by rarity the enum's own value counts.
int f_SortGroup(CARD_ID cardID, SORT_TYPE sortType) {
    switch (sortType) {
        case SORT_TYPE::S02_BY_SPELL: return cardID._isTroop() ? 1 : 0;
        case SORT_TYPE::S03_BY_RARITY: return static_cast<int>(f_Catalogue(cardID).m_Rarity);
        case SORT_TYPE::S01_BY_CHAR: break;
    }
    return cardID._isTroop() ? 0 : 1;
}

std::vector<CARD_ID> f_FoundCards(const cCardManager& cards, SORT_TYPE sortType) {
    std::vector<CARD_ID> found;
    for (const CARD_TOTAL_DATA& entry : cards.m_UserCards.f_Public_GetAllCards_Dictionary()) {
        if (f_IsListed(f_Catalogue(entry.m_CardID))) found.push_back(entry.m_CardID);
    }
    // The sort is stable, so cards of one group keep the order they have in the player's
    // collection.
    std::ranges::stable_sort(found, {}, [sortType](CARD_ID cardID) { return f_SortGroup(cardID, sortType); });
    return found;
}

void f_DrawFoundCard(NodeRef view, CARD_ID cardID) {
    const bool isTroop = cardID._isTroop();
    f_DrawCardPicture(view->find("card"), "tray", cardID);
    f_DrawCardCost(view, cardID);
    // Troops and spells have separate level texts, so one is shown, the other hidden, and only the
    // visible one is filled.
    f_SetActive(view, "txt_value_level_troop", isTroop);
    f_SetActive(view, "txt_value_level_spell", !isTroop);
    f_DrawCardLevel(view->find(isTroop ? "txt_value_level_troop" : "txt_value_level_spell"), cardID);
    f_SetActive(view, "icon_troop_type", isTroop);
    if (isTroop) f_DrawTroopType(view->find("icon_troop_type"), cardID);

    const NodeRef bar = view->find("card_upgrade_bar");
    const CARD_PROGRESS progress = CARD_PROGRESS::f_Of(cardID);
    f_DrawCardProgress(bar, cardID);
    // The two icons exclude each other, so both are set from the same test.
    f_SetActive(bar, "icon_card_upgrade", progress._isEnough());
    f_SetActive(bar, "icon_card_normal", !progress._isEnough());

    f_SetActive(view, "icon_egg_new", cDataManager::Instance()->m_NotificationManager.f_Public_Army_CheckTroop(cardID));
}

void f_DrawCount(NodeRef title, std::ptrdiff_t count, const cCardManager& cards) {
    f_SetValue(title, "txt_title", fmt::format("{}/{}", count, cards.f_Public_Common_GetTotalCards()));
}

// The node must have a parent. Among five children, the last index is 4.
void f_MoveLast(NodeRef node) {
    node->setSiblingIndex(node->parent()->childCount() - 1);
}

}  // namespace

// The found cards' fill only schedules its arrangement for the end of the frame, so the locked
// cards filled after it are in place when the heights are worked out.
void GS_MainMenu::f_Troop_Private_FillAll() {
    f_Troop_Private_TurnOffTroopSelectBG();
    f_Troop_Private_FillSelectedCards(CARD_TYPE::CHAR);
    f_Troop_Private_FillSelectedCards(CARD_TYPE::SPELL);
    f_Troop_Private_FillFoundCards(cDataManager::Instance()->_sortType());
    f_Troop_Private_FillLockedCards();
    f_Private_RefreshDeckIndex(m_CardManager->_deckIndex());
}

void GS_MainMenu::f_Troop_Private_ClickSort() {
    cDataManager& data = *cDataManager::Instance();
    const int next = static_cast<int>(data._sortType()) + 1;
    // Three presses lead back to the start: 0, 1, 2 and then 0 again.
    data.set_sortType(next < k_SortTypeCount ? static_cast<SORT_TYPE>(next) : SORT_TYPE::S01_BY_CHAR);
    f_Troop_Private_TurnOffTroopSelectBG();
    f_Troop_Private_FillFoundCards(data._sortType());
}

void GS_MainMenu::f_Troop_Private_FillFoundCards(SORT_TYPE sortType) {
    const NodeRef grid = m_Card_Found_Parent_Transform;
    const std::vector<CARD_ID> found = f_FoundCards(*m_CardManager, sortType);

    // The previous arrangement left the layout switched off, and without it the new order would
    // not be placed.
    grid->get<platform::ui::GridLayout>()->setEnabled(true);
    f_RemoveCardViews(grid, [&](CARD_ID cardID) { return std::ranges::find(found, cardID) == found.end(); });
    for (const CARD_ID cardID : found) {
        NodeRef view = f_FindCardView(grid, cardID);
        if (!view) view = f_MakeCardView(m_Card_Found_Prefab, grid, cardID);
        // Surviving views still stand in the old, reversed order. Moving each to the end in turn
        // leaves the children in the order of the sorted list.
        f_MoveLast(view);
        f_DrawFoundCard(view->find("btn_add_selected_card"), cardID);
    }

    const NodeRef title = grid->find("../bg_card_found_title");
    f_DrawCount(title, std::ssize(found), *m_CardManager);
    f_SetTextID(title, "btn_sort_found/txt_type", cConvertor::f_Convert_SortType_To_LanguageID(sortType));

    // Two fills in one frame share one arrangement, or the order would be reversed twice.
    cancel(k_ArrangeCards);
    startRoutine(f_Troop_Coroutine_SortSiblingAndFixGridSize(), k_ArrangeCards);
    startRoutine(f_Troop_Coroutine_FixHeight(), k_ArrangeCards);
}

void GS_MainMenu::f_Troop_Private_FillLockedCards() {
    const NodeRef grid = m_Card_Locked_Parent_Transform;
    const auto isOwned = [this](CARD_ID cardID) { return m_CardManager->m_UserCards.f_Public_ExistCardID(cardID); };

    // Cards gained since the last fill leave this grid.
    f_RemoveCardViews(grid, isOwned);
    int lockedCount = 0;
    for (const auto& [cardID, card] : m_CardManager->m_CardPropertiesInfoDictionary) {
        if (isOwned(cardID) || !f_IsListed(card)) continue;
        // Counted before the check for an existing view, so that cards drawn by an earlier fill
        // are included.
        ++lockedCount;
        if (f_FindCardView(grid, cardID)) continue;
        f_DrawCardPicture(f_MakeCardView(m_Card_Locked_Prefab, grid, cardID)->find("card"), "tray", cardID);
    }

    const NodeRef title = grid->parent()->find(k_LockedTitle);
    title->setActive(lockedCount > 0);
    f_DrawCount(title, lockedCount, *m_CardManager);
}

Routine GS_MainMenu::f_Troop_Coroutine_SortSiblingAndFixGridSize() {
    // The layout gets this frame to place the cards in sorted order.
    co_await endOfFrame();
    const NodeRef grid = m_Card_Found_Parent_Transform;
    // Has to be off before the reversal, or the layout would place the cards anew in reversed
    // order.
    grid->get<platform::ui::GridLayout>()->setEnabled(false);
    // Putting each child first in turn reverses them: A B C becomes B A C and then C B A. The
    // positions stay, and only the drawing order changes.
    for (const NodeRef& view : grid->children()) view->setSiblingIndex(0);
}

Routine GS_MainMenu::f_Troop_Coroutine_FixHeight() {
    co_await endOfFrame();
    const NodeRef content = m_Card_Found_Parent_Transform->parent();
    const NodeRef lockedTitle = content->find(k_LockedTitle);
    // The title and then the locked grid go to the end, so that the stack puts them below the
    // found cards.
    f_MoveLast(lockedTitle);
    f_MoveLast(m_Card_Locked_Parent_Transform);
    const Handle<cFixVerticalScrollView> stack = content->get<cFixVerticalScrollView>();
    stack->f_Public_Fix();
    // Drawn first, so that the popups of the last found cards cover it. A resize must not then stack it first too.
    lockedTitle->setSiblingIndex(0);
    stack->setEnabled(false);

    cTutorialController& tutorial = *cTutorialController::Instance();
    // The tutorial hears of the tab only now, when the cards have their final places.
    if (!tutorial._isDoneAll()) tutorial.f_Public_Check_DummyTutorialEvent("dummy_tutorial_show_troop");
}

}  // namespace duskwend

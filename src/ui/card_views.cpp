/*
 * Turns a card id into what a view shows, by joining the catalogue entry, the player's holdings
 * and the upgrade costs from the shared data manager. The draw functions look these up on each
 * call and keep nothing, so a view must be drawn again after the player's cards change.
 */
#include "ui/card_views.h"

#include "data/data_manager.h"
#include "platform/ui/text.h"
#include "shell/language_controller.h"
#include "shell/ui_helpers.h"
#include "ui/presentation.h"

namespace duskwend {

const CARD_PROPERTIES_INFO& f_Catalogue(CARD_ID cardID) {
    return cDataManager::Instance()->m_CardManager.f_Public_Common_GetCardPropertiesInfo(cardID);
}

bool f_IsInCatalogue(CARD_ID cardID) {
    // The catalogue is asked for unknown ids too; a null node is the sign that it has no entry.
    return !f_Catalogue(cardID).m_Node.isNull();
}

CARD_PROGRESS CARD_PROGRESS::f_Of(CARD_ID cardID) {
    const cDataManager& data = *cDataManager::Instance();
    const CARD_PROPERTIES_INFO& card = f_Catalogue(cardID);
    const CARD_TOTAL_DATA held = data.m_CardManager.m_UserCards.f_Public_GetCardQuantityData(cardID);
    const cCardResourceUpgradeManager& costs = data.m_CardResourceUpgradeManager;
    // The cost is looked up by the level held now, so it is the price of leaving that level.
    const CARD_RESOURCE_UPGRADE_DATA cost = costs.f_Public_GetUpgradeData(held.m_Level, card.m_Rarity);
    return {.m_Level = held.m_Level,
            .m_Held = held.m_Total,
            .m_Needed = cost.m_Card,
            .m_Gold = cost.m_Gold,
            .m_IsAtMaximum = held.m_Level >= card.m_MaxLevel || !costs.f_Public_HasUpgradeData(held.m_Level)};
}

float CARD_PROGRESS::_fill() const {
    // At the maximum there may be no cost to divide by, so the bar is simply full.
    return m_IsAtMaximum ? 1 : f_FillRatio(static_cast<float>(m_Held), static_cast<float>(m_Needed));
}

void f_DrawCardProgress(NodeRef bar, CARD_ID cardID) {
    const CARD_PROGRESS progress = CARD_PROGRESS::f_Of(cardID);
    if (!progress.m_IsAtMaximum) return f_DrawBar(bar, progress.m_Held, progress.m_Needed);
    f_SetSlider(bar, "slider", progress._fill());
    f_SetText(bar, "txt_value", f_Localised("txt_card_max"));
}

void f_DrawCardPicture(NodeRef picture, std::string_view frameName, CARD_ID cardID) {
    f_SetSprite(picture, "", f_Catalogue(cardID).m_SpriteName);
    f_SetSprite(picture, frameName, cardID._isTroop() ? "frame_troop" : "frame_spell");
}

void f_DrawCardCost(NodeRef view, CARD_ID cardID) {
    const bool isTroop = cardID._isTroop();
    // Both icons are set on every draw, so a view reused for the other kind of card does not keep
    // the wrong one.
    f_SetActive(view, "icon_cost", isTroop);
    f_SetActive(view, "icon_spell_cd", !isTroop);
    f_SetText(view->find(isTroop ? "icon_cost" : "icon_spell_cd"), "txt_value_cost", f_Catalogue(cardID).m_Cost);
}

void f_DrawCardLevel(NodeRef label, CARD_ID cardID) {
    const cCardTotalDataManager& owned = cDataManager::Instance()->m_CardManager.m_UserCards;
    // Levels are stored from 0 and shown from 1: a stored 4 reads as 5.
    f_SetValue(label, "", owned.f_Public_GetCardQuantityData(cardID).m_Level + 1);
    label->get<platform::ui::Text>()->setColor(f_RarityLook(f_Catalogue(cardID).m_Rarity).m_LevelColor);
}

void f_DrawTroopType(NodeRef icon, CARD_ID cardID) {
    f_SetSprite(icon, "", fmt::format("icon_troop_type{}", f_Catalogue(cardID).m_TroopType));
}

}  // namespace duskwend

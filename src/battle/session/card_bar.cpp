/*
 * Deals a deck into the slots of the card bar, finds dealt cards again and marks the selected one.
 * The object's name carries the card's identity: dealing sets it, and finding and marking read it
 * back, so a deal has to come first.
 */
#include "battle/session/card_bar.h"

#include "battle/session/battle_context.h"
#include "platform/animation/animator.h"
#include "platform/ui/rect.h"
#include "shell/ui_helpers.h"

namespace duskwend {
namespace {

constexpr float k_SelectedCardLift = 50;

NodeRef f_RowOf(NodeRef guiGO, CARD_ID cardID) {
    return guiGO->find(k_CardBarPath)->find(cardID._isTroop() ? "dummy/bg_troop" : "dummy/bg_spell");
}

void f_ShowCard(NodeRef cardGO, CARD_ID cardID) {
    const CARD_PROPERTIES_INFO& card = f_Battle_Card(cardID);
    cardGO->setActive(true);
    // From here on the object no longer answers to "card", so the lookup in f_CardBar_Deal finds a
    // slot's object on the first deal only.
    cardGO->setName(cardID._name());
    f_SetSprite(cardGO, "card", card.m_SpriteName);
    if (cardID._isTroop()) {
        f_SetText(cardGO, "icon_cost/txt_value_cost", card.m_Cost);
    } else {
        f_SetText(cardGO, "icon_spell_cd/txt_value_cost", card.m_Cost);
        f_SetSprite(cardGO, "card/overlay", card.m_SpriteName);
    }
}

}  // namespace

void f_CardBar_Deal(NodeRef guiGO, const cCardTotalDataManager& deck) {
    int troops = 0;
    int spells = 0;
    for (const CARD_TOTAL_DATA& entry : deck.f_Public_GetAllCards()) {
        // Troops and spells count their slots separately: a deck of troop, spell, troop fills
        // troop slot 0, spell slot 0 and troop slot 1.
        const int slot = entry.m_CardID._isTroop() ? troops++ : spells++;
        const NodeRef cardGO = f_RowOf(guiGO, entry.m_CardID)->find(fmt::format("card{}/card", slot));
        if (cardGO) f_ShowCard(cardGO, entry.m_CardID);
    }
}

NodeRef f_CardBar_FindCard(NodeRef guiGO, CARD_ID cardID) {
    for (const NodeRef& slot : f_RowOf(guiGO, cardID)->children()) {
        if (const NodeRef cardGO = slot->find(cardID._name())) return cardGO;
    }
    return NodeRef::missing(fmt::format("card {} in the card bar", cardID._name()));
}

void f_CardBar_MarkSelected(Node& cardGO, bool isSelected) {
    f_SetActive(cardGO, "bg_card", isSelected);
    // The lift is the whole move; the bounce only makes it catch the eye, most of all when the glow goes out.
    cardGO.get<platform::Animator>()->play(isSelected ? "lift" : "put_back");
    if (!CARD_ID(cardGO.name())._isTroop()) return;
    platform::ui::Rect& rect = platform::ui::Rect::of(cardGO);
    // The move is relative, so selecting and deselecting must alternate. Two selections in a row
    // would leave the card 100 up instead of 50.
    rect.setAnchoredPosition(rect.anchoredPosition() + Vec2(0, isSelected ? k_SelectedCardLift : -k_SelectedCardLift));
}

}  // namespace duskwend

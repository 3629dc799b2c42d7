#pragma once

#include <string_view>

#include "data/card_properties_info.h"
#include "shell/prelude.h"

/// How the menu and the dialogs alike draw a card.
namespace duskwend {

/// The card's entry in the catalogue.
const CARD_PROPERTIES_INFO& f_Catalogue(CARD_ID cardID);
/// False for a card that a newer master server knows and this version does not.
bool f_IsInCatalogue(CARD_ID cardID);

/// A card as the player holds it, beside what its next upgrade takes.
struct CARD_PROGRESS {
    int m_Level = 0;
    int m_Held = 0;
    int m_Needed = 0;
    int m_Gold = 0;
    bool m_IsAtMaximum = false;

    static CARD_PROGRESS f_Of(CARD_ID cardID);

    /// Whether the copies suffice for an upgrade. The player's gold plays no part.
    bool _isEnough() const { return !m_IsAtMaximum && m_Held >= m_Needed; }
    /// How full the card's bar is.
    float _fill() const;
};

/// Shows how near a card is to its next upgrade, or that it has none left.
void f_DrawCardProgress(NodeRef bar, CARD_ID cardID);
/// Puts a card's portrait on `picture`, and a troop's or a spell's frame on its child `frameName`.
void f_DrawCardPicture(NodeRef picture, std::string_view frameName, CARD_ID cardID);
/// Shows a troop's energy on "icon_cost", or a spell's cool-down on "icon_spell_cd".
void f_DrawCardCost(NodeRef view, CARD_ID cardID);
/// Writes the level at which the player holds the card, in the colour of its rarity.
void f_DrawCardLevel(NodeRef label, CARD_ID cardID);
void f_DrawTroopType(NodeRef icon, CARD_ID cardID);

}  // namespace duskwend

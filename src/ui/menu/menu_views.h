#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/card_properties_info.h"
#include "shell/prelude.h"

/// The pieces of drawing that several of the menu's tabs share.
namespace duskwend {

/// The number that a name ends in: 2 for "btn_deck2", and -1 when there is none.
int f_NumberInName(const Node& node);

/// The card's entry in the catalogue.
const CARD_PROPERTIES_INFO& f_Catalogue(CARD_ID cardID);
/// False for a card that a newer master server knows and this version does not.
bool f_IsInCatalogue(CARD_ID cardID);

/// A card's copies, beside those that its next upgrade takes.
struct CARD_PROGRESS {
    int m_Held = 0;
    int m_Needed = 0;

    static CARD_PROGRESS f_Of(CARD_ID cardID);
    bool _isEnough() const { return m_Held >= m_Needed; }
};

/// Fills a bar's "slider", and writes "held/needed" into its "txt_value".
void f_DrawBar(NodeRef bar, int held, int needed);
/// Shows how near a card is to its next upgrade.
void f_DrawCardProgress(NodeRef bar, CARD_ID cardID);

/// Puts a card's portrait on `picture`, and a troop's or a spell's frame on its child `frameName`.
void f_DrawCardPicture(NodeRef picture, std::string_view frameName, CARD_ID cardID);
/// Shows a troop's energy on "icon_cost", or a spell's cool-down on "icon_spell_cd".
void f_DrawCardCost(NodeRef view, CARD_ID cardID);
/// Writes the level at which the player holds the card, in the colour of its rarity.
void f_DrawCardLevel(NodeRef label, CARD_ID cardID);
void f_DrawTroopType(NodeRef icon, CARD_ID cardID);

/// Adds a copy of the template under `parent`, named after the card.
NodeRef f_MakeCardView(const std::string& prefabName, NodeRef parent, CARD_ID cardID);
/// The view of that card among the children of `parent`. One that is about to be destroyed does not count.
NodeRef f_FindCardView(NodeRef parent, CARD_ID cardID);
/// Destroys the views of some cards, and takes them out of the layout at once.
void f_RemoveCardViews(NodeRef parent, const std::function<bool(CARD_ID)>& shouldGo);

/// The trophies, rank icon and name in a tab's "bg_info".
void f_DrawPlayerPanel(NodeRef tabRoot);
std::string f_RankIconName();
/// Shows a battlefield on the picture at `picturePath` below `holder`, and its name in "bg_map_name".
void f_DrawMap(NodeRef holder, std::string_view picturePath, int mapIndex);

/// Shows a badge with its count in "txt_value"; hides it when there is nothing to count.
void f_DrawBadge(NodeRef badge, int count);

}  // namespace duskwend

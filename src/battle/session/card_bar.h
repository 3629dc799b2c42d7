#pragma once

#include "data/card_total_data_manager.h"

// The card bar at the bottom of the battle interface has a row of troop slots and a row of spell slots, "card0" and up.
// A dealt card is its slot's child, renamed to the card's short name ("c001"), so the object tells which card it is.

namespace duskwend {

inline constexpr std::string_view k_CardBarPath = "dummy_bg/bottom";

/// Shows the cards of a deck in the slots, in the deck's order. Cards beyond the last slot of their row are left out.
void f_CardBar_Deal(NodeRef guiGO, const cCardTotalDataManager& deck);
/// The object of a dealt card; absent for any other.
NodeRef f_CardBar_FindCard(NodeRef guiGO, CARD_ID cardID);
/// Lights a card's frame and lifts a troop card, or undoes that.
void f_CardBar_MarkSelected(Node& cardGO, bool isSelected);

}  // namespace duskwend

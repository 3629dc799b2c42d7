#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/prelude.h"
#include "ui/card_views.h"
#include "ui/presentation.h"

/// The pieces of drawing that several of the menu's tabs share.
namespace duskwend {

/// The number that a name ends in: 2 for "btn_deck2", and -1 when there is none.
int f_NumberInName(const Node& node);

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

/*
 * Draws the pieces that menu tabs have in common and manages card views by name. A card view bears
 * its card's name, which is the key that finding and removing it rely on, so a view must not be
 * renamed. The player panel and rank icon read the current data on each call and need drawing
 * again when it changes.
 */
#include "ui/menu/menu_views.h"

#include <charconv>

#include "data/data_manager.h"
#include "shell/convertor.h"
#include "shell/ui_helpers.h"

namespace duskwend {

int f_NumberInName(const Node& node) {
    const std::string& name = node.name();
    // For "btn_deck2" the last non-digit is at 7, so parsing starts at 8 and gives 2. A name of
    // digits alone is parsed from 0. With no digits, or too many for an int, the -1 stays.
    const std::size_t firstDigit = name.find_last_not_of("0123456789") + 1;
    int number = -1;
    std::from_chars(name.data() + firstDigit, name.data() + name.size(), number);
    return number;
}

NodeRef f_MakeCardView(const std::string& prefabName, NodeRef parent, CARD_ID cardID) {
    const NodeRef view = world().instantiate(prefabName, parent);
    view->setName(cardID._name());
    return view;
}

NodeRef f_FindCardView(NodeRef parent, CARD_ID cardID) {
    const std::string name = cardID._name();
    for (const auto& view : parent->childNodes()) {
        if (view->name() == name && !view->isDoomed()) return view.get();
    }
    return {};
}

void f_RemoveCardViews(NodeRef parent, const std::function<bool(CARD_ID)>& shouldGo) {
    for (const NodeRef& view : parent->children()) {
        if (!shouldGo(CARD_ID(view->name()))) continue;
        view->setActive(false);
        view->destroy();
    }
}

void f_DrawPlayerPanel(NodeRef tabRoot) {
    const cDataManager& data = *cDataManager::Instance();
    f_SetText(tabRoot, "bg_info/bg_cup_rank/txt_value", data._totalRankPoints());
    f_SetSprite(tabRoot, "bg_info/bg_cup_rank/icon_rank", f_RankIconName());
    if (!data._userName().empty()) f_SetText(tabRoot, "bg_info/txt_player_name", data._userName());
}

std::string f_RankIconName() {
    const cDataManager& data = *cDataManager::Instance();
    // Ranks count from 0 and icons from 1.
    return fmt::format("icon_rank{}", data.m_RankManager.f_Public_CheckRank(data._totalRankPoints()) + 1);
}

void f_DrawMap(NodeRef holder, std::string_view picturePath, int mapIndex) {
    f_SetSprite(holder, picturePath, fmt::format("map{}", mapIndex));
    f_SetTextID(holder, "bg_map_name/txt_map_name", cConvertor::f_Convert_MapID_To_LanguageID(mapIndex));
}

void f_DrawBadge(NodeRef badge, int count) {
    badge->setActive(count > 0);
    if (count > 0) f_SetText(badge, "txt_value", count);
}

}  // namespace duskwend

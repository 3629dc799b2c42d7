#include "ui/menu/menu_views.h"

#include <charconv>

#include "data/data_manager.h"
#include "platform/ui/text.h"
#include "shell/convertor.h"
#include "shell/ui_helpers.h"
#include "ui/presentation.h"

namespace duskwend {

const CARD_PROPERTIES_INFO& f_Catalogue(CARD_ID cardID) {
    return cDataManager::Instance()->m_CardManager.f_Public_Common_GetCardPropertiesInfo(cardID);
}

bool f_IsInCatalogue(CARD_ID cardID) {
    return !f_Catalogue(cardID).m_Node.isNull();
}

int f_NumberInName(const Node& node) {
    const std::string& name = node.name();
    const std::size_t firstDigit = name.find_last_not_of("0123456789") + 1;
    int number = -1;
    std::from_chars(name.data() + firstDigit, name.data() + name.size(), number);
    return number;
}

CARD_PROGRESS CARD_PROGRESS::f_Of(CARD_ID cardID) {
    const cDataManager& data = *cDataManager::Instance();
    const CARD_TOTAL_DATA held = data.m_CardManager.m_UserCards.f_Public_GetCardQuantityData(cardID);
    const RARITY_TYPE rarity = f_Catalogue(cardID).m_Rarity;
    return {held.m_Total, data.m_CardResourceUpgradeManager.f_Public_GetUpgradeData(held.m_Level, rarity).m_Card};
}

void f_DrawBar(NodeRef bar, int held, int needed) {
    f_SetSlider(bar, "slider", f_FillRatio(held, needed));
    f_SetText(bar, "txt_value", fmt::format("{}/{}", held, needed));
}

void f_DrawCardProgress(NodeRef bar, CARD_ID cardID) {
    const CARD_PROGRESS progress = CARD_PROGRESS::f_Of(cardID);
    f_DrawBar(bar, progress.m_Held, progress.m_Needed);
}

void f_DrawCardPicture(NodeRef picture, std::string_view frameName, CARD_ID cardID) {
    f_SetSprite(picture, "", f_Catalogue(cardID).m_SpriteName);
    f_SetSprite(picture, frameName, cardID._isTroop() ? "frame_troop" : "frame_spell");
}

void f_DrawCardCost(NodeRef view, CARD_ID cardID) {
    const bool isTroop = cardID._isTroop();
    f_SetActive(view, "icon_cost", isTroop);
    f_SetActive(view, "icon_spell_cd", !isTroop);
    f_SetText(view->find(isTroop ? "icon_cost" : "icon_spell_cd"), "txt_value_cost", f_Catalogue(cardID).m_Cost);
}

void f_DrawCardLevel(NodeRef label, CARD_ID cardID) {
    const cCardTotalDataManager& owned = cDataManager::Instance()->m_CardManager.m_UserCards;
    f_SetValue(label, "", owned.f_Public_GetCardQuantityData(cardID).m_Level + 1);
    label->get<platform::ui::Text>()->setColor(f_RarityLook(f_Catalogue(cardID).m_Rarity).m_LevelColor);
}

void f_DrawTroopType(NodeRef icon, CARD_ID cardID) {
    f_SetSprite(icon, "", fmt::format("icon_troop_type{}", f_Catalogue(cardID).m_TroopType));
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

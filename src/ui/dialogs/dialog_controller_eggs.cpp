/*
 * Fills the two egg dialogs, one for an egg in a user's slot and one for an egg in the shop, from
 * a JSON preview of its contents. Both share the helpers for picture, title and contents. The slot
 * dialog also picks an offer by the slot's state. For a hatching egg it keeps the slot and two
 * text nodes in the m_Openning members, which the countdown method then reads on each call to
 * renew the time and the gem price.
 */
#include "data/data_manager.h"
#include "shell/convertor.h"
#include "shell/ui_helpers.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/presentation.h"

namespace duskwend {
namespace {

// Shop eggs have consecutive IDs, so shop numbers 1 to 3 stand for eggs 9 to 11.
constexpr int k_FirstShopEggID = 9;
constexpr int k_TotalShopEggs = 3;

void f_ShowEgg(NodeRef root, int eggID) {
    f_SetSprite(root, "bg/bg1/dummy_egg/icon_egg", cConvertor::f_Convert_EggID_To_Prefabname(eggID));
    f_SetTextID(root, "bg/txt_title", cConvertor::f_Convert_EggID_To_LanguageID(eggID));
}

void f_ShowContents(NodeRef root, const Json& preview) {
    const NodeRef sheet = root->find("bg/bg1");
    f_SetText(sheet, "bg_gold/txt_value",
              fmt::format("{}-{}", preview["gold_min"].asInt(), preview["gold_max"].asInt()));
    f_SetText(sheet, "bg_card/txt_value", preview["total_card"].asInt());

    // Pairs the preview's field with the panel's name. They are not interchangeable: "legend_min"
    // feeds the panel "legendary".
    constexpr std::pair<const char*, const char*> k_Rarities[] = {
        {"rare_min", "rare"}, {"epic_min", "epic"}, {"legend_min", "legendary"}};
    bool hasAny = false;
    for (const auto& [key, name] : k_Rarities) {
        const int count = preview[key].asInt();
        const NodeRef panel = sheet->find("bg2/dummy_card")->find(name);
        panel->setActive(count >= 1);
        f_SetText(panel, "txt_value", fmt::format("x{}", count));
        // One guaranteed card of any listed rarity is enough for the "at least" caption. With rare
        // 2, epic 0 and legendary 0, only the rare panel shows, reading x2; with three zeros the
        // "by luck" caption appears instead.
        hasAny = hasAny || count >= 1;
    }
    f_SetActive(sheet, "bg2/txt_at_least", hasAny);
    f_SetActive(sheet, "bg2/txt_by_luck", !hasAny);
}

}  // namespace

void cDialogController::f_Public_ShowDialog_EggInfo(const Json& preview, const std::string& eggKey) {
    // The dialog must be in the list before the fill, which finds its node by type and may remove
    // the dialog again.
    f_Private_AddDialogToList(DIALOG_TYPE::EGG_INFO, {eggKey});
    f_Private_Home_ViewEggInfo(preview, eggKey);
    f_Private_TellTutorial();
}

void cDialogController::f_Public_ShowDialog_BuyEggInfo(const Json& preview, int shopEggNumber) {
    f_Private_AddDialogToList(DIALOG_TYPE::BUY_EGG_INFO, {});
    f_Private_Shop_ViewBuyEggInfo(preview, shopEggNumber);
    f_Private_TellTutorial();
}

void cDialogController::f_Private_Home_ViewEggInfo(const Json& preview, const std::string& eggKey) {
    using enum USER_SLOT_STATE;
    cDataManager& data = *cDataManager::Instance();
    const NodeRef root = f_Public_GetDialogGameObjectType(DIALOG_TYPE::EGG_INFO);
    const cUserSlotData* slot = data.m_UserSlotDataManager.f_Public_GetEggInfo_UseEggKey(eggKey);
    // The egg may have been opened while its preview was on the way.
    if (!slot) return f_Public_RemoveDialog(DIALOG_TYPE::EGG_INFO);

    // Kept for the countdown, which divides by it as minutes per gem.
    data.set_convertGemAndTime(preview["convert_time"].asInt());
    f_ShowEgg(root, slot->m_EggID);

    const bool isHatching = slot->m_SlotState == S3_EGG_IS_HATCHING;
    const bool isWaiting = slot->m_SlotState == S2_EGG_IS_WAITING_TO_HATCH;
    // True when any slot is hatching, this one included, so it only matters for an egg that is
    // still waiting.
    const bool isNestTaken = data.m_UserSlotDataManager.f_Public_HasSlotState(S3_EGG_IS_HATCHING);
    const NodeRef offers = root->find("bg/dummy_open");
    // At most one offer is visible: hatching, waiting while another egg hatches, or waiting with
    // the nest free. In any other state none is, and the contents are not filled.
    f_SetActive(offers, "bg_breaking", isHatching);
    f_SetActive(offers, "bg_has_breaking", isWaiting && isNestTaken);
    f_SetActive(offers, "bg_waiting_to_break", isWaiting && !isNestTaken);
    if (!isHatching && !isWaiting) return;

    f_ShowContents(root, preview);
    if (isHatching) {
        // The slot is kept as a plain pointer without ownership. It has to stay valid until the
        // countdown drops it.
        m_OpenningSlotData = slot;
        m_OpenningSlotTextTime = offers->find("bg_breaking/txt_time");
        m_OpenningSlotTextRuby = offers->find("bg_breaking/btn_opennow/txt_value");
        f_SetText(m_OpenningSlotTextTime, "", f_TimeText(slot->m_TimeHandler.f_Public_GetRemainWaitingTime()));
        f_SetText(m_OpenningSlotTextRuby, "", preview["ruby_open"].asInt());
    } else if (isNestTaken) {
        f_SetText(offers, "bg_has_breaking/btn_opennow/txt_value", preview["ruby_open"].asInt());
    } else {
        const int seconds = cUserSlotDataManager::f_Public_HatchingSeconds(preview["duration"].asFloat());
        f_SetText(offers, "bg_waiting_to_break/btn_startunlock/txt_value", f_TimeText(static_cast<float>(seconds)));
    }
}

void cDialogController::f_Private_Shop_ViewBuyEggInfo(const Json& preview, int shopEggNumber) {
    const cDataManager& data = *cDataManager::Instance();
    const NodeRef root = f_Public_GetDialogGameObjectType(DIALOG_TYPE::BUY_EGG_INFO);
    // Numbers outside 1 to 3 fall back to the first egg. Number 2 gives index 1, hence egg 10 and
    // btn_buy_egg1.
    const int index = shopEggNumber >= 1 && shopEggNumber <= k_TotalShopEggs ? shopEggNumber - 1 : 0;
    f_ShowEgg(root, k_FirstShopEggID + index);
    f_ShowContents(root, preview);

    const BUY_EGG_DATA prices = data.m_BuyEggsManager.f_Public_GetBuyEggsData(data._totalRankPoints());
    const NodeRef button = root->find(fmt::format("bg/dummy_buy_egg/btn_buy_egg{}", index));
    button->setActive(true);
    f_SetText(button, "txt_value", prices.f_Price(index));
}

void cDialogController::f_Private_Home_ViewEggInfo_CountTime() {
    // Once the text node is gone the slot is forgotten too, which makes this and later calls
    // return until another hatching egg is shown.
    if (!m_OpenningSlotTextTime) m_OpenningSlotData = nullptr;
    if (!m_OpenningSlotData) return;
    const float remaining = std::max(m_OpenningSlotData->m_TimeHandler.f_Public_GetRemainWaitingTime(), 0.0f);
    // At least 1, so that a missing or zero rate can't cause a division by zero.
    const auto minutesPerGem = static_cast<float>(std::max(cDataManager::Instance()->_convertGemAndTime(), 1));
    f_SetText(m_OpenningSlotTextTime, "", f_TimeText(remaining));
    // Started units count in full: 600 seconds at 4 minutes per gem is 2.5, cut to 2, plus 1 makes
    // 3. An exact multiple also gains one, so 480 seconds costs 3 as well, and the price never
    // falls below 1.
    f_SetText(m_OpenningSlotTextRuby, "", static_cast<int>(remaining / 60 / minutesPerGem) + 1);
}

}  // namespace duskwend

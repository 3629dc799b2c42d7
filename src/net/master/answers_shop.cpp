// The answers to spending gold on cards, and gems on gold.

#include "net/master/answer.h"
#include "net/master/card_offer.h"
#include "ui/card_views.h"
#include "ui/menu/showing_menu.h"

namespace duskwend {

using enum RESPONSE_TYPE;

// The answer gives the new gold, level and card values but not which card was upgraded; that comes
// from the arguments of the request.
void Handler::f_CallBack_CR_UpgradeCard(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (!answer.f_Accept("Cheating!")) return;

    cDataManager& data = f_Data();
    // Compared before the new level is stored below, or the two would be equal. With 4 stored and
    // 5 in the answer this is true.
    const bool isLevelUp = data.m_UserAccountManager._currentLevel() < answer["level"].asInt();
    const CARD_ID card(requestData.m_Args[0]._int(), requestData.m_Args[1]._int());
    data.set_totalGold(answer["gold"].asInt());
    data.m_UserAccountManager.f_Public_SetLevelAndEXPFromServer(answer["level"].asInt(), answer["current_exp"].asInt());
    data.m_CardManager.m_UserCards.f_Public_Set_CardData(
        {card, answer["card"]["level"].asInt(), answer["card"]["remain_card"].asInt()});
    // The collection is already updated at this point, so the menu can read the new values.
    // Without a showing menu only the data changes.
    if (const auto menu = f_ShowingMenu()) menu->f_Public_CardInfoUpgrade(card);
    data.f_Public_SaveDataToLocal();
    if (isLevelUp) data.set_isShowLevelUpDialog(true);
}

void Handler::f_CallBack_CR_GetCardShopInfo(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (!answer.f_Accept()) return;
    if (const auto menu = f_ShowingMenu()) menu->f_Public_CardShopInfo(answer._root());
}

// The three refusals a player can run into have their own dialogs, and other codes go to the
// general policy. Only a success reaches the code below the switch.
void Handler::f_CallBack_CR_CardShopBuy(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    switch (answer._code()) {
        case SUCCESS: break;
        case NOT_ENOUGH_GOLD_TO_BUY_CARD: return f_ShowMenuDialog(DIALOG_TYPE::NOT_ENOUGH_GOLD_TO_BUY_CARD);
        case DONT_SELL_THIS_CARD_ON_SHOP: return f_ShowMenuDialog(DIALOG_TYPE::DONT_SELL_THIS_CARD_ON_SHOP);
        case ALREADY_BUY_THIS_CARD: return f_ShowMenuDialog(DIALOG_TYPE::ALREADY_BUY_THIS_CARD);
        default: return answer.f_ApplyCodePolicy();
    }

    // A row of [12, 1, -, -, 5, 200, 1] reads as troop 12 in five copies at a price of 200,
    // already bought.
    const CARD_OFFER offer(answer["data"]["card"]);
    cDataManager& data = f_Data();
    data.set_totalGold(answer["data"]["gold"].asInt());
    // A card outside the catalogue is not added, yet the gold above is still taken over from the
    // answer.
    if (f_IsInCatalogue(offer.m_CardID))
        data.m_CardManager.m_UserCards.f_Public_AddCard(offer.m_CardID, offer.m_Copies, 0);
    if (const auto menu = f_ShowingMenu()) {
        // The request counts the offers from 1 and the menu from 0, so offer 3 becomes index 2.
        menu->f_Public_CardShopInfo_Buy(answer._root(), requestData.m_Args[0]._int() - 1);
        menu->f_Public_CardShopInfo_DialogConfirm();
        menu->f_Public_RefreshData();
    }
    data.f_Public_SaveDataToLocal();
}

void Handler::f_CallBack_CR_BuyGold(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (answer._code() == NOT_ENOUGH_GEM_TO_BUY_GOLD) return f_ShowMenuDialog(DIALOG_TYPE::NOT_ENOUGH_GEM_TO_BUY_GOLD);
    if (!answer.f_Accept()) return;

    cDataManager& data = f_Data();
    // Read before f_StoreMoney replaces it, because the coin effect counts from the old sum to the
    // new one.
    const int oldGold = data._totalGold();
    f_StoreMoney(answer._root());
    data.f_Public_SaveDataToLocal();
    f_RefreshMenu();

    const auto menu = f_ShowingMenu();
    // Buttons are numbered from 0 and the request from 1, so pack 1 looks for "btn_buy_gold0". The
    // path has to match the node names in the scene.
    const NodeRef coin = world().find(fmt::format(
        "gui_mainmenu_shop/scroll_view/view_port/content/gui_shop_gold/gold/btn_buy_gold{}/bg_gold/icon_gold",
        requestData.m_Args[0]._int() - 1));
    // The player may have left the shop by now. The purchase is already stored and saved, so only
    // the effect is left out.
    if (menu && coin && coin->isActiveInScene())
        menu->f_Public_EffectGold(Vec2(coin->position()), oldGold, data._totalGold());
}

}  // namespace duskwend

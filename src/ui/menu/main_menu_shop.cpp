// The shop tab: gold packs, premium eggs and the day's card offers. The price checks here only spare the player a
// refusal; the master server decides.

#include "data/data_manager.h"
#include "net/master/card_offer.h"
#include "net/master/request_handler.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/ui_helpers.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_views.h"

namespace duskwend {
namespace {

/// Of each kind of goods.
constexpr int k_GoodsCount = 3;
/// In gems.
constexpr std::array<int, k_GoodsCount> k_GoldPackPrices = {50, 200, 1000};

// The price follows the player's rank points and is worked out on each call, so the figure drawn
// in the shop and the check at purchase share one source.
int f_EggPrice(int egg) {
    const cDataManager& data = *cDataManager::Instance();
    return data.m_BuyEggsManager.f_Public_GetBuyEggsData(data._totalRankPoints()).f_Price(egg);
}

/// Opens the dialog that says why not, when the player has too little.
bool f_CanPay(int balance, int price, DIALOG_TYPE refusal) {
    // A balance equal to the price is enough: 200 gems buy the pack for 200, while 199 open the
    // refusal.
    if (balance < price) cDialogController::Instance()->f_Public_ShowDialog(refusal);
    return balance >= price;
}

// Packs count from 0, so pack 1 costs 200 gems. The at() call throws for an index outside 0 to 2.
bool f_CanPayGoldPack(int pack) {
    return f_CanPay(cDataManager::Instance()->_totalGem(), k_GoldPackPrices.at(pack),
                    DIALOG_TYPE::NOT_ENOUGH_GEM_TO_BUY_GOLD);
}

void f_DrawOffer(NodeRef shop, int slot, const CARD_OFFER& offer) {
    const NodeRef view =
        shop->find(fmt::format("scroll_view/view_port/content/gui_shop_card/cards/btn_buy_bg_card{}", slot));
    // An offer whose card the catalogue lacks hides its whole slot, and nothing further is drawn
    // into it.
    view->setActive(f_IsInCatalogue(offer.m_CardID));
    if (!view->isActive()) return;

    const NodeRef card = view->find("dummy_card");
    f_DrawCardPicture(card->find("card"), "tray", offer.m_CardID);
    f_SetText(card, "txt_value_quantity", fmt::format("x{}", offer.m_Copies));
    f_DrawCardProgress(card->find("card_upgrade/bar"), offer.m_CardID);

    const NodeRef buyButton = view->find(fmt::format("btn_buy_card{}", slot));
    // The buy button and the purchased mark are set on every draw, always opposite to each other,
    // so a slot can go from bought back to on sale when new offers come.
    buyButton->setActive(!offer.m_IsBought);
    f_SetText(buyButton, "txt_value", offer.m_Price);
    f_SetActive(view, "dummy_purchased", offer.m_IsBought);
}

}  // namespace

// Eggs are drawn at once from local data. The card offers have to be requested, and they are drawn
// when f_Public_CardShopInfo gets the answer.
void GS_MainMenu::f_Private_Shop_FillShop() {
    const NodeRef eggs = m_GUIShop->find("scroll_view/view_port/content/gui_shop_premium/eggs");
    for (int egg = 0; egg < k_GoodsCount; ++egg) {
        // The index fills both places in the path: egg 1 is found at
        // "btn_info_buy_egg1/btn_info_buy_egg1/txt_value".
        f_SetText(eggs, fmt::format("btn_info_buy_egg{0}/btn_info_buy_egg{0}/txt_value", egg), f_EggPrice(egg));
        f_SetSprite(eggs, fmt::format("btn_info_buy_egg{}/icon_rank", egg), f_RankIconName());
    }
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_GetCardShopInfo();
}

void GS_MainMenu::f_Public_CardShopInfo(const Json& node) {
    if (!m_GUIShop->isActive()) return;
    // Kept because f_Private_Shop_ClickCardOffer later reads the clicked offer from it. An answer
    // that finds the shop closed is dropped before this and changes nothing.
    m_BuyCardJSONData = node;
    for (int slot = 0; slot < k_GoodsCount; ++slot) f_DrawOffer(m_GUIShop, slot, CARD_OFFER(node["data"][slot]));
}

void GS_MainMenu::f_Public_CardShopInfo_Buy(const Json& node, int slotID) {
    // The slot becomes part of a node's name, so one outside 0 to 2 is turned away before any
    // lookup.
    if (!m_GUIShop->isActive() || slotID < 0 || slotID >= k_GoodsCount) return;
    CARD_OFFER offer(node["data"]["card"]);
    // Set by hand, so the slot is drawn as bought whatever the answer's card says.
    offer.m_IsBought = true;
    f_DrawOffer(m_GUIShop, slotID, offer);
}

void GS_MainMenu::f_Public_CardShopInfo_DialogConfirm() {
    // Indices into the dialog's arguments. The first five follow the order in which
    // f_Private_Shop_ClickCardOffer passes them, so a change on one side needs the same change on
    // the other.
    enum ARGUMENT { SLOT, COPIES, PRICE, CARD_NUMBER, CARD_KIND, FILL_BEFORE, HELD_BEFORE };
    const NodeRef dialog = m_DialogController->f_Public_GetDialogGameObjectType(DIALOG_TYPE::CONFIRM_BUY_CARD);
    if (!dialog) return;
    const ARGUMENTS args = m_DialogController->f_Public_GetDialogArgumentsType(DIALOG_TYPE::CONFIRM_BUY_CARD);
    const int slot = args[SLOT]._int();
    // The card's progress as it stands now; the arguments hold the fill and count from before, and
    // the animation runs from those to these.
    const CARD_PROGRESS now = CARD_PROGRESS::f_Of(CARD_ID(args[CARD_NUMBER]._int(), args[CARD_KIND]._int()));

    const NodeRef panel = dialog->find(fmt::format("bg/bg1/dummy_buy_card{}", slot));
    const auto slider = panel->find("card_upgrade/bar/slider")->get<platform::ui::Slider>();
    const auto text = panel->find("card_upgrade/bar/txt_value")->get<platform::ui::Text>();
    // For a card at its maximum the bar stays as it is, but the button still gives way to the
    // purchased mark below.
    if (!now.m_IsAtMaximum) {
        startRoutine(f_Coroutine_IncreaseCardEffect(slider, args[FILL_BEFORE]._float(), now._fill(), text,
                                                    args[HELD_BEFORE]._int(), now.m_Held, now.m_Needed));
    }
    f_SetActive(panel, fmt::format("btn_buy_card_confirm{}", slot), false);
    f_SetActive(panel, "dummy_purchased", true);
}

void GS_MainMenu::f_Public_Shop_ViewBuyEgg(const Json& node, int slotID) {
    m_DialogController->f_Public_ShowDialog_BuyEggInfo(node, slotID);
}

void GS_MainMenu::f_Private_Shop_ClickGoldPack(int pack) {
    if (f_CanPayGoldPack(pack)) m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::CONFIRM_BUY_GOLD, {pack});
}

void GS_MainMenu::f_Private_Shop_ConfirmGoldPack(int pack) {
    // The question is closed first, so a refusal opens in its place and not on top of it.
    m_DialogController->f_Public_RemoveDialog(DIALOG_TYPE::CONFIRM_BUY_GOLD);
    // The balance may have changed while the question was open.
    if (!f_CanPayGoldPack(pack)) return;
    // The request counts packs from 1: the pack for 50 gems, index 0, is sent as 1, and the one
    // for 1000 as 3.
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_BuyGold(pack + 1);
}

void GS_MainMenu::f_Private_Shop_ConfirmEgg(int egg) {
    m_DialogController->f_Public_RemoveDialog(DIALOG_TYPE::BUY_EGG_INFO);
    // The price is worked out again here, so a change of rank points since the shop was drawn
    // counts.
    if (!f_CanPay(cDataManager::Instance()->_totalGem(), f_EggPrice(egg), DIALOG_TYPE::NOT_ENOUGH_GEM_TO_BUY_EGG))
        return;
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_BuyEgg(egg + 1);
}

void GS_MainMenu::f_Private_Shop_ClickCardOffer(int slot) {
    // Null until the first list of offers has arrived, and a click before then has nothing to buy.
    if (m_BuyCardJSONData.isNull()) return;
    const CARD_OFFER offer(m_BuyCardJSONData["data"][slot]);
    // Cards are paid for in gold, unlike the packs and eggs, which cost gems.
    if (!f_CanPay(cDataManager::Instance()->_totalGold(), offer.m_Price, DIALOG_TYPE::NOT_ENOUGH_GOLD_TO_BUY_CARD))
        return;
    m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::CONFIRM_BUY_CARD,
                                            {slot, offer.m_Copies, offer.m_Price, offer.m_CardID.m_CardIDNumber,
                                             static_cast<int>(offer.m_CardID.m_CardType)});
}

}  // namespace duskwend

#include "data/data_manager.h"
#include "platform/ui/graphic.h"
#include "shell/sound_controller.h"
#include "shell/ui_helpers.h"
#include "ui/dialogs/card_figures.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/presentation.h"

namespace duskwend {
namespace {

using platform::ui::Graphic;
using platform::ui::Material;

constexpr int k_InfoRows = 10;
constexpr int k_UpgradeRows = 4;
constexpr int k_CardOffers = 3;
constexpr std::string_view k_RarityNames[] = {"common", "rare", "epic", "legendary"};
const Color k_RowColor = Color(151, 134, 105, 255) / 255.0f;
const Color k_GainRowColor = Color(118, 151, 105, 255) / 255.0f;

/// A card as the player holds it, and what its next upgrade takes.
struct HELD_CARD {
    explicit HELD_CARD(CARD_ID cardID, const cDataManager& data = *cDataManager::Instance())
        : m_Info(data.m_CardManager.f_Public_Common_GetCardPropertiesInfo(cardID)),
          m_Held(data.m_CardManager.m_UserCards.f_Public_GetCardQuantityData(cardID)),
          m_Cost(data.m_CardResourceUpgradeManager.f_Public_GetUpgradeData(m_Held.m_Level, m_Info.m_Rarity)),
          m_IsAtMaximum(m_Held.m_Level >= m_Info.m_MaxLevel ||
                        !data.m_CardResourceUpgradeManager.f_Public_HasUpgradeData(m_Held.m_Level)) {}

    bool _canUpgrade() const { return !m_IsAtMaximum && m_Held.m_Total >= m_Cost.m_Card; }
    std::string_view _rarityName() const { return k_RarityNames[static_cast<int>(m_Info.m_Rarity)]; }

    const CARD_PROPERTIES_INFO& m_Info;
    CARD_TOTAL_DATA m_Held;
    CARD_RESOURCE_UPGRADE_DATA m_Cost;
    bool m_IsAtMaximum;
};

void f_ShowCardPanel(NodeRef panel, const HELD_CARD& card) {
    const CARD_PROPERTIES_INFO& info = card.m_Info;
    const bool isTroop = info.m_CardID._isTroop();
    for (const char* path : {"icon_cost", "icon_troop_type", "txt_value_level_troop"})
        f_SetActive(panel, path, isTroop);
    for (const char* path : {"icon_spell_cd", "txt_value_level_spell"}) f_SetActive(panel, path, !isTroop);
    f_SetText(panel, isTroop ? "icon_cost/txt_value_cost" : "icon_spell_cd/txt_value_cost", info.m_Cost);
    f_SetValue(panel, isTroop ? "txt_value_level_troop" : "txt_value_level_spell", card.m_Held.m_Level + 1);
    if (isTroop) f_SetSprite(panel, "icon_troop_type", fmt::format("icon_troop_type{}", info.m_TroopType));
    panel->find("txt_value_level_troop")->get<Graphic>()->setColor(f_RarityLook(info.m_Rarity).m_LevelColor);
    f_ShowCardPicture(panel->find("card"), "tray", info.m_CardID);
    f_ShowProgress(panel->find("card_upgrade/bar"), card.m_Held.m_Total, card.m_Cost.m_Card);
}

void f_ShowUpgradeButton(NodeRef bg, const HELD_CARD& card) {
    const NodeRef button = bg->find("btn_cardinfo_upgrade");
    button->setActive(!card.m_IsAtMaximum);
    f_SetActive(bg, "btn_cardinfo_upgrade_maxlevel", card.m_IsAtMaximum);
    f_SetText(button, "txt_value", card.m_Cost.m_Gold);
    f_SetActive(button, "dummy_glow_effect", card._canUpgrade());
    for (const char* path : {"", "txt_upgrade", "txt_value", "txt_value/icon_gold"}) {
        button->find(path)->get<Graphic>()->setMaterial(card._canUpgrade() ? Material::Normal : Material::Grey);
    }
}

void f_ShowHeader(NodeRef bg, const HELD_CARD& card) {
    const CARD_ID id = card.m_Info.m_CardID;
    const NodeRef header = bg->find("dummy_card_info");
    f_SetTextID(header, "bg_title/txt_rarity", fmt::format("txt_rarity_{}2", card._rarityName()));
    f_SetTextID(header, "bg_title/txt_type", id._isTroop() ? "txt_type_troop" : "txt_type_spell");
    f_SetTextID(header, "txt_description",
                fmt::format("txt_{}_des_{:04}", id._isTroop() ? "char" : "spell", id.m_CardIDNumber + 1));
    f_SetText(bg, "dummy_exp/txt_value", card.m_Info.f_GetCurrentEXP(card.m_Held.m_Level));
    if (const auto title = f_CardTitle(card.m_Info)) f_SetText(bg, "txt_title", *title);
}

void f_HideRows(NodeRef holder, int count) {
    for (int row = 0; row < count; ++row) f_SetActive(holder, fmt::format("dummy{}", row), false);
}

}  // namespace

void cDialogController::f_Public_ShowDialog_CardInfo(CARD_ID cardID) {
    f_Private_CardInfo(cardID, f_Private_AddDialogToList(DIALOG_TYPE::CARD_INFO, {cardID._name()}).m_DialogGO);
    f_Private_TellTutorial();
}

void cDialogController::f_Public_RefreshDialog_CardInfo() {
    const DIALOG_DATA dialog = f_Private_GetDialogData(DIALOG_TYPE::CARD_INFO);
    if (dialog.m_DialogGO) f_Private_CardInfo(CARD_ID(dialog.m_Args[0]._string()), dialog.m_DialogGO);
}

void cDialogController::f_Private_CardInfo(CARD_ID cardID, NodeRef dialogGO) {
    const HELD_CARD card(cardID);
    const NodeRef bg = dialogGO->find("bg");
    f_ShowCardPanel(bg->find("dummy_card_info/gui_card"), card);
    f_ShowUpgradeButton(bg, card);
    f_ShowHeader(bg, card);

    const NodeRef summary = bg->find("dummy_summary");
    f_HideRows(summary, k_InfoRows);
    for (const CARD_FIGURE& figure : f_CardFigures(card.m_Info, card.m_Held.m_Level)) {
        const NodeRef row = summary->find(fmt::format("dummy{}", figure.m_Row));
        const bool showsGain = figure.m_Gain && card._canUpgrade();
        f_ShowFigure(row, figure);
        f_SetActive(row, "txt_value_upgrade", showsGain);
        row->get<Graphic>()->setColor(showsGain ? k_GainRowColor : k_RowColor);
    }
    dialogGO->setActive(true);
}

void cDialogController::f_Public_ShowDialog_CardUpgradeScreen(CARD_ID cardID) {
    const DIALOG_DATA dialog = f_Private_AddDialogToList(DIALOG_TYPE::CARD_UPGRADE_SCREEN, {cardID._name()});
    f_Private_CardUpgradeScreen(cardID, dialog.m_DialogGO);
}

void cDialogController::f_Private_CardUpgradeScreen(CARD_ID cardID, NodeRef dialogGO) {
    const HELD_CARD card(cardID);
    const NodeRef screen = dialogGO->find("dummy_screen");
    f_SetValue(screen, "card/txt_level", card.m_Held.m_Level + 1);
    f_ShowCardPicture(screen->find("card"), "frame", cardID);
    f_ShowProgress(screen->find("bar"), card.m_Held.m_Total, card.m_Cost.m_Card);
    f_SetTextID(screen, "txt_type", f_RarityLook(card.m_Info.m_Rarity).m_TextID);
    f_ShowRarityEffect(screen, card.m_Info.m_Rarity);
    if (const auto title = f_CardTitle(card.m_Info)) f_SetText(screen, "txt_name", *title);

    f_HideRows(screen, k_UpgradeRows);
    int row = 0;
    for (const CARD_FIGURE& figure : f_CardFigures(card.m_Info, card.m_Held.m_Level - 1)) {
        if (figure.m_Gain) f_ShowFigure(screen->find(fmt::format("dummy{}", row++)), figure);
    }
    dialogGO->setActive(true);
    cSoundController::Instance()->f_Public_PlaySound("card_upgrade", true, false);
}

void cDialogController::f_Private_Dialog_ConfirmBuyCard(const DIALOG_DATA& dialog) {
    const ARGUMENTS& args = dialog.m_Args;
    const int slot = args[0]._int();
    const CARD_ID cardID(args[3]._int(), args[4]._int());
    const HELD_CARD card(cardID);
    for (int offer = 0; offer < k_CardOffers; ++offer) {
        f_SetActive(dialog.m_DialogGO, fmt::format("bg/bg1/dummy_buy_card{}", offer), offer == slot);
    }

    const NodeRef panel = dialog.m_DialogGO->find(fmt::format("bg/bg1/dummy_buy_card{}", slot));
    f_ShowCardPicture(panel->find("card"), "tray", cardID);
    f_SetText(panel, "txt_name", f_CardTitle(card.m_Info).value_or(""));
    f_SetText(panel, "txt_value_quantity", fmt::format("x{}", args[1]._int()));
    f_ShowProgress(panel->find("card_upgrade/bar"), card.m_Held.m_Total, card.m_Cost.m_Card);
    f_SetText(panel, fmt::format("btn_buy_card_confirm{}/txt_value", slot), args[2]._int());

    // The shop animates the bar from these values once the purchase is confirmed.
    for (DIALOG_DATA& open : m_DialogList) {
        if (open.m_DialogType != DIALOG_TYPE::CONFIRM_BUY_CARD) continue;
        open.m_Args.f_Add(f_FillRatio(static_cast<float>(card.m_Held.m_Total), static_cast<float>(card.m_Cost.m_Card)));
        open.m_Args.f_Add(card.m_Held.m_Total);
    }
}

}  // namespace duskwend

/*
 * Fills the card dialogs: the details page, the upgrade screen and the shop's purchase
 * confirmation. Each fill takes the card's catalogue entry and its CARD_PROGRESS, then writes them
 * into children of the dialog's node found by path. The show methods add the dialog to the list
 * first, because the fill needs the node that this returns. Nodes are reused between fills, so
 * rows, colours and alternative labels are set again each time and nothing from an earlier card
 * remains in them.
 */
#include "platform/ui/graphic.h"
#include "shell/sound_controller.h"
#include "shell/ui_helpers.h"
#include "ui/card_views.h"
#include "ui/dialogs/card_figures.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/presentation.h"

namespace duskwend {
namespace {

using platform::ui::Graphic;
using platform::ui::Material;

// The details page hides dummy0 to dummy9 before filling. A figure whose m_Row lies beyond that
// would not be cleared by the next fill.
constexpr int k_InfoRows = 10;
constexpr int k_UpgradeRows = 4;
constexpr int k_CardOffers = 3;
constexpr std::array k_RarityNames = {"common", "rare", "epic", "legendary"};
const Color k_RowColor = f_Rgb(151, 134, 105);
const Color k_GainRowColor = f_Rgb(118, 151, 105);

// The level counts from 0, so a spell at level 0 is labelled 1. Both labels are switched on every
// call because one panel serves troops and spells alike.
void f_ShowCardPanel(NodeRef panel, CARD_ID cardID, int level) {
    const bool isTroop = cardID._isTroop();
    f_DrawCardPicture(panel->find("card"), "tray", cardID);
    f_DrawCardCost(panel, cardID);
    f_DrawCardProgress(panel->find("card_upgrade/bar"), cardID);
    f_SetActive(panel, "icon_troop_type", isTroop);
    f_SetActive(panel, "txt_value_level_troop", isTroop);
    f_SetActive(panel, "txt_value_level_spell", !isTroop);
    if (isTroop) {
        f_DrawTroopType(panel->find("icon_troop_type"), cardID);
        f_DrawCardLevel(panel->find("txt_value_level_troop"), cardID);
    } else {
        f_SetValue(panel, "txt_value_level_spell", level + 1);
    }
}

// At maximum level the button gives way to its maxlevel counterpart. Below that it stays visible
// even when the upgrade can't be paid for, and is only greyed.
void f_ShowUpgradeButton(NodeRef bg, const CARD_PROGRESS& progress) {
    const NodeRef button = bg->find("btn_cardinfo_upgrade");
    button->setActive(!progress.m_IsAtMaximum);
    f_SetActive(bg, "btn_cardinfo_upgrade_maxlevel", progress.m_IsAtMaximum);
    f_SetText(button, "txt_value", progress.m_Gold);
    f_SetActive(button, "dummy_glow_effect", progress._isEnough());
    // Normal is set as explicitly as Grey, so a refresh after the player has gained enough undoes
    // the earlier grey.
    for (const char* path : {"", "txt_upgrade", "txt_value", "txt_value/icon_gold"}) {
        button->find(path)->get<Graphic>()->setMaterial(progress._isEnough() ? Material::Normal : Material::Grey);
    }
}

void f_ShowHeader(NodeRef bg, const CARD_PROPERTIES_INFO& card, int level) {
    const CARD_ID id = card.m_CardID;
    const NodeRef header = bg->find("dummy_card_info");
    // The rarity indexes k_RarityNames, so rarity 2 gives "txt_rarity_epic2". A value outside 0 to
    // 3 makes at() throw.
    f_SetTextID(header, "bg_title/txt_rarity",
                fmt::format("txt_rarity_{}2", k_RarityNames.at(static_cast<std::size_t>(card.m_Rarity))));
    f_SetTextID(header, "bg_title/txt_type", id._isTroop() ? "txt_type_troop" : "txt_type_spell");
    // Text IDs count from 1 and are padded to four digits: the troop with number 6 reads
    // "txt_char_des_0007".
    f_SetTextID(header, "txt_description",
                fmt::format("txt_{}_des_{:04}", id._isTroop() ? "char" : "spell", id.m_CardIDNumber + 1));
    f_SetText(bg, "dummy_exp/txt_value", card.f_GetCurrentEXP(level));
    if (const auto title = f_CardTitle(card)) f_SetText(bg, "txt_title", *title);
}

void f_HideRows(NodeRef holder, int count) {
    for (int row = 0; row < count; ++row) f_SetActive(holder, fmt::format("dummy{}", row), false);
}

}  // namespace

void cDialogController::f_Public_ShowDialog_CardInfo(CARD_ID cardID) {
    // The card's name is stored as the dialog's argument, from which a later refresh rebuilds the
    // CARD_ID.
    f_Private_CardInfo(cardID, f_Private_AddDialogToList(DIALOG_TYPE::CARD_INFO, {cardID._name()}).m_DialogGO);
    f_Private_TellTutorial();
}

void cDialogController::f_Public_RefreshDialog_CardInfo() {
    const DIALOG_DATA dialog = f_Private_GetDialogData(DIALOG_TYPE::CARD_INFO);
    // The node is tested before the argument is read, so a refresh does nothing while the dialog
    // is not open.
    if (dialog.m_DialogGO) f_Private_CardInfo(CARD_ID(dialog.m_Args[0]._string()), dialog.m_DialogGO);
}

void cDialogController::f_Private_CardInfo(CARD_ID cardID, NodeRef dialogGO) {
    const CARD_PROPERTIES_INFO& card = f_Catalogue(cardID);
    const CARD_PROGRESS progress = CARD_PROGRESS::f_Of(cardID);
    const NodeRef bg = dialogGO->find("bg");
    f_ShowCardPanel(bg->find("dummy_card_info/gui_card"), cardID, progress.m_Level);
    f_ShowUpgradeButton(bg, progress);
    f_ShowHeader(bg, card, progress.m_Level);
    // Experience is what an upgrade brings.
    f_SetActive(bg, "dummy_exp", !progress.m_IsAtMaximum);

    const NodeRef summary = bg->find("dummy_summary");
    f_HideRows(summary, k_InfoRows);
    for (const CARD_FIGURE& figure : f_CardFigures(card, progress.m_Level)) {
        const NodeRef row = summary->find(fmt::format("dummy{}", figure.m_Row));
        // A gain is shown only when the upgrade is within reach. The visibility is set after
        // f_ShowFigure so that this choice has the last word.
        const bool showsGain = figure.m_Gain && progress._isEnough();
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

// Expects the progress to hold the new level already. With m_Level 3 the label reads 4, while the
// figures are asked for at level 2, the one just left.
void cDialogController::f_Private_CardUpgradeScreen(CARD_ID cardID, NodeRef dialogGO) {
    const CARD_PROPERTIES_INFO& card = f_Catalogue(cardID);
    const CARD_PROGRESS progress = CARD_PROGRESS::f_Of(cardID);
    const NodeRef screen = dialogGO->find("dummy_screen");
    f_SetValue(screen, "card/txt_level", progress.m_Level + 1);
    f_DrawCardPicture(screen->find("card"), "frame", cardID);
    f_DrawCardProgress(screen->find("bar"), cardID);
    f_SetTextID(screen, "txt_type", f_RarityLook(card.m_Rarity).m_TextID);
    f_ShowRarityEffect(screen, card.m_Rarity);
    if (const auto title = f_CardTitle(card)) f_SetText(screen, "txt_name", *title);

    f_HideRows(screen, k_UpgradeRows);
    int row = 0;
    for (const CARD_FIGURE& figure : f_CardFigures(card, progress.m_Level - 1)) {
        // Figures with a gain are packed from the top, whatever their m_Row: if only the first and
        // third have one, they go to dummy0 and dummy1.
        if (figure.m_Gain) f_ShowFigure(screen->find(fmt::format("dummy{}", row++)), figure);
    }
    dialogGO->setActive(true);
    cSoundController::Instance()->f_Public_PlaySound("card_upgrade", true, false);
}

// Arguments: 0 is the offer's slot, 1 the quantity, 2 the number on the confirm button, 3 and 4
// the two parts of the card ID. The slot also picks the panel and button by name, so it must be 0
// to 2.
void cDialogController::f_Private_Dialog_ConfirmBuyCard(const DIALOG_DATA& dialog) {
    const ARGUMENTS& args = dialog.m_Args;
    const int slot = args[0]._int();
    const CARD_ID cardID(args[3]._int(), args[4]._int());
    const CARD_PROPERTIES_INFO& card = f_Catalogue(cardID);
    const CARD_PROGRESS progress = CARD_PROGRESS::f_Of(cardID);
    for (int offer = 0; offer < k_CardOffers; ++offer) {
        f_SetActive(dialog.m_DialogGO, fmt::format("bg/bg1/dummy_buy_card{}", offer), offer == slot);
    }

    const NodeRef panel = dialog.m_DialogGO->find(fmt::format("bg/bg1/dummy_buy_card{}", slot));
    f_DrawCardPicture(panel->find("card"), "tray", cardID);
    f_SetText(panel, "txt_name", f_CardTitle(card).value_or(""));
    f_SetText(panel, "txt_value_quantity", fmt::format("x{}", args[1]._int()));
    f_DrawCardProgress(panel->find("card_upgrade/bar"), cardID);
    f_SetText(panel, fmt::format("btn_buy_card_confirm{}/txt_value", slot), args[2]._int());

    // The shop animates the bar from these values once the purchase is confirmed.
    for (DIALOG_DATA& open : m_DialogList) {
        // The dialog passed in is const, so the values are appended to the entry in m_DialogList
        // instead. After the five arguments read above, the fill is at index 5 and the held count
        // at index 6.
        if (open.m_DialogType != DIALOG_TYPE::CONFIRM_BUY_CARD) continue;
        open.m_Args.f_Add(progress._fill());
        open.m_Args.f_Add(progress.m_Held);
    }
}

}  // namespace duskwend

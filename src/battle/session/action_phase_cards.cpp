// Choosing a card. A tap selects it and a second tap puts it back; a drag selects it and carries it onto the field.
// The card stays selected after a drop, so every further tap on the field drops another.

#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/card_bar.h"
#include "battle/session/drop_rules.h"
#include "platform/render/camera.h"
#include "platform/render/decal.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "shell/resource_controller.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

/// Where the drag's visuals wait, out of sight, until they have a place on the field.
const Vec3 k_ParkingPosition{-1000, -1000, 0};
/// How the dragged troop and its mark look over ground where it may not stand.
const Color k_AvatarRefused{1, 0.45f, 0.4f, 0.7f};
const Color k_MarkRefused{1, 0.29f, 0.22f, 1};

/// Null for the spells that have no marker.
const char* f_GroundMarkerOf(CARD_ID cardID) {
    if (cardID._isTroop()) return "decal_dummy_card";
    switch (cardID._spellCardID()) {
        case SPELL_CARD_ID::S001_STONE_RAIN: return "decal_dummy_stonerain";
        case SPELL_CARD_ID::S002_METEOR: return "decal_dummy_meteor";
        case SPELL_CARD_ID::S003_HEAL: return "decal_dummy_heal";
        case SPELL_CARD_ID::S004_ROOT: return "decal_dummy_root";
        default: return nullptr;
    }
}

/// Asking may move the tutorial on.
bool f_MayClick(CARD_ID cardID) {
    return !f_Battle_IsTutorial() || cTutorialController::Instance()->f_Public_Check_ClickCard(cardID);
}

}  // namespace

void GS_ActionPhase::f_Private_UI_LoadingGUI() {
    m_BGCardRecTransform = m_GUIGO->find(k_CardBarPath);
    m_PointerAvatarGOTransform = m_GUIGO->find("dummy_bg/gui_drag");
    m_PointerAvatarColour = m_PointerAvatarGOTransform->get<platform::ui::Image>()->color();

    const NodeRef chatBoard = m_GUIGO->find("dummy_bg/btn_dummy_chat_board");
    for (const char* cheat : {"btn_switch", "btn_cheatwin", "btn_cheatlose"}) {
        f_SetActive(m_BGCardRecTransform, cheat, false);
    }
    for (const NodeRef& holder : {m_BGCardRecTransform, chatBoard}) {
        f_SetActive(holder, "btn_attack", f_Battle_IsPlayerAttacker());
        f_SetActive(holder, "btn_protect", false);
    }
    chatBoard->setActive(false);

    f_CardBar_Deal(m_GUIGO, f_Battle_Deck());
    m_APCostSupporter.m_APCostData_Player.f_Public_SetArguments(m_GUIGO);
}

void GS_ActionPhase::f_Private_UI_InitZone() {
    m_ZoneGO = f_Battle_CreateDropZone(f_Battle_PlayerSide());
}

void GS_ActionPhase::f_Private_UI_ShowZone() {
    if (m_IsCardSelected && m_ZoneGO) m_ZoneGO->setPosition(m_TraderTransform->position());
}

void GS_ActionPhase::f_Private_Card_ProcessUIWhenCardSelected(NodeRef cardGO, bool isDrag) {
    if (!m_ZoneGO) return;  // The trader has not come yet.

    const CARD_ID cardID(cardGO->name());
    if (f_MayClick(cardID)) {
        const bool wasSelected = m_IsCardSelected && m_CardSelectedData.m_CardID == cardID;
        if (m_IsCardSelected && !(wasSelected && isDrag)) f_Private_Card_Deselect();
        if (!wasSelected) f_Private_Card_Select(cardGO, cardID);
    }

    if (m_IsCardSelected && isDrag) f_Private_Card_ProcessPointer(true);
    f_Private_UI_ShowZone();
    m_ZoneGO->setActive(m_IsCardSelected && m_CardSelectedData.m_CardID._isTroop());
}

void GS_ActionPhase::f_Private_Card_Select(NodeRef cardGO, CARD_ID cardID) {
    m_IsCardSelected = true;
    m_CardSelectedGO = cardGO;
    m_CardSelectedData = {cardID, f_Battle_Deck().f_Public_GetCardQuantityData(cardID).m_Level};
    f_CardBar_MarkSelected(*cardGO, true);
}

void GS_ActionPhase::f_Private_Card_Deselect() {
    m_IsCardSelected = false;
    f_CardBar_MarkSelected(*m_CardSelectedGO, false);
    m_ZoneGO->setActive(false);
    f_Private_Card_ProcessPointer(false);
}

void GS_ActionPhase::f_Private_Card_ProcessPointer(bool isEnable) {
    // The marker lasts until the end of the frame, which is how the drop knows that a drag has just ended on it.
    if (m_PointerDecalGO) m_PointerDecalGO->destroy();
    const CARD_ID cardID = m_CardSelectedData.m_CardID;
    m_PointerAvatarGOTransform->setActive(isEnable && cardID._isTroop());
    if (!isEnable) return;

    if (cardID._isTroop()) f_SetSprite(m_PointerAvatarGOTransform, "", "icon_avatar_" + cardID._name());
    m_PointerAvatarGOTransform->setPosition(k_ParkingPosition);
    if (const char* marker = f_GroundMarkerOf(cardID)) {
        m_PointerDecalGO = cResourceController::Instance()->f_InstantiateAt(marker, k_ParkingPosition);
        m_PointerDecalColour = m_PointerDecalGO->get<platform::Decal>()->paint.colour;
    }
}

void GS_ActionPhase::f_Private_UI_MousePointer() {
    if (!m_IsCardSelected) return;
    const platform::Input& input = world().input();

    // Also in the frame in which the drag ends, so that a quick flick lands where it was let go.
    if (m_PointerDecalGO) {
        if (const auto ground = f_Private_GroundUnderScreenPoint(input.pointerPosition())) {
            m_PointerDecalGO->setPosition(*ground);
            if (m_CardSelectedData.m_CardID._isTroop()) f_Private_UI_ShowWhetherTroopFits(*ground);
        }
        m_PointerAvatarGOTransform->setPosition(
            Vec3(Vec2(m_MainCamera->worldToScreen(m_PointerDecalGO->position())), 0));
    }
    if (m_PointerIsDragging || !input.pointerWentUp()) return;
    f_Private_UI_DropCardToBattle(m_PointerDecalGO ? Vec2(m_PointerAvatarGOTransform->position())
                                                   : input.pointerPosition());
}

/// A troop held over ground where it may not stand turns red, and so does its mark, before the player lets go.
void GS_ActionPhase::f_Private_UI_ShowWhetherTroopFits(Vec3 groundPoint) {
    const bool fits = f_Drop_IsTroopAllowed(groundPoint);
    m_PointerAvatarGOTransform->get<platform::ui::Image>()->setColor(fits ? m_PointerAvatarColour : k_AvatarRefused);
    m_PointerDecalGO->get<platform::Decal>()->paint.colour = fits ? m_PointerDecalColour : k_MarkRefused;
}

bool GS_ActionPhase::f_Private_UI_IsOverCardBar(Vec2 position) const {
    return platform::ui::Rect::of(*m_BGCardRecTransform).containsScreenPoint(position);
}

void GS_ActionPhase::f_Public_DragDrop_Begin(NodeRef cardGO, bool& isUpNewCard) {
    isUpNewCard = false;
    if (!m_ZoneGO) return;
    isUpNewCard = !m_IsCardSelected || m_CardSelectedData.m_CardID != CARD_ID(cardGO->name());
    m_PointerIsDragging = true;
    f_Private_Card_ProcessUIWhenCardSelected(cardGO, true);
    f_Battle_PlaySound("act_tap_troop");
}

bool GS_ActionPhase::f_Public_DragDrop_Dragging(NodeRef) const {
    return !f_Private_UI_IsOverCardBar(world().input().pointerPosition());
}

void GS_ActionPhase::f_Public_DragDrop_End(Vec2 position, bool canDownCard) {
    m_PointerIsDragging = false;
    f_Private_Card_ProcessPointer(false);
    if (canDownCard && m_IsCardSelected && f_MayClick(m_CardSelectedData.m_CardID) &&
        f_Private_UI_IsOverCardBar(position)) {
        f_Private_Card_Deselect();
    }
}

void GS_ActionPhase::f_Public_DragDrop_Click(NodeRef cardGO) {
    f_Private_Card_ProcessUIWhenCardSelected(cardGO, false);
}

}  // namespace duskwend

// Dropping a card: where it lands, what it costs and what appears. Also the refill of the energy that pays for it.

#include <algorithm>
#include <array>

#include "battle/net/player.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/drop_rules.h"
#include "battle/units/spells/spell_base.h"
#include "battle/units/unit.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"
#include "shell/resource_controller.h"
#include "shell/sound_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

// The ray from the camera ends after this distance in world units. Ground beyond it counts as no
// ground at all, so a drop there is refused with the sound alone.
constexpr float k_PointerRayLength = 500;
/// On top of the height to which a Meteor lifts itself.
const Vec3 k_MeteorDrop{0, 10, 0};
/// By SPELL_CARD_ID; the later spells are cast in silence.
constexpr std::array k_SpellSounds{"stone_rain", "meteo", "heal", "root", "illusion"};

// Buttons are recognised by name alone: an element blocks a drop only if its name starts with
// "btn_". A new button without that prefix would let a tap on it drop the selected card as well.
bool f_IsPointerOverButton() {
    return std::ranges::any_of(platform::ui::elementsAt(world().input().pointerPosition()),
                               [](const NodeRef& element) { return element->name().starts_with("btn_"); });
}

// Creates the spell at the position and casts it at once, with the card's level travelling in the
// card data. The node is returned so that the caller can still name it.
NodeRef f_SpawnSpell(CARD_LEVEL_DATA card, JOB_TYPE jobType, Vec3 position) {
    const NodeRef spell =
        cResourceController::Instance()->f_InstantiateAt(f_Battle_Card(card.m_CardID).m_PrefabName, position);
    spell->get<cSpellBase>()->f_Public_Cast(jobType, card);
    return spell;
}

}  // namespace

/// A refusal costs nothing, and the card stays selected for another try.
void GS_ActionPhase::f_Private_UI_DropCardToBattle(Vec2 position) {
    // These cases end silently, because the tap was not an attempt to drop. What follows is
    // ordered so that payment comes last, after each check that can still turn the drop down.
    if (!m_IsCardSelected || f_Private_UI_IsOverCardBar(position) || f_Private_UI_IsPointerTaken()) return;

    const CARD_ID cardID = m_CardSelectedData.m_CardID;
    const std::optional<Vec3> ground = f_Private_GroundUnderScreenPoint(position);
    // The ray met no ground, so there is no spot to mark and only the sound is played.
    if (!ground) return f_Private_UI_RefuseDrop(std::nullopt);
    if (cardID._isTroop() && !f_Drop_IsTroopAllowed(*ground)) return f_Private_UI_RefuseDrop(ground);
    const std::optional<Vec3> chosen = f_Drop_SpawnPoint(cardID, *ground);
    if (!chosen) return f_Private_UI_RefuseDrop(ground);
    if (!f_Battle_Deck().f_Public_ExistCardID(cardID)) return;

    // Starts as the chosen point and is handed to the tutorial check separately from it. Outside
    // the tutorial it stays equal to the chosen point.
    Vec3 spawnPos = *chosen;
    if (f_Battle_IsTutorial() && !cTutorialController::Instance()->f_Public_Check_DropCard(cardID, *chosen, spawnPos)) {
        return f_Private_UI_RefuseDrop(ground);
    }
    // The card itself shows why: a troop's is grey until it is affordable, a spell's is veiled while it waits.
    if (!f_Private_Card_Pay(cardID)) return f_Private_UI_RefuseDrop(std::nullopt);

    // Online the client only sends a request here; it neither creates the unit nor records the
    // spawn in this branch.
    if (f_Battle_IsOnline()) {
        m_Player->f_Public_ClientRequest_SpawnCard(cardID, spawnPos);
    } else if (cardID == CHAR_CARD_ID::C014_KONDRILL) {
        // The card has been paid for once, before the loop. Each spot then gets its own spawn and
        // its own entry in the record, so three spots would give three units and three entries for
        // one payment.
        for (const Vec3& spot : f_Public_Find_GroupPosition(cardID, spawnPos)) {
            f_Private_Card_ProcessSpawnCard(m_CardSelectedData, spot);
        }
    } else {
        f_Private_Card_ProcessSpawnCard(m_CardSelectedData, spawnPos);
    }
}

/// A refused drop sounds. Let go on ground where the card may not land, it also marks that spot for a moment with a
/// ring and a cross, and flashes the circle that bounds where troops may go, so that the player sees where to try
/// again.
void GS_ActionPhase::f_Private_UI_RefuseDrop(std::optional<Vec3> refusedPlace) {
    cSoundController::Instance()->f_Public_PlaySound("cancel_troop", false, false);
    if (!refusedPlace) return;
    cResourceController& resources = *cResourceController::Instance();
    // The same spot is marked twice: this decal lies in the world at the ground point, while the
    // 2D effect below needs that point converted to screen coordinates.
    resources.f_InstantiateAt("decal_refused_drop", *refusedPlace);
    const Vec2 onScreen = m_MainCamera->worldToScreen(*refusedPlace);
    resources.f_Instantiate("effect_2d_refused")->find("dummy")->setPosition({onScreen, 0});
    // The zone is active only while a troop is selected, so a refused spell does not flash it.
    if (m_ZoneGO && m_ZoneGO->isActive()) m_ZoneGO->get<platform::Animator>()->play("flash");
}

/// Whether the pointer is meant for the interface. A button that has just closed its own dialog is no longer under it.
bool GS_ActionPhase::f_Private_UI_IsPointerTaken() const {
    return m_LastButtonFrame == world().clock().frame() || cDialogController::Instance()->f_Public_CheckHasDialog() ||
           f_IsPointerOverButton();
}

std::optional<Vec3> GS_ActionPhase::f_Private_GroundUnderScreenPoint(Vec2 position) const {
    // Only the ground layer is tested, so units and other objects in front of the ground do not
    // catch the ray.
    const auto hit = platform::physics().raycast(m_MainCamera->screenToRay(position), k_PointerRayLength,
                                                 f_LayerMask(LAYER_INDEX::GROUND));
    if (!hit) return std::nullopt;
    return hit->point;
}

// Checks and charges in one step, and returns false before anything has been changed. Troops cost
// energy; spells depend on their own readiness instead.
bool GS_ActionPhase::f_Private_Card_Pay(CARD_ID cardID) {
    cAPCostData& account = m_APCostSupporter.m_APCostData_Player;
    if (cardID._isTroop()) {
        const int cost = f_Battle_Card(cardID).m_Cost;
        // Energy is fractional and the cost is whole. With a cost of 3, an energy of 2.9 is
        // refused and exactly 3 is enough.
        if (account._energyCurrent() < static_cast<float>(cost)) return false;
        account.f_Public_PayForTroop(cardID, cost);
    } else {
        if (!account.f_Public_Spell_CanUseSpell(cardID)) return false;
        account.f_Public_Spell_CastSpell(cardID);
    }
    // Reached only after a successful payment, so refused cards are not counted.
    m_APCountingSupporter.f_Public_SpawnCard(f_Battle_PlayerSide(), cardID);
    return true;
}

// Creates one unit or spell on this machine and records it. In the client debug mode the side
// comes from m_SwitchJobType, so cards can be played for either side; otherwise it is the player's
// own.
void GS_ActionPhase::f_Private_Card_ProcessSpawnCard(CARD_LEVEL_DATA cardLevelDataSelected, Vec3 spawnPos) {
    const CARD_ID cardID = cardLevelDataSelected.m_CardID;
    const JOB_TYPE jobType = f_Battle_Mode() == PLAY_IN_MODE::DEBUG_ON_CLIENT ? m_SwitchJobType : f_Battle_PlayerSide();
    if (cardID._isTroop()) {
        f_Unit_Spawn(cardID._charCardID(), spawnPos, CHARACTER_SETTINGS(jobType))->setName(cardID._name());
    } else {
        // Only the created Meteor gets the extra height. The record below receives the plain
        // spawnPos.
        f_SpawnSpell(cardLevelDataSelected, jobType,
                     cardID == SPELL_CARD_ID::S002_METEOR ? spawnPos + k_MeteorDrop : spawnPos);
        // The card number is the index into the sounds. The table has five entries, so numbers 0
        // to 4 play one and 5 or above must be stopped here, before the array is read out of
        // range.
        if (cardID.m_CardIDNumber < std::ssize(k_SpellSounds)) f_Battle_PlaySound(k_SpellSounds[cardID.m_CardIDNumber]);
    }
    f_Private_RecordSpawn(cardLevelDataSelected, spawnPos, jobType);
}

// Creates a unit or spell from given data, without payment or placement checks. Troops are marked
// as bot characters, take their level from the card and add to the enemy account's head count.
void GS_ActionPhase::f_Public_Replay_Spawn(JOB_TYPE jobType, CARD_LEVEL_DATA cardLevelData, Vec3 position, bool) {
    const CARD_ID cardID = cardLevelData.m_CardID;
    if (cardID._isTroop()) {
        CHARACTER_SETTINGS settings(jobType);
        settings.m_IsBotCharacter = true;
        settings.m_CharacterLevel = cardLevelData.m_Level;
        f_Unit_Spawn(cardID._charCardID(), position, settings);
        m_APCostSupporter.m_APCostData_Enemy.f_Public_Head_IncreaseHead(cAPCostData::f_Public_Head_CountOf(cardID));
    } else {
        f_SpawnSpell(cardLevelData, jobType, position)->setName(cardID._name());
    }
    f_Private_RecordSpawn(cardLevelData, position, jobType);
}

// During a replay nothing is recorded, so playing back a battle does not write its spawns into a
// record again.
void GS_ActionPhase::f_Private_RecordSpawn(CARD_LEVEL_DATA cardLevelData, Vec3 position, JOB_TYPE jobType) {
    if (f_Battle_Mode() == PLAY_IN_MODE::REPLAY_ON_CLIENT) return;
    m_RecordManager.f_Public_Cmd_Spawn(cardLevelData, position, Vec3(0), jobType);
}

void GS_ActionPhase::f_Private_Card_RemoveCountingWhenSpawnCard(CARD_ID cardID) {
    f_Battle_Deck().f_Public_Remove_CardID_OneCard(cardID, false);
}

// The start time is taken before the accounts open and the repeating callback is set up, since
// each refill measures its phase from it. It uses unscaled time, so slowing or stopping the
// battle's clock does not stretch the phases.
void GS_ActionPhase::f_Private_StartEnergy() {
    m_EnergyTime = world().clock().unscaledNow();
    f_Private_OpenAccount(m_APCostSupporter.m_APCostData_Player);
    if (m_IsRoom) f_Public_OpenOpponentAccount();
    every("f_Callback_Energy", 1, 1, [this] { f_Callback_Energy(); });
}

// The flag must be set for the energy callback to refill the enemy account too; without it only
// the player's account is served.
void GS_ActionPhase::f_Public_OpenOpponentAccount() {
    m_HasOpponentAccount = true;
    f_Private_OpenAccount(m_APCostSupporter.m_APCostData_Enemy);
}

// The rate set here is m_EnergyCount1, the same amount that the first refill phase uses.
void GS_ActionPhase::f_Private_OpenAccount(cAPCostData& supporter) {
    supporter.f_Public_Spell_FirstCoolDown();
    supporter.f_Public_Energy_SetMaxEnergy(cAPCostData::k_MaxEnergy);
    supporter.f_Public_Energy_IncreaseEnergy(cAPCostData::k_StartEnergy);
    supporter.f_Public_Energy_SetEnergyRate(static_cast<float>(m_EnergyCount1));
}

void GS_ActionPhase::f_Callback_Energy() {
    f_Callback_EnergyProcess(m_APCostSupporter.m_APCostData_Player);
    if (m_HasOpponentAccount) f_Callback_EnergyProcess(m_APCostSupporter.m_APCostData_Enemy);
}

// Picks the refill by the time since the start. If both times were 60, 59 seconds would give
// m_EnergyCount1, 60 to just under 120 m_EnergyCount2, and from 120 on m_EnergyCount3 without the
// capped refill. A pause skips the refill and leaves the start time alone.
void GS_ActionPhase::f_Callback_EnergyProcess(cAPCostData& supporter) {
    if (m_IsPauseGame) return;
    const float elapsed = world().clock().unscaledNow() - m_EnergyTime;
    if (elapsed < m_EnergyTime1 + m_EnergyTime2) {
        supporter.f_Public_Energy_RefillCapped(elapsed < m_EnergyTime1 ? m_EnergyCount1 : m_EnergyCount2);
    } else {
        supporter.f_Public_Energy_RefillFreely(m_EnergyCount3);
    }
}

}  // namespace duskwend

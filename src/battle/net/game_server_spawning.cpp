/*
 * Turns what players and units ask of the room into networked objects and battle orders. A dropped
 * card goes first to the battle, which accepts or refuses the spot, then to the troop or spell
 * overload, and the places used are recorded last. Troops, spells and bullets share one order:
 * instantiate, configure, then spawn, so an object already has its settings when it is spawned.
 * Instantiation may give null, and then that object is not spawned. Drops, chat, protect and
 * attack do nothing unless a battle is running.
 */
#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/units/bullets/curve_bullet_movement.h"
#include "battle/units/bullets/target_bullet_movement.h"
#include "battle/units/character_controller.h"
#include "battle/units/spells/spell_base.h"
#include "shell/convertor.h"

namespace duskwend {
namespace {

/// Absent until the battle runs, and after its end.
Handle<GS_ActionPhase> f_RunningBattle() {
    // Having the screen is not enough: until it reports ready, callers get null just as if there
    // were no battle.
    const auto screen = GS_ActionPhase::Instance();
    return screen && screen->_isReady() ? screen : nullptr;
}

}  // namespace

// The side comes from the caller, and Cmd_RequestSpawnCard passes the one the player was admitted
// with. The battle may refuse the drop, and then nothing is spawned or recorded.
void cNetworkGameServerController::f_Public_ClientRequest_DropCard(JOB_TYPE jobType, CARD_ID cardID, Vec3 position) {
    const auto battle = f_RunningBattle();
    const std::optional<Vec3> spot =
        battle ? battle->f_Public_Room_AcceptDrop(jobType, cardID, position) : std::nullopt;
    if (!spot) return;
    // Seeded with the accepted spot because the troop overload rewrites the list only for a group.
    // A single troop or a spell therefore still leaves one place to record.
    std::vector<Vec3> places{*spot};
    if (cardID._isTroop()) {
        f_Public_ClientRequest_SpawnCard(cardID._charCardID(), *spot, CHARACTER_SETTINGS(jobType), &places);
    } else {
        f_Public_ClientRequest_SpawnCard(jobType, cardID._spellCardID(), *spot);
    }
    // One record for each place: a card that brings a group of three is recorded three times, with
    // the same side and card.
    for (const Vec3& place : places) battle->f_Public_Room_RecordSpawn(jobType, cardID, place);
}

// Spawns one troop, or a whole group for the card that brings one, and returns the last one made.
// Null means that an instantiation failed; group members spawned before it stay in the battle.
// `t_posArray` may be null, and is written only for a group.
NodeRef cNetworkGameServerController::f_Public_ClientRequest_SpawnCard(CHAR_CARD_ID charCardID, Vec3 position,
                                                                       CHARACTER_SETTINGS charSettings,
                                                                       std::vector<Vec3>* t_posArray) {
    // A level of -1 means that the caller set none, so it is read from the deck of the troop's
    // side. Any other level is kept as given.
    if (charSettings.m_CharacterLevel == -1) {
        const cCardTotalDataManager& deck = f_Battle_RoomDeck(charSettings.m_CharacterJobType);
        charSettings.m_CharacterLevel = deck.f_Public_GetCardQuantityData(charCardID).m_Level;
    }
    std::vector<Vec3> places{position};
    // Only the card brings a group: a member that Bulba converts comes back alone.
    if (charCardID == CHAR_CARD_ID::C014_KONDRILL && !charSettings.m_IsSummonCharacter) {
        places = GS_ActionPhase::Instance()->f_Public_Find_GroupPosition(charCardID, position);
        if (t_posArray) *t_posArray = places;
    }

    NodeRef troop;
    for (const Vec3& place : places) {
        troop = f_Private_InstantiateCard(charCardID, place);
        if (!troop) break;
        // The settings must be in place before the spawn on the next line. Every member of a group
        // gets the same ones, level included.
        troop->get<cCharacterController>()->f_Public_Set_CharacterSettings(charSettings);
        spawn(troop);
    }
    return troop;
}

// Unlike the troop overload, this takes no level from the caller: it is always the one in the deck
// of the casting side.
NodeRef cNetworkGameServerController::f_Public_ClientRequest_SpawnCard(JOB_TYPE playerOnGServerJobType,
                                                                       SPELL_CARD_ID spellCardID, Vec3 position) {
    const NodeRef spell = f_Private_InstantiateCard(spellCardID, position);
    if (!spell) return spell;
    const int level = f_Battle_RoomDeck(playerOnGServerJobType).f_Public_GetCardQuantityData(spellCardID).m_Level;
    // The cast comes before the spawn, so the spell already knows its side, card and level when it
    // is spawned.
    spell->get<cSpellBase>()->f_Public_Cast(playerOnGServerJobType, {spellCardID, level});
    spawn(spell);
    return spell;
}

// Only makes and names the object; the overloads above configure and spawn it. A card without a
// prefab name gives null, the same result as a failed instantiation, so callers need one check for
// both.
NodeRef cNetworkGameServerController::f_Private_InstantiateCard(CARD_ID cardID, Vec3 position) {
    const std::string prefabName = cConvertor::f_Convert_CardID_To_Prefabname(cardID);
    const NodeRef made = prefabName.empty() ? nullptr : instantiateSpawnable(prefabName, position);
    if (made) made->setName(cardID._name());
    return made;
}

// `Bullet` is named by the caller and the remaining types are deduced, so the arguments must suit
// that bullet's own f_Public_Setting_Args. The prefab has to carry a `Bullet` component, since the
// result of get is dereferenced at once. Mode and arguments are set before the bullet is
// activated, and it is spawned last.
template <class Bullet, class... Args>
void cNetworkGameServerController::f_Private_SpawnBullet(std::string_view prefabName, Vec3 fromPosition,
                                                         TAG_INDEX tagIndex, const Args&... args) {
    const NodeRef made = instantiateSpawnable(prefabName, fromPosition);
    if (!made) return;
    Bullet& bullet = *made->get<Bullet>();
    bullet.f_Public_Setting_PlayingMode(f_Battle_Mode());
    bullet.f_Public_Setting_Args(tagIndex, args...);
    bullet.f_Public_Active();
    spawn(made);
}

void cNetworkGameServerController::f_Public_ClientRequest_SpawnBullet_Target(
    std::string_view prefabName, Vec3 fromPosition, TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
    const CARD_PROPERTIES_INFO& ownerCardInfo, short targetGOID, short ownerGOID) {
    f_Private_SpawnBullet<cTargetBulletMovement>(prefabName, fromPosition, tagIndex, ownerGO, damageInfo, ownerCardInfo,
                                                 targetGOID, ownerGOID);
}

// Differs from the target bullet in its component and in its last argument: one target index in
// place of the two object ids.
void cNetworkGameServerController::f_Public_ClientRequest_SpawnBullet_chunrider(
    std::string_view prefabName, Vec3 fromPosition, TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
    const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex) {
    f_Private_SpawnBullet<cChunRiderBullet>(prefabName, fromPosition, tagIndex, ownerGO, damageInfo, ownerCardInfo,
                                            targetIndex);
}

// Spawns the prefab as it is, with no settings applied. Null means that it could not be
// instantiated.
NodeRef cNetworkGameServerController::f_Public_ClientRequest_SpawnGameObject(std::string_view prefabName,
                                                                             Vec3 position) {
    const NodeRef made = instantiateSpawnable(prefabName, position);
    if (made) spawn(made);
    return made;
}

// Goes through every live player because a client acts only on the call that arrives on its own
// player's object.
void cNetworkGameServerController::f_Public_GameServerRequest_ProcessClientDestroyCharacter(NodeRef charGO) {
    for (const Handle<cPlayer>& player : f_Private_LivePlayers()) {
        player->f_Public_ServerRequest_DestroyCharacter(charGO);
    }
}

void cNetworkGameServerController::f_Public_ClientRequest_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType) {
    const auto battle = f_RunningBattle();
    if (!battle) return;
    // Recorded once, ahead of the loop, however many players the message is then sent to.
    battle->m_RecordManager.f_Public_Cmd_Chat(chatID, jobType);
    for (const Handle<cPlayer>& player : f_Private_LivePlayers()) player->f_Public_ServerRequest_Chat(chatID, jobType);
}

// The side and the pause between orders are checked in Cmd_RequestProtect; here only the battle's
// state matters.
void cNetworkGameServerController::f_Public_ClientRequest_Protect() {
    if (const auto battle = f_RunningBattle()) battle->f_Public_ServerRequest_Protect();
}

void cNetworkGameServerController::f_Public_ClientRequest_Attack() {
    if (const auto battle = f_RunningBattle()) battle->f_Public_ServerRequest_Attack();
}

}  // namespace duskwend

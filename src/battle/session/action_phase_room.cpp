// The battle screen in the room of an online match: no camera, no interface, and the last word on every drop.
//
// A client pays for a card before the room hears of it, so refusing an honest drop would rob the player. The room
// therefore keeps its own account of each side but allows for the ways in which latency lets the two drift apart. Each
// allowance is a debt that has to be paid off before it can be used again, so a cheat gains next to nothing from it.

#include <numbers>

#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/drop_rules.h"
#include "platform/physics/physics.h"

namespace duskwend {
namespace {

/// While a payment is on its way the room's bar may stand full and miss a refill, or change pace a tick later.
constexpr float k_EnergyTolerance = 4;
/// One cast may be held up on the way and the next not.
constexpr float k_CoolDownTolerance = 1.5f;
/// The drop zones follow the trader, which is a little further on in the room than on the player's screen.
constexpr float k_ZoneTolerance = 0.75f;
constexpr int k_ZoneProbes = 8;
/// Higher than any ground.
constexpr float k_SkyHeight = 50;

/// The height that a client names counts for nothing.
std::optional<Vec3> f_GroundAt(Vec3 position) {
    if (!platform::isFinite(position)) return std::nullopt;
    const auto hit = platform::physics().raycastDown({position.x, 0, position.z}, k_SkyHeight, 2 * k_SkyHeight,
                                                     f_LayerMask(LAYER_INDEX::GROUND));
    if (!hit) return std::nullopt;
    return hit->point;
}

bool f_IsTroopAllowedNear(Vec3 ground) {
    if (f_Drop_IsTroopAllowed(ground)) return true;
    for (int probe = 0; probe < k_ZoneProbes; ++probe) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(probe) / k_ZoneProbes;
        if (f_Drop_IsTroopAllowed(ground + k_ZoneTolerance * Vec3(std::sin(angle), 0, std::cos(angle)))) return true;
    }
    return false;
}

bool f_TryPay(cAPCostData& account, CARD_ID cardID) {
    if (!cardID._isTroop()) return account.f_Public_Spell_TryCastEarly(cardID, k_CoolDownTolerance);
    const int cost = f_Battle_Card(cardID).m_Cost;
    if (account._energyCurrent() + k_EnergyTolerance < static_cast<float>(cost)) return false;
    account.f_Public_PayForTroop(cardID, cost);
    return true;
}

}  // namespace

void GS_ActionPhase::f_Private_Room_Load() {
    m_GUIGO->destroy();
    m_DetailState = DETAIL_STATE::WAITING_TO_SPAWN_TRADER;
    f_Private_LoadingTradePath();
}

void GS_ActionPhase::f_Private_Room_StartPlay() {
    m_DetailState = DETAIL_STATE::PLAYING;
    for (const JOB_TYPE jobType : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) {
        m_APCostSupporter.f_Public_GetAPCostData(jobType).f_Public_LoadDeck(f_Battle_RoomDeck(jobType));
        m_RoomZoneGO[static_cast<std::size_t>(jobType)] = f_Battle_CreateDropZone(jobType);
    }
    f_Private_StartEnergy();
}

std::optional<Vec3> GS_ActionPhase::f_Public_Room_AcceptDrop(JOB_TYPE jobType, CARD_ID cardID, Vec3 position) {
    if (!_isReady() || !f_Battle_RoomDeck(jobType).f_Public_ExistCardID(cardID)) return std::nullopt;

    const std::optional<Vec3> ground = f_GroundAt(position);
    if (!ground || (cardID._isTroop() && !f_Private_Room_IsInDropZone(jobType, *ground))) return std::nullopt;
    const std::optional<Vec3> spawnPos = f_Drop_SpawnPoint(cardID, *ground);
    if (!spawnPos || !f_TryPay(m_APCostSupporter.f_Public_GetAPCostData(jobType), cardID)) return std::nullopt;

    m_APCountingSupporter.f_Public_SpawnCard(jobType, cardID);
    return spawnPos;
}

bool GS_ActionPhase::f_Private_Room_IsInDropZone(JOB_TYPE jobType, Vec3 position) {
    const NodeRef zone = m_RoomZoneGO.at(static_cast<std::size_t>(jobType));
    zone->setPosition(m_TraderTransform->position());
    zone->setActive(true);
    const bool isAllowed = f_IsTroopAllowedNear(position);
    zone->setActive(false);
    return isAllowed;
}

void GS_ActionPhase::f_Public_Room_RecordSpawn(JOB_TYPE jobType, CARD_ID cardID, Vec3 position) {
    f_Private_RecordSpawn({cardID, f_Battle_RoomDeck(jobType).f_Public_GetCardQuantityData(cardID).m_Level}, position,
                          jobType);
}

void GS_ActionPhase::f_Private_Room_End(JOB_TYPE winnerJobType) {
    m_DetailState = DETAIL_STATE::END_GAME;
    cancelAll();
    cNetworkGameServerController::Instance()->f_Public_GameServerRequest_ProcessEndGame(winnerJobType);
}

}  // namespace duskwend

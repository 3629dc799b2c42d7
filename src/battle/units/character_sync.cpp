/*
 * Keeps the clients' mirrors of a troop in step with the server. Once per send interval the server
 * compares a new snapshot with the last one and marks it for sending if the state, the HP or the
 * destination differs. The settings and the snapshot travel behind a bit mask, and a client
 * applies a later snapshot as HP, state and movement, in that order. Combat effects and speed
 * areas go by the remote calls in the table instead.
 */
#include "battle/net/struct_serializer.h"
#include "battle/units/character_controller.h"
#include "battle/units/hp_supporter.h"
#include "platform/navigation/nav_agent.h"

namespace duskwend {
namespace {

namespace net = platform::net;

// Each part has a bit of its own, so they can be combined: a mask of 3 announces the settings and
// then the snapshot.
constexpr std::uint32_t k_SettingsBit = 1;
constexpr std::uint32_t k_SyncVarsBit = 2;
/// More than a mirror falls behind by hearing of each turn a little late.
constexpr float k_StrayDistance = 0.5f;

}  // namespace

const net::CallTable& cCharacterController::callTable() {
    using Troop = cCharacterController;
    static const net::CallTable table{
        "cCharacterController",
        {
            net::clientCall<&Troop::Rpc_Effect_Miss>(0xD0A17683, "Rpc_Effect_Miss"),
            net::clientCall<&Troop::Rpc_Effect_Critical>(0xDAA7ADA6, "Rpc_Effect_Critical"),
            net::clientCall<&Troop::Rpc_Effect_Heal>(0xD09F1F6F, "Rpc_Effect_Heal"),
            net::clientCall<&Troop::Rpc_MoveSpeedArea>(0xB7F0F9DC, "Rpc_MoveSpeedArea"),
            net::clientCall<&Troop::Rpc_AttackSpeedArea>(0xBB11B305, "Rpc_AttackSpeedArea"),
        }};
    return table;
}

void cCharacterController::f_Public_Set_CharacterSettings(const CHARACTER_SETTINGS& settings) {
    setSynced(m_CharacterSettings, settings, k_SettingsBit);
}

// The initial state carries both parts and no mask, and readState counts on that. Later ones start
// with the mask, so 2 means that only the snapshot follows. Both methods must keep the same order
// of parts, or the reader would take one for the other.
bool cCharacterController::writeState(net::Writer& writer, bool isInitial) {
    const std::uint32_t bits = isInitial ? k_SettingsBit | k_SyncVarsBit : dirtyBits();
    if (!isInitial) writer.writePacked(bits);
    if (bits & k_SettingsBit) cNetworkStructSerializer::f_Write_CHARACTER_SETTINGS(writer, m_CharacterSettings);
    if (bits & k_SyncVarsBit) cNetworkStructSerializer::f_Write_SYNC_VARS(writer, m_SyncVars);
    return bits != 0;
}

void cCharacterController::readState(net::Reader& reader, bool isInitial) {
    const std::uint32_t bits = isInitial ? k_SettingsBit | k_SyncVarsBit : reader.readPacked();
    if (bits & k_SettingsBit) m_CharacterSettings = cNetworkStructSerializer::f_Read_CHARACTER_SETTINGS(reader);
    if (!(bits & k_SyncVarsBit)) return;

    const SYNC_VARS syncVars = cNetworkStructSerializer::f_Read_SYNC_VARS(reader);
    // The first snapshot is only stored, because applying one needs the parts that OnInit finds.
    if (isInitial) {
        m_SyncVars = syncVars;
    } else {
        f_ClientOnly_SyncVarsChange(syncVars);
    }
}

void cCharacterController::fixedUpdate() {
    if (isServer()) f_FixedUpdateOnServer();
    // The result stops the clock and ends the connection, but its frame still takes the steps it owed.
    if (isClient() && world().clock().scale() > 0) f_FixedUpdateOnClient();
}

// In the room

void cCharacterController::f_Public_Sync_Now() {
    // Skips both the wait and the comparison of f_FixedUpdateOnServer, for a change that should
    // not wait for the next turn.
    if (isServer()) setSynced(m_SyncVars, f_Private_Sync_Snapshot(), k_SyncVarsBit);
}

void cCharacterController::f_Private_Sync_Begin() {
    m_SyncNetworkInterval = sendInterval();
    // Assigned plainly and not through setSynced, so it marks nothing as changed. It is the base
    // for the first comparison.
    if (isServer()) m_SyncVars = f_Private_Sync_Snapshot();
}

// A disabled agent has its destination given as zero. The comparison in f_FixedUpdateOnServer
// ignores the destination in that case, so the zero alone sends nothing.
SYNC_VARS cCharacterController::f_Private_Sync_Snapshot() const {
    return {.m_CurrentHP = m_CharacterProperties->m_CurrentHP,
            .m_Position = m_CurrentPosition,
            .m_Destination = m_NavMeshAgent->isEnabled() ? m_NavMeshAgent->destination() : Vec3(0),
            .m_EulerAngles = node().eulerAngles(),
            .m_State = f_Public_Virtual_GetState()};
}

void cCharacterController::f_FixedUpdateOnServer() {
    if (!net::isServerActive()) {
        log::warning("[Server] function 'System.Void cCharacterController::f_FixedUpdateOnServer()' called on client");
        return;
    }
    // The step that fills the interval does not compare yet; the next one does. With an interval
    // of 0.5 and steps of 0.125, four steps add up the time and the fifth compares.
    if (m_SyncTimeStep < m_SyncNetworkInterval) {
        m_SyncTimeStep += world().clock().delta();
        return;
    }
    m_SyncTimeStep = 0;

    // Moving alone is no news: the mirrors walk to the destination by themselves.
    const SYNC_VARS now = f_Private_Sync_Snapshot();
    const bool hasNewDestination = m_NavMeshAgent->isEnabled() && now.m_Destination != m_SyncVars.m_Destination;
    if (hasNewDestination || now.m_State != m_SyncVars.m_State || now.m_CurrentHP != m_SyncVars.m_CurrentHP) {
        setSynced(m_SyncVars, now, k_SyncVarsBit);
    }
}

// On a client

void cCharacterController::f_FixedUpdateOnClient() {
    if (net::isClientActive()) return;
    log::warning("[Client] function 'System.Void cCharacterController::f_FixedUpdateOnClient()' called on server");
}

void cCharacterController::f_UpdateOnClient() {
    m_APHPSupporter->f_Public_MoveHPBar(m_CurrentPosition);
}

void cCharacterController::f_ClientOnly_SyncVarsChange(const SYNC_VARS& syncVars) {
    if (!net::isClientActive()) {
        log::warning(
            "[Client] function 'System.Void "
            "cCharacterController::f_ClientOnly_SyncVarsChange(cCharacterController/SYNC_VARS)' called on server");
        return;
    }
    // The order matters. HP goes first, so a fallen mirror is already marked dead when its state
    // changes. Movement goes last, because entering the state decides whether the agent is enabled
    // and whether it is stopped.
    if (syncVars.m_CurrentHP != m_CharacterProperties->m_CurrentHP) f_Private_Sync_ApplyHP(syncVars.m_CurrentHP);
    if (syncVars.m_State != f_Public_Virtual_GetState()) f_Private_Sync_ApplyState(syncVars);
    if (m_NavMeshAgent->isEnabled()) f_Private_Sync_ApplyMovement(syncVars);
}

void cCharacterController::f_Private_Sync_ApplyHP(int hp) {
    f_Private_SetHP(hp);
    // Zero HP only marks the death and removes the bar; the animation of dying follows from the
    // synced state.
    if (hp > 0) return;
    m_IsDead = true;
    m_APHPSupporter->f_Public_DestroyHPBar();
}

void cCharacterController::f_Private_Sync_ApplyState(const SYNC_VARS& syncVars) {
    using enum CHARACTER_GENERAL_STATE;
    const auto state = static_cast<CHARACTER_GENERAL_STATE>(syncVars.m_State);

    // The room is ahead, so the mirror does not wait for the end of its own spawn animation.
    if (m_GeneralState == SPAWN) f_Behaviour_AfterSpawn_Step1();
    // The caller comes here only when the state differs, so a snapshot that repeats DEAD does not
    // release the cost again.
    if (state == DEAD) f_Private_ReleaseFieldCost();
    f_Protected_Virtual_Common_ChangeState(syncVars.m_State);
    // Set after the state change, because entering some states turns the mirror towards its own
    // enemy, and the server's facing has to win.
    node().setEulerAngles(syncVars.m_EulerAngles);
    if (state != SPAWN) f_Private_ShowHPBarUnlessHiding();
}

void cCharacterController::f_Private_Sync_ApplyMovement(const SYNC_VARS& syncVars) {
    // A standing mirror has no walk in which to make up a difference, so it is put on the server's
    // position at once. The cached position changes with the node, for those who read it before
    // the next update.
    if (m_NavMeshAgent->isStopped()) {
        m_CurrentPosition = syncVars.m_Position;
        node().setPosition(m_CurrentPosition);
        return;
    }
    m_NavMeshAgent->setDestination(syncVars.m_Destination);
    // In a crowd a mirror may pass someone on the other side than its troop did, and would end with a long jump.
    const Vec3 astray = syncVars.m_Position - node().position();
    // The offset points from the mirror to the server's position. At 0.3 away it is ignored and
    // the drift is zero; at 0.8 the whole offset is handed to the agent, while the walk to the
    // destination goes on.
    m_NavMeshAgent->drift(glm::length(astray) > k_StrayDistance ? astray : Vec3(0));
}

void cCharacterController::f_Public_ServerRequest_DestroyCharacter() {
    f_Private_LeaveBattle();
}

}  // namespace duskwend

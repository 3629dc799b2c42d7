/*
 * Walks the trader along the path in fixed steps, turns its model at the way-points and handles
 * damage, healing and death. OnInit has to come first: it copies the path, finds the model and
 * sets the state to MOVE, without which fixedUpdate and damage do nothing. Each way-point reached
 * either starts the next stretch and runs the registered callbacks or, at the last one, reports
 * the arrival. A death passes through DEAD until the animation's end event, except on the server,
 * which goes straight to DONE.
 */
#include "battle/session/trader_controller.h"

#include <algorithm>

#include "battle/session/action_phase.h"
#include "battle/units/unit.h"
#include "data/data_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "shell/convertor.h"
#include "shell/global_settings.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

constexpr float k_SecondsUntilAgentWakes = 5;
constexpr float k_TurnSeconds = 1;
constexpr int k_DeathAnimation = 1;
constexpr int k_ArrivalAnimation = 2;
/// The trader's fall is shown in slow motion.
constexpr float k_DeathTimeScale = 0.3f;

}  // namespace

void cTraderController::configure(Fields& fields) {
    fields.read("m_MoveSpeed", m_MoveSpeed);
    fields.read("m_TotalHP", m_TotalHP);
}

void cTraderController::start() {
    if (const Handle<GS_ActionPhase> screen = GS_ActionPhase::Instance()) {
        screen->f_Public_GameObject_TraderSpawned(node());
    }
}

void cTraderController::OnInit(const cTradePathManager& tradePathManager) {
    m_TradePathList = tradePathManager.m_TradePathList;
    m_ModelTransform = node().find("model");
    m_Animator = m_ModelTransform->get<platform::Animator>();
    node().setName("Trader");
    for (const std::string_view zone : {std::string_view("triggers/trigger_protect_zone"), k_MainZonePath}) {
        node().find(zone)->setTag(cConvertor::f_Convert_Tag_To_String(TAG_INDEX::TRADER));
    }

    int startIndex = 0;
    if (m_PlayingMode == PLAY_IN_MODE::TUTORIAL) {
        m_Animator->setUnscaled(true);  // It stays alive while the tutorial holds the battle.
        startIndex = cTutorialController::Instance()->_traderPathFrom();
    }
    // The walk needs a way-point ahead of it, so with five of them the start is at most index 3.
    // The clamp itself needs a path of two points or more, which f_Public_LoadTradePath demands.
    f_Private_CalculateFirstMove(std::clamp(startIndex, 0, tradePathManager._lastIndex() - 1));
    m_DetailState = DETAIL_STATE::MOVE;

    // While testing, the total read by configure() stays in force.
    if (!cGlobalSettings::Instance()->m_TestingCharacterData) {
        const Handle<cDataManager> data = cDataManager::Instance();
        m_TotalHP = data->m_UserAccountManager.f_Public_GetTraderHP(data->_traderUserLevel());
    }
    // The total must be settled before this. The bar comes last because it reads the path and the
    // current position, and it shows the HP itself once it is built.
    f_Private_SetCurrentHP(m_TotalHP);
    if (!isServer()) f_Private_UI_CreateHPBar();

    after("f_Private_ActiveNavMesh", k_SecondsUntilAgentWakes, [this] { f_Private_ActiveNavMesh(); });
}

/// The agent steers nothing; it only makes the troops walk round the trader.
void cTraderController::f_Private_ActiveNavMesh() {
    node().get<platform::NavAgent>()->setEnabled(true);
}

void cTraderController::f_Private_CalculateFirstMove(int index) {
    m_Index = index;
    m_CurrentPosition = m_TradePathList[index];
    f_Private_CalculateMove(index);
    node().setPosition(m_CurrentPosition);
    node().setRotation(platform::lookRotation(m_MoveDirection));
}

// Reads one past `index`, so `index` must lie below the last way-point. The first move ensures
// that by its clamp, f_Private_ReachWayPoint by returning early at the end.
void cTraderController::f_Private_CalculateMove(int index) {
    m_MoveToPostition = m_TradePathList[index + 1];
    m_MoveDirection = platform::directionOf(m_MoveToPostition - m_TradePathList[index]);
}

void cTraderController::fixedUpdate() {
    if (m_DetailState != DETAIL_STATE::MOVE) return;
    m_CurrentPosition =
        platform::moveTowards(m_CurrentPosition, m_MoveToPostition, m_MoveSpeed * world().clock().delta());
    node().setPosition(m_CurrentPosition);
    // The exact comparison relies on moveTowards landing on the target itself. What is left of the
    // step is not carried over: with a step of 0.01 and 0.004 to go, the trader stands on the
    // way-point until the next tick.
    if (m_CurrentPosition == m_MoveToPostition) f_Private_ReachWayPoint();
    // Asked again because reaching the last way-point has just changed the state.
    if (m_DetailState != DETAIL_STATE::MOVE) return;
    f_Private_TurnModel();
    f_Private_UI_MoveHPBar();
}

void cTraderController::f_Private_ReachWayPoint() {
    // With four way-points, reaching p3 makes the index 3 and ends the walk, before
    // f_Private_CalculateMove could read past the list. DONE is set before the screen is told, so
    // _hasArrived() already holds during that call.
    if (++m_Index == std::ssize(m_TradePathList) - 1) {
        m_DetailState = DETAIL_STATE::DONE;
        m_Animator->setInteger("switch", k_ArrivalAnimation);
        GS_ActionPhase::Instance()->f_Public_WinLose_TraderGoToEndPoint();
        return;
    }

    f_Private_CalculateMove(m_Index);
    m_IsLerping = !isServer();
    // Taken before f_Private_FaceModel turns the model below. The callbacks thus find it facing
    // the new way; off the server, f_Private_TurnModel then sets it back in the same tick and
    // starts the smooth turn from the old direction.
    m_LerpFromVector = m_ModelTransform->forward();
    m_LerpToVector = m_MoveDirection;
    m_LerpStartTime = world().clock().now();
    f_Private_FaceModel(m_MoveDirection);

    std::erase_if(m_DelegateTriggerList, [](const TURN_CALLBACK& entry) { return !entry.m_Owner; });
    // By index and by copy, because a callback may register another.
    for (std::size_t index = 0; index < m_DelegateTriggerList.size(); ++index) {
        const DELEGATE_TRIGGER callback = m_DelegateTriggerList[index].m_Callback;
        callback();
    }
}

void cTraderController::f_Private_TurnModel() {
    if (!m_IsLerping) return;
    const float progress = (world().clock().now() - m_LerpStartTime) / k_TurnSeconds;
    f_Private_FaceModel(platform::lerpClamped(m_LerpFromVector, m_LerpToVector, progress));
    // Judged after the model is faced, so the last step, with progress at 1 or more, still lands
    // on the final direction.
    m_IsLerping = progress < 1;
}

void cTraderController::f_Private_FaceModel(Vec3 direction) {
    m_ModelTransform->setRotation(platform::lookRotation(direction));
}

Vec3 cTraderController::f_Public_GetNextPointOfTradePath() const {
    return m_MoveToPostition;
}

// A second callback for the same owner is ignored, not swapped in; unset the first one to change
// it.
void cTraderController::f_Public_SetCallbackProtector(Handle<Component> owner, DELEGATE_TRIGGER callback) {
    if (std::ranges::find(m_DelegateTriggerList, owner, &TURN_CALLBACK::m_Owner) != m_DelegateTriggerList.end()) return;
    m_DelegateTriggerList.push_back({owner, std::move(callback)});
}

void cTraderController::f_Public_UnsetCallbackProtector(Handle<Component> owner) {
    std::erase_if(m_DelegateTriggerList, [&](const TURN_CALLBACK& entry) { return entry.m_Owner == owner; });
}

void cTraderController::f_Common_TakeDamage(const DAMAGE_INFO& damageInfo) {
    // Only a walking trader can be hurt: one that has arrived has already decided the battle.
    if (isClient() || m_DetailState != DETAIL_STATE::MOVE) return;

    int amount = damageInfo.m_Damage;
    if (!damageInfo.m_CardLevelData.m_CardID._isTroop()) {
        // The cast drops the fraction: 15 damage at a multiple of 0.5 gives 7.
        amount = static_cast<int>(static_cast<float>(amount) * cGlobalSettings::Instance()->m_SpellToTraderMultiple);
    }
    f_Private_SetCurrentHP(std::max(m_CurrentHP - amount, 0));
    if (m_CurrentHP > 0) return;

    // Both branches below leave MOVE, so a later hit returns at the top and this mark is looked up
    // once only.
    node().find(k_AliveMarkName)->destroy();
    GS_ActionPhase::Instance()->f_Public_WinLose_CheckWinLoseWhenTraderDead_BeforeDeadAnimation();
    if (isServer()) {
        cancelAll();
        m_DetailState = DETAIL_STATE::DONE;
    } else {
        f_Private_PreprocessWhenDead();
    }
}

void cTraderController::f_Public_Common_Heal(int hp) {
    // Healing cannot bring back a dead trader. A living one stops at its total: 90 of 100 healed
    // by 25 gives 100.
    if (m_CurrentHP <= 0) return;
    f_Private_SetCurrentHP(std::clamp(m_CurrentHP + hp, 0, m_TotalHP));
}

// Reached from f_Common_TakeDamage when the peer is neither server nor client, and from the synced
// HP on a client.
void cTraderController::f_Private_PreprocessWhenDead() {
    // Back on the battle's clock, or an animator set free for the tutorial would play the fall
    // without the slow motion.
    m_Animator->setUnscaled(false);
    m_Animator->setInteger("switch", k_DeathAnimation);
    world().clock().setScale(k_DeathTimeScale);
    f_Private_UI_RemoveHPBar();
    m_DetailState = DETAIL_STATE::DEAD;
}

void cTraderController::f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE eventType) {
    // Counts in DEAD only, and DONE follows, so a repeated event does not decide the battle again.
    if (eventType != ANIMATOR_EVENT_TYPE::END_OF_DEAD || m_DetailState != DETAIL_STATE::DEAD) return;
    GS_ActionPhase::Instance()->f_Public_WinLose_CheckWinLoseWhenTraderDead_AfterDeadAnimation();
    m_Animator->setEnabled(false);
    m_DetailState = DETAIL_STATE::DONE;
}

}  // namespace duskwend

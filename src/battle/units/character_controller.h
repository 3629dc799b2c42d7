#pragma once

// The troop.
//
// A troop is a state machine moved by four kinds of event: units entering and leaving its zones, the marked moments of
// its animations, the end of its rest after an attack, and orders or hits from outside. f_Behaviour_Main turns an event
// into a behaviour, which troop kinds override, and f_Protected_Common_ChangeGeneralState makes every state change.
//
// The same code runs in three places. In a battle on one device the troop is neither server nor client, and does
// everything. In an online battle the room simulates it and shows nothing, while each client holds a mirror that takes
// state, health and destination from the room, walks with its own agent, and runs no behaviour.
//
// A target is held by its child "dummy_alive". A unit destroys that child when it dies, and so stops being anybody's
// target without a message.
//
// The bodies are in character_<topic>.cpp, following the headings below.

#include <string>

#include "battle/units/char_go_supporter.h"
#include "battle/units/character_properties.h"
#include "battle/units/speed_supporter.h"
#include "battle/units/switch_target_logic_supporter.h"
#include "data/card_properties_info.h"
#include "platform/net/behaviour.h"

namespace platform {
class Animator;
class Camera;
class NavAgent;
}  // namespace platform

namespace duskwend {

class cAPHPSupporter;
class cAPSkinSupporter;
class cRecordManager;
class cTraderController;

class cCharacterController : public platform::net::Behaviour {
public:
    /// The values of the animator's parameter "switch"; they also choose the troop's sounds.
    enum class GENERAL_ANIMATION_CODE {
        SPAWN,
        IDLE,
        ATTACK_IDLE,
        RUN,
        PROTECT,
        DEAD,
        ATTACK_1,
        ATTACK_2,
        CAST_SKILL_1,
        CAST_SKILL_2,
    };

    enum class BEHAVIOUR_STATE {
        NONE,
        AFTER_SPAWN,
        COLLIDE_TRADER_PROTECT_ZONE,
        ENEMY_IN_ATTACK_ZONE,
        ENEMY_IN_SEE_ZONE,
        ENEMY_DEAD_WHEN_MOVING_TO,
        ALLY_IN_ATTACK_ZONE,
        ALLY_IN_SEE_ZONE,
        ALLY_EXIT_OUT_OF_ATTACK_ZONE,
        ATTACK,
        END_OF_ATTACK,
        END_OF_DELAY_ATTACK,
        AFTER_CAST_SKILL,
        BREAK_INVISIBLE,
        BREAK_INVISIBLE_AND_TARGET_TRADER,
    };

    MOVE_ZONE m_MoveZone = MOVE_ZONE::GROUND;
    ATTACK_ZONE m_AttackZone = ATTACK_ZONE::GROUND;
    ATTACK_TYPE m_AttackType = ATTACK_TYPE::MELEE;

    bool _isDead() const { return m_IsDead; }
    bool _isInvisible() const { return m_IsInvisible; }
    bool _isLostHP() const { return m_CharacterProperties->_isLostHP(); }
    bool _hasEnemy() const { return static_cast<bool>(m_EnemyTransform); }
    bool _isTraderAttacking() const { return f_Private_IsTargetLogic(TARGET_LOGIC_TYPE::ATTACKING_TRADER); }
    /// Absent without a living target.
    NodeRef _enemy() const { return _hasEnemy() ? m_EnemyGO : NodeRef(); }
    CHARACTER_GENERAL_STATE _generalState() const { return m_GeneralState; }
    JOB_TYPE _characterJobType() const { return m_CharacterSettings.m_CharacterJobType; }
    const CHARACTER_SETTINGS& _characterSettings() const { return m_CharacterSettings; }
    CARD_ID _cardID() const { return m_CardID; }
    CARD_LEVEL_DATA _cardLevelData() const { return m_CardLevelData; }
    short _charIndex() const { return m_CharIndex; }
    const cCharacterProperties& _properties() const { return *m_CharacterProperties; }
    float _moveSpeedMultiple() const { return m_MoveSpeedSupporter._speedMultiple(); }
    float _attackSpeedMultiple() const { return m_AttackSpeedSupporter._speedMultiple(); }

    // Set-up. The spawner gives the settings at once; at its start the troop reports to the battle screen, which
    // answers with the recorder, the play mode and OnInit.

    void configure(Fields& fields) override;
    void start() override;
    void update() override;
    void f_Public_Set_CharacterSettings(const CHARACTER_SETTINGS& settings);
    /// In the room: the troop as it is now is what its mirrors hear next, without waiting for the next interval.
    void f_Public_Sync_Now();
    void f_Public_Set_RecordManager(cRecordManager* recordManager) { m_RecordManager = recordManager; }
    void f_Public_Set_PlayingMode(PLAY_IN_MODE playingMode);
    virtual void OnInit(short charIndex, Handle<cTraderController> traderCtrl);

    // Behaviour

    virtual void f_Behaviour_Main(BEHAVIOUR_STATE behaviourState, NodeRef entityGO = {});
    virtual void f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE eventType);
    virtual short f_Public_Virtual_GetState() const { return static_cast<short>(m_GeneralState); }

    // Zones. `triggerGO` is the other volume.

    virtual void f_Public_TriggerEnterSeeZone(Node& triggerGO);
    virtual void f_Public_TriggerExitSeeZone(Node& triggerGO);
    virtual void f_Public_TriggerEnterAttackZone(Node& triggerGO);
    virtual void f_Public_TriggerExitOutOfAttackZone(Node& triggerGO);
    virtual void f_Public_TriggerEnterMainZone(Node& triggerGO);
    virtual void f_Public_TriggerExitMainZone(Node& triggerGO);

    // Targeting

    virtual bool f_Public_Virtual_HasFavorTarget() const { return false; }
    virtual bool f_Public_Virtual_IsFavorTarget(NodeRef /*entityGO*/) const { return false; }
    /// Pok n Pom's rally.
    void f_Public_Common_SwitchTarget(NodeRef entityGO);
    /// The protect order: a busy protector turns on whoever is at the trader.
    void f_Public_Common_ProtectTrader();
    /// The attack order: a hiding attacker breaks cover and goes for the trader.
    void f_Public_Common_TargetTraderFromInvisible();

    // Movement

    void f_Public_Common_MoveSpeedArea(bool isInArea, float multipleSpeed, NodeRef sourceSpeedGO);
    void f_Public_Common_AttackSpeedArea(bool isInArea, float multipleSpeed, NodeRef sourceSpeedGO);

    // Combat

    /// `damageOwnerGO` is the troop that struck; absent for a spell.
    void f_Public_Common_TakeDamage(const DAMAGE_INFO& damageInfo, NodeRef damageOwnerGO);
    void f_Public_Common_Heal(int hp);
    void f_Public_Common_Kill();
    void f_Public_Effect_Miss();
    void f_Public_Effect_Critical();
    void f_Public_Effect_Heal();

    // Sync

    void fixedUpdate() override;
    bool writeState(platform::net::Writer& writer, bool isInitial) override;
    void readState(platform::net::Reader& reader, bool isInitial) override;
    static const platform::net::CallTable& callTable();
    const platform::net::CallTable* calls() const override { return &callTable(); }
    /// Takes a mirror off the battle screen's lists.
    void f_Public_ServerRequest_DestroyCharacter();

protected:
    // Set-up

    bool f_Protected_IsLocalBattle() const { return m_PlayingMode != PLAY_IN_MODE::BATTLE_ON_GAME_SERVER; }
    /// False for a client's mirror.
    bool f_Protected_IsSimulated() const { return f_Protected_IsLocalBattle() || !isClient(); }
    bool f_Protected_IsAttacker() const { return _characterJobType() == JOB_TYPE::ATTACKER; }
    TAG_INDEX f_Protected_BulletTag() const {
        return f_Protected_IsAttacker() ? TAG_INDEX::ATTACKER_BULLET : TAG_INDEX::PROTECTOR_BULLET;
    }
    /// One of the card's own numbers, or `testingValue` while the templates' numbers are being tested.
    float f_Protected_CardValue(std::string_view key, float testingValue) const;
    int f_Protected_CardValue(std::string_view key, int testingValue) const;
    /// The same for a number given per level, with `offset` added to the card's entry.
    int f_Protected_CardValueAtLevel(std::string_view key, int offset, int testingValue) const;

    // State

    void f_Protected_Common_ChangeGeneralState(CHARACTER_GENERAL_STATE generalState);
    virtual void f_Protected_Virtual_Common_ChangeState(short state);
    /// Called after every change of the general state.
    virtual void f_Protected_Virtual_Common_ChangeUnknownState() {}
    /// Finds a new target, or else stands down.
    virtual void f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
    /// An attacker idles; a protector escorts the trader or returns to it.
    void f_Protected_Common_StandDown();
    /// Idling, escorting or on the way to the trader.
    bool f_Protected_Common_IsUnengaged() const;
    /// Not spawning, striking, casting or dead.
    bool f_Protected_Common_IsBetweenActions() const;

    // Behaviour

    virtual void f_Behaviour_AfterSpawn_Step2();
    virtual void f_Behaviour_EnemyInSeeZone(NodeRef entityGO);
    virtual void f_Behaviour_EnemyInAttackZone(NodeRef entityGO);
    virtual void f_Behaviour_EnemyDeadWhenMovingTo();
    virtual void f_Behaviour_AllyInAttackZone(NodeRef /*entityGO*/) {}
    virtual void f_Behaviour_AllyExitOutOfAttackZone(NodeRef /*entityGO*/) {}
    virtual void f_Behaviour_EndOfAttack();
    virtual void f_Behaviour_AfterDelayAttack();
    virtual void f_Behaviour_AfterCastSkill();
    virtual void f_Behaviour_Visible();
    virtual void f_Behaviour_BreakInvisibleAndTargetTrader();
    virtual void f_Protected_Virtual_Skill_MainProcess();
    virtual bool f_Protected_Virtual_Skill_CanCastSkill() { return false; }
    virtual void f_Protected_Virtual_Skill_ChangeToCastSkillState();
    /// The moment at which a cast takes effect.
    virtual void f_Protected_Virtual_Skill_ProcessSkillEvent() {}

    // Zones

    /// The unit behind a volume, if it is of that side and this troop can reach it; otherwise absent.
    NodeRef f_Protected_Zone_NoticeUnit(const Node& triggerGO, JOB_TYPE side) const;

    // Targeting

    /// Makes a living unit the target. A dead or absent one leaves the troop without any.
    bool f_Protected_EnemyGO_CheckAndSet_AliveGO(NodeRef entityGO);
    /// Attacks a unit in reach or walks to one in sight; false, changing nothing, for any other.
    virtual bool f_Protected_EnemyGO_CheckAndSet_ProcessAttack(NodeRef entityGO);
    /// Each drops the target, takes the best unit in reach or else in sight, and returns it.
    virtual NodeRef f_Protected_EnemyGO_FindNewCheckAndSet_ProcessAttack();
    virtual NodeRef f_Protected_EnemyGO_FindNewCheckAndSet_ProcessCastSkill(bool isExceptTrader);
    virtual NodeRef f_Protected_EnemyGO_FindNewCheckAndSet_AttackingTrader_ProcessAttack();
    void f_Protected_EnemyGO_Clear();
    /// Strictly nearer than the current target, which must exist.
    bool f_Protected_EnemyGO_IsNearerThanTarget(NodeRef entityGO) const;

    // Movement

    virtual void f_Protected_Virtual_Common_MoveProcess();
    virtual void f_Protected_Virtual_Common_RecalculateSpeed(CHARACTER_GENERAL_STATE state);
    virtual void f_Protected_Virtual_Common_CalculateDirectionAndSpeedWhenMovingAlongTrader();
    void f_Protected_Common_EnableNavMeshAgent(bool isEnable);
    void f_Protected_Common_LookAtEnemy();

    // Cover

    void f_Protected_Invisible_LeaveCover() { f_Private_Invisible_ViewMainProcess(false); }

    // Combat

    /// The moment at which an attack lands.
    virtual void f_Behaviour_Attack();
    DAMAGE_INFO f_Protected_Common_GetDamageInfo() const;
    /// What follows a melee hit: the rest of the swing, and its sound.
    void f_Protected_Common_FollowThrough();
    /// The end of the death animation.
    virtual void f_Protected_Virtual_Common_ProcessDead();

    // Sound

    void f_Protected_Common_PlaySound(GENERAL_ANIMATION_CODE generalAnimationCode);

    // Sync

    virtual void f_FixedUpdateOnClient();

    CHARACTER_GENERAL_STATE m_GeneralState = CHARACTER_GENERAL_STATE::NONE;
    PLAY_IN_MODE m_PlayingMode = PLAY_IN_MODE::BATTLE_ON_GAME_SERVER;
    CARD_PROPERTIES_INFO m_CardProperties;
    /// Taken once a frame.
    Vec3 m_CurrentPosition{0};
    bool m_IsProtectorInTraderProtectZone = false;

    /// The last target, and its "dummy_alive"; only the latter says whether there is still one.
    NodeRef m_EnemyGO;
    NodeRef m_EnemyTransform;
    cAPCharGOSupporter m_APCharGOSupporter{*this};

    Handle<platform::Animator> m_Animator;
    Handle<platform::NavAgent> m_NavMeshAgent;

private:
    // Set-up
    void f_Private_Init_FindParts();
    void f_Private_Init_NameAndTag();
    void f_Private_Init_Stats();
    void f_Private_Init_Looks();
    void f_Private_Init_Attacker();

    // State
    void f_Private_EnterState(CHARACTER_GENERAL_STATE state);
    void f_Private_PlayGeneralAnimation(GENERAL_ANIMATION_CODE code);
    void f_Callback_DelayAfterAttack() { f_Behaviour_Main(BEHAVIOUR_STATE::END_OF_DELAY_ATTACK); }

    // Behaviour
    void f_Behaviour_AfterSpawn_Step1();
    void f_Private_Behaviour_ProtectorCollideTraderProtectZone();
    void f_Private_AnimationEventOnMirror(ANIMATOR_EVENT_TYPE eventType);

    // Targeting
    bool f_Private_IsTargetLogic(TARGET_LOGIC_TYPE type) const {
        return m_APSwitchTargetLogicSupporter._targetLogicType() == type;
    }
    bool f_Private_EnemyGO_IsDrawnTo(NodeRef entityGO) const;
    void f_Private_EnemyGO_TakeOrFallBack(NodeRef entityGO);
    void f_Private_EnemyGO_KeepOrFindNew();
    NodeRef f_Private_EnemyGO_Closest(const UnitList& list, bool isFavored, bool exceptTrader) const;
    template <class Find, class Strike>
    NodeRef f_Private_EnemyGO_FindNew(Find find, Strike strike);

    // Movement
    void f_Callback_TraderChangeDirection();

    // Cover
    void f_Private_Invisible_CheckBush();
    void f_Private_Invisible_ViewMainProcess(bool isInvisible);
    void f_Private_Invisible_OnOffSkin(bool isInvisible);
    void f_Private_Invisible_ResetTrigger() { m_TriggerMainZone->setActive(true); }
    void f_Private_ShowHPBarUnlessHiding();

    // Combat
    bool f_Private_CheckMissing(const DAMAGE_INFO& damageInfo, NodeRef enemyGO) const;
    void f_Private_DamageCalculator(const DAMAGE_INFO& damageInfo);
    void f_Private_SetHP(int hp);
    void f_Private_Behaviour_TakeDamage(const DAMAGE_INFO& damageInfo, NodeRef damageOwnerGO);
    bool f_Private_TurnsOnAttacker(NodeRef damageOwnerGO) const;
    void f_Private_Die();
    void f_Private_ReleaseFieldCost();
    void f_Private_LeaveBattle();
    void f_Private_ProcessAfterPlayAnimDead();
    void f_Callback_DestroyCharacter();
    void f_Private_EffectMiss();
    void f_Private_EffectCritical();
    void f_Private_EffectHeal();
    Vec3 f_Private_HPBarPosition() const;

    // Sync
    void f_FixedUpdateOnServer();
    void f_UpdateOnClient();
    SYNC_VARS f_Private_Sync_Snapshot() const;
    void f_Private_Sync_Begin();
    void f_ClientOnly_SyncVarsChange(const SYNC_VARS& syncVars);
    void f_Private_Sync_ApplyHP(int hp);
    void f_Private_Sync_ApplyState(const SYNC_VARS& syncVars);
    void f_Private_Sync_ApplyMovement(const SYNC_VARS& syncVars);
    void Rpc_Effect_Miss() { f_Private_EffectMiss(); }
    void Rpc_Effect_Critical() { f_Private_EffectCritical(); }
    void Rpc_Effect_Heal() { f_Private_EffectHeal(); }
    void Rpc_MoveSpeedArea(bool isInArea, float multipleSpeed, std::string sourceSpeedGOName);
    void Rpc_AttackSpeedArea(bool isInArea, float multipleSpeed, std::string sourceSpeedGOName);

    CARD_ID m_CardID;
    /// Named as the source of this troop's hits.
    CARD_LEVEL_DATA m_CardLevelData;
    CHARACTER_SETTINGS m_CharacterSettings;
    short m_CharIndex = 0;
    bool m_IsDead = false;
    bool m_IsInvisible = false;
    /// The attacking player goes on seeing its own troops while they hide.
    bool m_CanSeeInvisible = false;
    std::string m_SoundFileName;

    cSpeedSupporter m_MoveSpeedSupporter;
    cSpeedSupporter m_AttackSpeedSupporter;
    cAPSwitchTargetLogicSupporter m_APSwitchTargetLogicSupporter;
    /// The agent's own settings, which standing still overrides.
    int m_NavMeshAgentPriority = 50;
    float m_NavMeshAgentAcceleration = 10;

    SYNC_VARS m_SyncVars;
    float m_SyncTimeStep = 0;
    float m_SyncNetworkInterval = 0;

    NodeRef m_TriggerSeeZone;
    NodeRef m_TriggerAttackZone;
    NodeRef m_TriggerOutOfAttackZone;
    NodeRef m_TriggerMainZone;
    Handle<cCharacterProperties> m_CharacterProperties;
    Handle<cAPSkinSupporter> m_APSkinSupporter;
    Handle<cAPHPSupporter> m_APHPSupporter;
    Handle<platform::Camera> m_MainCamera;
    Handle<cTraderController> m_TraderController;
    /// Belongs to the battle screen, which lasts as long as the troop's scene.
    cRecordManager* m_RecordManager = nullptr;
};

}  // namespace duskwend

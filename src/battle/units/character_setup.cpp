/*
 * Brings a troop into the battle and drives it every frame. OnInit finds the parts, takes the card
 * from the node's name, ties the troop to the trader, and then sets up stats, looks, record, cover
 * and sync. It reads the playing mode and the character settings, so both must be in place before
 * it. Afterwards update runs movement and skills where the battle is decided and the HP bar's step
 * where it is shown; a local battle does both.
 */
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "battle/units/hp_supporter.h"
#include "battle/units/skin_supporter.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "shell/convertor.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

constexpr std::size_t k_ShortNameLength = 4;

/// The first lessons freeze the game's time, but the troops are to be seen moving.
bool f_IsEarlyTutorial(PLAY_IN_MODE playingMode) {
    return playingMode == PLAY_IN_MODE::TUTORIAL && cTutorialController::Instance()->_currentTutorialStep() <=
                                                        TUTORIAL_STEPS::STEP38_MAINMENU_FINISH_INTRODUCE_3_FIRST_BATTLE;
}

}  // namespace

void cCharacterController::configure(Fields& fields) {
    fields.read("m_MoveZone", m_MoveZone, {"GROUND", "AIR", "UNDER_GROUND", "WATER"});
    fields.read("m_AttackZone", m_AttackZone, {"GROUND", "GROUND_AND_AIR"});
    fields.read("m_AttackType", m_AttackType, {"MELEE", "RANGE"});
}

void cCharacterController::start() {
    GS_ActionPhase::Instance()->f_Public_GameObject_CharacterSpawned(node(), _characterJobType());
}

void cCharacterController::update() {
    // Taken before the steps below, because the escort's offset, the HP bar and the sync snapshot
    // work from this copy and not from the node.
    m_CurrentPosition = node().position();
    if (f_Protected_IsLocalBattle() || isServer()) {
        f_Protected_Virtual_Common_MoveProcess();
        f_Protected_Virtual_Skill_MainProcess();
    }
    if (f_Protected_IsLocalBattle() || isClient()) f_UpdateOnClient();
}

void cCharacterController::f_Public_Set_PlayingMode(PLAY_IN_MODE playingMode) {
    m_PlayingMode = playingMode;
    if (f_Protected_IsLocalBattle()) identity()->setEnabled(false);
}

void cCharacterController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    m_CharIndex = charIndex;
    f_Private_Init_FindParts();
    m_Animator->setUnscaled(f_IsEarlyTutorial(m_PlayingMode));

    // The id is cut from the node's name, so this must come before f_Private_Init_NameAndTag
    // renames the node. Afterwards a troop with index 7 is called "Attacker7", and "Atta" would be
    // taken for the id.
    m_CardID = CARD_ID(std::string_view(node().name()).substr(0, k_ShortNameLength));
    m_CardProperties = f_Battle_Card(m_CardID);
    f_Private_Init_NameAndTag();

    // Read here without waiting for the first update, since the record, the attacker's turn, the
    // bush rays and the first snapshot below need it.
    m_CurrentPosition = node().position();
    m_TraderController = traderCtrl;
    m_TraderController->f_Public_SetCallbackProtector(*this, [this] { f_Callback_TraderChangeDirection(); });
    // Set directly and not through f_Protected_Common_ChangeGeneralState, so neither the hook for
    // unknown states nor the speed calculation runs yet.
    m_GeneralState = CHARACTER_GENERAL_STATE::SPAWN;

    // The stats come before the looks, because the HP bar starts at _percentHP(), and before the
    // sync, because the snapshot holds the current HP.
    if (!f_IsTestingCharacterData()) f_Private_Init_Stats();
    f_Private_Init_Looks();
    // Whoever summoned a troop will do so again when the record is played.
    if (isClient() && !m_CharacterSettings.m_IsSummonCharacter) {
        m_RecordManager->f_Public_Cmd_Spawn(m_CardLevelData, m_CurrentPosition, Vec3(0), _characterJobType());
    }
    if (f_Protected_IsAttacker()) f_Private_Init_Attacker();
    // The snapshot includes the facing, so it is taken after an attacker has turned to the trader.
    f_Private_Sync_Begin();
    // An attacker that starts in a bush makes no spawn sound for a player who cannot see it, as
    // the sound would give it away.
    if (!m_IsInvisible || m_CanSeeInvisible) f_Protected_Common_PlaySound(GENERAL_ANIMATION_CODE::SPAWN);
}

void cCharacterController::f_Private_Init_FindParts() {
    m_Animator = node().find("model")->get<platform::Animator>();
    m_NavMeshAgent = node().get<platform::NavAgent>();
    // These two are the base to which f_Protected_Common_EnableNavMeshAgent returns when the troop
    // walks again, so they must be read before its first call.
    m_NavMeshAgentPriority = m_NavMeshAgent->priority();
    m_NavMeshAgentAcceleration = m_NavMeshAgent->acceleration();
    m_CharacterProperties = node().get<cCharacterProperties>();
    m_APSkinSupporter = node().get<cAPSkinSupporter>();
    m_APHPSupporter = node().get<cAPHPSupporter>();
    m_TriggerSeeZone = node().find("triggers/trigger_see_zone");
    m_TriggerAttackZone = node().find("triggers/trigger_attack_zone");
    m_TriggerOutOfAttackZone = node().find("triggers/trigger_out_of_attack_zone");
    m_TriggerMainZone = node().find(k_MainZonePath);
    if (!isServer()) m_MainCamera = world().find("camera")->get<platform::Camera>();
}

void cCharacterController::f_Private_Init_NameAndTag() {
    const bool isAttacker = f_Protected_IsAttacker();
    node().setName(fmt::format("{}{}", isAttacker ? "Attacker" : "Protector", m_CharIndex));

    const std::string tag =
        cConvertor::f_Convert_Tag_To_String(isAttacker ? TAG_INDEX::ATTACKER : TAG_INDEX::PROTECTOR);
    node().setTag(tag);
    for (const NodeRef& zone : {m_TriggerSeeZone, m_TriggerAttackZone, m_TriggerOutOfAttackZone, m_TriggerMainZone}) {
        zone->setTag(tag);
    }
}

void cCharacterController::f_Private_Init_Stats() {
    // A reference, so that a level looked up below is written back into the settings, where
    // f_Protected_CardValueAtLevel uses it as an index. The value -1 means that no level was
    // given.
    int& level = m_CharacterSettings.m_CharacterLevel;
    if (level == -1 && isServer()) {
        log::warning("Da Fix o f_Public_ClientRequest_SpawnCard dong 301. Kiem tra lai khi thay dong thong bao nay!");
    } else if (level == -1) {
        level = f_Battle_Deck().f_Public_GetCardQuantityData(m_CardID).m_Level;
    }
    m_CharacterProperties->f_Public_SetCharacterData(m_CardProperties, level);
    // A positive HP in the settings replaces the full one just set, while zero or less keeps it.
    // With a total of 200 and a given 50 the troop starts at 50, and its bar at 0.25.
    if (m_CharacterSettings.m_CharacterCurrentHP > 0) {
        m_CharacterProperties->f_Public_SetCurrentHP(m_CharacterSettings.m_CharacterCurrentHP);
    }
    m_CardLevelData = {m_CardID, level};
}

void cCharacterController::f_Private_Init_Looks() {
    m_APSkinSupporter->OnInit(_characterJobType(), isServer());
    if (!f_IsShownRed(_characterJobType())) m_APSkinSupporter->f_Public_ChangeToNormalMaterial();

    m_APHPSupporter->OnInit(m_MainCamera, isServer());
    m_APHPSupporter->f_Public_LoadingPrefab(_characterJobType(), m_NavMeshAgent->height());
    m_APHPSupporter->f_Public_SetSliderValue(m_CharacterProperties->_percentHP());
}

void cCharacterController::f_Private_Init_Attacker() {
    const Vec3 trader = m_TraderController->node().position();
    node().lookAt({trader.x, m_CurrentPosition.y, trader.z});
    // Must be known before the bush check, because the skin switch reads it to choose between
    // another material and no drawing at all.
    m_CanSeeInvisible = f_Battle_IsPlayerAttacker();

    // A summoned attacker skips the bush check, so it neither hides on arrival nor counts as
    // invisible.
    if (m_CharacterSettings.m_IsSummonCharacter) return;
    f_Private_Invisible_CheckBush();
    if (m_IsInvisible) GS_ActionPhase::Instance()->m_APCountingSupporter.f_Public_Invisible();
}

float cCharacterController::f_Protected_CardValue(std::string_view key, float testingValue) const {
    return f_IsTestingCharacterData() ? testingValue : m_CardProperties.m_Node[key].asFloat();
}

int cCharacterController::f_Protected_CardValue(std::string_view key, int testingValue) const {
    return f_IsTestingCharacterData() ? testingValue : m_CardProperties.m_Node[key].asInt();
}

// The key holds a list with one number per level, to which the offset is added: at level 2 the
// list 10, 20, 30 with an offset of 5 gives 35. The testing value is returned as it is, without
// the offset.
int cCharacterController::f_Protected_CardValueAtLevel(std::string_view key, int offset, int testingValue) const {
    if (f_IsTestingCharacterData()) return testingValue;
    return m_CardProperties.m_Node[key][m_CharacterSettings.m_CharacterLevel].asInt() + offset;
}

}  // namespace duskwend

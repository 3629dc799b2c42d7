/*
 * Keeps a spell's side and card in step between the room and its clients, and gives the concrete
 * spells their tools for finding troops, striking and reading card numbers. The creator's
 * f_Public_Cast tags the node and goes on to f_Public_SetArgs, while a client gets the same two
 * fields through readState. After that start looks up the card and hands over to OnInit, where the
 * concrete spell sets its timers. m_IsDone turns false in start and true again when the work is
 * over.
 */
#include "battle/units/spells/spell_base.h"

#include "battle/net/struct_serializer.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "battle/units/skin_supporter.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "shell/convertor.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

// Each synced field has its own bit, and the mask of an update tells which fields follow: 1 for
// the tag, 2 for the card, 3 for both. Another field would need the next free bit, 4.
constexpr std::uint32_t k_TagIndexBit = 1;
constexpr std::uint32_t k_CardBit = 2;
/// The length of the clip.
constexpr float k_FadeSeconds = 0.45f;

cCharacterController* f_TroopOf(const Node& volume, JOB_TYPE side) {
    return f_Unit_TroopSide(volume) == side ? f_Unit_Troop(f_Unit_OfMainZone(volume)) : nullptr;
}

}  // namespace

void cSpellBase::f_Public_Cast(JOB_TYPE jobType, CARD_LEVEL_DATA cardLevelData) {
    const TAG_INDEX tag = jobType == JOB_TYPE::ATTACKER ? TAG_INDEX::ATTACKER_SPELL : TAG_INDEX::PROTECTOR_SPELL;
    // The tag must be on the node before f_Public_SetArgs, which reads the side back from it.
    node().setTag(cConvertor::f_Convert_Tag_To_String(tag));
    f_Public_SetArgs(cardLevelData);
}

void cSpellBase::f_Public_SetArgs(CARD_LEVEL_DATA cardLevelData) {
    setSynced(m_CardLevelData, cardLevelData, k_CardBit);
    setSynced(m_TagIndex, cConvertor::f_Convert_TagString_To_TagIndex(node().tag()), k_TagIndexBit);
    f_Private_ShowSide();
}

JOB_TYPE cSpellBase::_jobType() const {
    // Every tag but ATTACKER_SPELL counts as the protector's, so the answer means something only
    // once the tag has been set or received.
    return m_TagIndex == TAG_INDEX::ATTACKER_SPELL ? JOB_TYPE::ATTACKER : JOB_TYPE::PROTECTOR;
}

bool cSpellBase::writeState(platform::net::Writer& writer, bool isInitial) {
    // The first state always carries both fields and so goes without a mask. A later one starts
    // with the mask: if only the card changed, 2 is written and then the card. readState must take
    // the fields in this same order.
    const std::uint32_t bits = isInitial ? k_TagIndexBit | k_CardBit : dirtyBits();
    if (!isInitial) writer.writePacked(bits);
    if (bits & k_TagIndexBit) writer.writePacked(static_cast<int>(m_TagIndex));
    if (bits & k_CardBit) cNetworkStructSerializer::f_Write_CARD_LEVEL_DATA(writer, m_CardLevelData);
    return bits != 0;
}

void cSpellBase::readState(platform::net::Reader& reader, bool isInitial) {
    const std::uint32_t bits = isInitial ? k_TagIndexBit | k_CardBit : reader.readPacked();
    if (bits & k_TagIndexBit) m_TagIndex = static_cast<TAG_INDEX>(reader.readPackedInt());
    if (!(bits & k_CardBit)) return;
    const CARD_LEVEL_DATA card = cNetworkStructSerializer::f_Read_CARD_LEVEL_DATA(reader);
    const CARD_PROPERTIES_INFO& info = f_Battle_Card(card.m_CardID);
    const bool isThisSpell = !info.m_Node.isNull() && node().name().starts_with(card.m_CardID._name());
    // The level is bounded because f_Private_CardValue later uses it as an index. The throw comes
    // before m_CardLevelData is assigned, so a refused card leaves the old one in place.
    if (!isThisSpell || card.m_Level < 0 || card.m_Level > info.m_MaxLevel) {
        throw platform::net::BadMessage("it is not this spell's card");
    }
    m_CardLevelData = card;
}

// Start and end

void cSpellBase::start() {
    const CARD_ID cardID = m_CardLevelData.m_CardID;
    m_CardProperties = f_Battle_Card(cardID);
    if (m_CardProperties.m_Node.isNull()) {
        log::error("the spell \"{}\" has no catalogue record", cardID._name());
        return f_Protected_End();
    }

    // Set before OnInit, because a spell can already end itself in there, through
    // f_Protected_Repeat, and must then stay done.
    m_IsDone = false;
    if (isClient()) {
        node().setTag(cConvertor::f_Convert_Tag_To_String(m_TagIndex));
        f_Private_ShowSide();
        GS_ActionPhase::Instance()->f_Public_GetRecordController()->f_Public_Cmd_Spawn(
            m_CardLevelData, node().position(), Vec3(0), _jobType());
    }
    OnInit();
}

void cSpellBase::f_Private_ShowSide() const {
    const std::string material = f_IsShownRed(_jobType()) ? "red" : "blue";
    for (const auto& renderer : node().getAllBelow<platform::Renderer>()) renderer->setMaterial(material);
}

void cSpellBase::f_Protected_Repeat(std::string name, float period, std::function<void()> pulse) {
    if (period > 0) return every(std::move(name), 0, period, std::move(pulse));
    log::error("the spell \"{}\" repeats every {} seconds", m_CardLevelData.m_CardID._name(), period);
    f_Protected_End();
}

void cSpellBase::f_Protected_FadeBefore(float seconds) {
    // With k_FadeSeconds at 0.45, a spell that lasts 5 seconds begins to fade at 4.55.
    after("fade", seconds - k_FadeSeconds, [this] { node().get<platform::Animator>()->play("fade"); });
}

void cSpellBase::f_Protected_End() {
    m_IsDone = true;
    cancelAll();
    cResourceController::Instance()->f_Pool_Disable_Or_Destroy(node());
}

// Whom it works on

Handle<cCharacterController> cSpellBase::f_Protected_EnemyOf(const Node& volume) const {
    return f_TroopOf(volume, f_OtherSide(_jobType()));
}

Handle<cCharacterController> cSpellBase::f_Protected_AllyOf(const Node& volume) const {
    return f_TroopOf(volume, _jobType());
}

Handle<cTraderController> cSpellBase::f_Protected_TraderOf(const Node& volume, JOB_TYPE casterSide) const {
    const NodeRef unit = _jobType() == casterSide ? f_Unit_OfMainZone(volume) : NodeRef();
    return unit ? unit->tryGet<cTraderController>() : nullptr;
}

std::vector<Handle<cCharacterController>> cSpellBase::f_Protected_Troops() const {
    // A copy, so that a caller's loop stays valid if a blow or a heal changes m_CharCtrlList
    // meanwhile. A troop listed twice stays in it twice.
    auto troops = m_CharCtrlList;
    std::erase(troops, nullptr);
    return troops;
}

void cSpellBase::f_Protected_Strike(int damage) const {
    const DAMAGE_INFO damageInfo(damage, m_CardLevelData);
    for (const auto& troop : f_Protected_Troops()) troop->f_Public_Common_TakeDamage(damageInfo, {});
    if (m_TraderController) m_TraderController->f_Common_TakeDamage(damageInfo);
}

// The card's numbers

void cSpellBase::f_Protected_ReadCardValue(std::string_view key, int& value) const {
    if (!f_IsTestingCharacterData()) value = f_Private_CardValue(key).asInt();
}

void cSpellBase::f_Protected_ReadCardValue(std::string_view key, float& value) const {
    if (!f_IsTestingCharacterData()) value = f_Private_CardValue(key).asFloat();
}

const Json& cSpellBase::f_Private_CardValue(std::string_view key) const {
    const Json& value = m_CardProperties.m_Node[key];
    // At level 2 the array [100, 110, 120] gives 120, while a plain 100 serves for every level.
    return value.isArray() ? value[m_CardLevelData.m_Level] : value;
}

}  // namespace duskwend

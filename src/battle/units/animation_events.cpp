/*
 * Turns named animation actions into calls on the game objects that own the animation. The expose
 * methods register callbacks by action name; for the two event triggers, the JSON argument is
 * first converted to an ANIMATOR_EVENT_TYPE and then forwarded to a controller. One trigger looks
 * its troop up at start, the other searches for a receiver when an event needs one. The remaining
 * component acts on nodes and the animator directly.
 */
#include "battle/units/animation_events.h"

#include <array>

#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "shell/main.h"

namespace duskwend {
namespace {

// A name's position is its enum value, so the order must match ANIMATOR_EVENT_TYPE: "ATTACK" is
// found at index 5 and becomes the value 5.
constexpr std::array<std::string_view, 9> k_EventNames{
    "END_OF_SPAWN", "END_OF_ATTACK", "END_OF_CAST_SKILL",   "END_OF_DEAD",  "END_ANIM",
    "ATTACK",       "CAST_SKILL",    "END_OF_CHARGE_START", "CHARGE_ATTACK"};

// Accepts a number, which is cast as it stands, or a name, which must match an entry exactly; an
// unknown name throws.
ANIMATOR_EVENT_TYPE f_ReadEventType(const Json& argument) {
    if (argument.isInteger()) return static_cast<ANIMATOR_EVENT_TYPE>(argument.asInt());
    const auto found = std::ranges::find(k_EventNames, argument.asString());
    if (found == k_EventNames.end()) throw platform::Error("{} is no animation event", argument.dump());
    return static_cast<ANIMATOR_EVENT_TYPE>(found - k_EventNames.begin());
}

template <class T>
T* f_FindHereOrOnParent(const Node& node) {
    if (T* found = node.tryGet<T>()) return found;
    return node.parent() ? node.parent()->tryGet<T>() : nullptr;
}

}  // namespace

void cAnimationEventTrigger::start() {
    m_CharacterController = f_Unit_Troop(node().parent());
}

void cAnimationEventTrigger::expose(Actions& actions) {
    actions.add("f_Public_AnimationEvent",
                [this](const Json& type) { f_Public_AnimationEvent(f_ReadEventType(type)); });
}

void cAnimationEventTrigger::f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE eventType) {
    if (m_CharacterController) m_CharacterController->f_Public_AnimationEvent(eventType);
}

void cAnimatorEventTrigger::expose(Actions& actions) {
    actions.add("f_Public_AnimatorEvent", [this](const Json& type) { f_Public_AnimatorEvent(f_ReadEventType(type)); });
}

void cAnimatorEventTrigger::f_Public_AnimatorEvent(ANIMATOR_EVENT_TYPE eventType) {
    if (cMain::Instance()->f_Public_GetGameState() != GAME_STATE::ACTION_PHASE) return;
    // The search is repeated on later events for as long as neither receiver is found. It prefers
    // a character and looks for a trader only without one.
    if (!m_CharCtrl && !m_TraderCtrl) f_Private_FindReceiver();
    if (m_CharCtrl) m_CharCtrl->f_Public_AnimationEvent(eventType);
    if (m_TraderCtrl) m_TraderCtrl->f_Public_AnimationEvent(eventType);
}

void cAnimatorEventTrigger::f_Private_FindReceiver() {
    m_CharCtrl = f_FindHereOrOnParent<cCharacterController>(node());
    if (!m_CharCtrl) m_TraderCtrl = f_FindHereOrOnParent<cTraderController>(node());
}

void cAnimatorEventsCommon::expose(Actions& actions) {
    actions.add("f_Disable_Parent_GameObject", [this] { f_Disable_Parent_GameObject(); });
    actions.add("f_Destroy_Parent_GameObject", [this] { f_Destroy_Parent_GameObject(); });
    actions.add("f_Disable_GameObject", [this] { f_Disable_GameObject(); });
    actions.add("f_Destroy_GameObject", [this] { f_Destroy_GameObject(); });
    actions.add("f_Disable_Animator", [this] { f_Disable_Animator(); });
}

void cAnimatorEventsCommon::f_Disable_Animator() {
    node().get<platform::Animator>()->setEnabled(false);
}

}  // namespace duskwend

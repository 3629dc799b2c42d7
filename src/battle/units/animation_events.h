#pragma once

#include "battle/units/character_types.h"

namespace duskwend {

class cCharacterController;
class cTraderController;

/// On a troop's "model": passes the action "f_Public_AnimationEvent" of its clips on to the troop.
class cAnimationEventTrigger : public Component {
public:
    void start() override;
    void expose(Actions& actions) override;
    void f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE eventType);

private:
    Handle<cCharacterController> m_CharacterController;
};

/// Beside an animator: passes the action "f_Public_AnimatorEvent" of its states on to the troop or the trader that is
/// on the same node or its parent. It is silent outside a battle, so the same model can be shown in the menu.
class cAnimatorEventTrigger : public Component {
public:
    void expose(Actions& actions) override;
    void f_Public_AnimatorEvent(ANIMATOR_EVENT_TYPE eventType);

private:
    void f_Private_FindReceiver();

    Handle<cCharacterController> m_CharCtrl;
    Handle<cTraderController> m_TraderCtrl;
};

/// The actions with which an effect's animation ends the effect.
class cAnimatorEventsCommon : public Component {
public:
    void expose(Actions& actions) override;

    void f_Disable_Parent_GameObject() { node().parent()->setActive(false); }
    void f_Destroy_Parent_GameObject() { node().parent()->destroy(); }
    void f_Disable_GameObject() { node().setActive(false); }
    void f_Destroy_GameObject() { node().destroy(); }
    void f_Disable_Animator();
};

}  // namespace duskwend

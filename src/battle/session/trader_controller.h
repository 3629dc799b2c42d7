#pragma once

#include <vector>

#include "platform/net/behaviour.h"
#include "shell/battle_types.h"
#include "shell/delegates.h"
#include "shell/prelude.h"

namespace platform {
class Animator;
class Camera;
}  // namespace platform

namespace platform::ui {
class Slider;
class Text;
}  // namespace platform::ui

namespace duskwend {

class cTradePathManager;
enum class ANIMATOR_EVENT_TYPE;
struct DAMAGE_INFO;

/// The trader: walks the trade path from end to end, unless the attacker brings its HP to zero first.
///
/// Online, every peer walks its own trader along the same path at the same pace; only the HP, which the room owns,
/// and the two effects travel. A client therefore learns of the death from the HP alone.
class cTraderController : public platform::net::Behaviour {
public:
    enum class DETAIL_STATE { NONE, MOVE, DEAD, DONE };

    /// Units a second.
    float m_MoveSpeed = 0.5f;

    int _currentHP() const { return m_CurrentHP; }
    int _totalHP() const { return m_TotalHP; }
    float _percentHP() const { return static_cast<float>(m_CurrentHP) / static_cast<float>(m_TotalHP); }
    bool _isLostHP() const { return m_CurrentHP < m_TotalHP; }
    bool _hasArrived() const { return m_DetailState == DETAIL_STATE::DONE && m_CurrentHP > 0; }
    DETAIL_STATE _detailState() const { return m_DetailState; }
    /// Along the stretch of the path that it is on.
    Vec3 _moveDirection() const { return m_MoveDirection; }

    void f_Public_Common_SetPlayingMode(PLAY_IN_MODE playingMode) { m_PlayingMode = playingMode; }
    void OnInit(const cTradePathManager& tradePathManager);

    void f_Common_TakeDamage(const DAMAGE_INFO& damageInfo);
    void f_Public_Common_Heal(int hp);
    void f_Public_Effect_Heal();
    void f_Public_Effect_Critical();
    void f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE eventType);

    /// The way-point it is walking to, or has arrived at in the end.
    Vec3 f_Public_GetNextPointOfTradePath() const;
    /// Calls back at every turn of the path for as long as `owner` exists. An owner has one callback at most.
    void f_Public_SetCallbackProtector(Handle<Component> owner, DELEGATE_TRIGGER callback);
    void f_Public_UnsetCallbackProtector(Handle<Component> owner);

    void configure(Fields& fields) override;
    void start() override;
    void fixedUpdate() override;

    static const platform::net::CallTable& callTable();
    const platform::net::CallTable* calls() const override { return &callTable(); }
    bool writeState(platform::net::Writer& writer, bool isInitial) override;
    void readState(platform::net::Reader& reader, bool isInitial) override;
    float sendInterval() const override { return 0; }
    void f_ClientOnly_SyncVarsChangeHP(int currentHP);

private:
    struct TURN_CALLBACK {
        Handle<Component> m_Owner;
        DELEGATE_TRIGGER m_Callback;
    };

    // Walking
    void f_Private_CalculateFirstMove(int index);
    void f_Private_CalculateMove(int index);
    void f_Private_ReachWayPoint();
    void f_Private_TurnModel();
    void f_Private_FaceModel(Vec3 direction);
    void f_Private_ActiveNavMesh();

    // Health
    void f_Private_SetCurrentHP(int hp);
    void f_Private_PreprocessWhenDead();

    // Looks
    void f_Private_UI_CreateHPBar();
    void f_Private_UI_ShowHP();
    void f_Private_UI_RemoveHPBar();
    void f_Private_UI_MoveHPBar();
    void Rpc_Effect_Heal();
    void Rpc_Effect_Critical();

    int m_TotalHP = 1;
    int m_CurrentHP = 0;
    DETAIL_STATE m_DetailState = DETAIL_STATE::NONE;
    PLAY_IN_MODE m_PlayingMode = PLAY_IN_MODE::BATTLE_ON_GAME_SERVER;

    std::vector<Vec3> m_TradePathList;
    /// The way-point reached last.
    int m_Index = 0;
    Vec3 m_MoveToPostition{0};
    Vec3 m_MoveDirection{0, 0, 1};
    Vec3 m_CurrentPosition{0};
    std::vector<TURN_CALLBACK> m_DelegateTriggerList;

    NodeRef m_ModelTransform;
    Handle<platform::Animator> m_Animator;
    bool m_IsLerping = false;
    Vec3 m_LerpFromVector{0};
    Vec3 m_LerpToVector{0};
    float m_LerpStartTime = 0;

    NodeRef m_HPBarGO;
    NodeRef m_HPBGGO;
    Handle<platform::ui::Slider> m_HPSlider;
    Handle<platform::ui::Slider> m_RoadSlider;
    Handle<platform::ui::Text> m_HPBarHPValue;
    Handle<platform::Camera> m_MainCamera;
    Vec3 m_HPDeltaPosition{0};
};

}  // namespace duskwend

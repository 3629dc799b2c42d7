#pragma once

// A projectile flies by itself once its creator has placed it and called f_Public_Setting_PlayingMode, its kind's
// f_Public_Setting_Args and f_Public_Active. It has two volumes: the main one finds what it hits, and the splash one
// keeps a list of the enemies around it. In an online battle each client flies its own copy and shows its own hits;
// only the room's copy does harm, because mirrors ignore damage.

#include "battle/units/unit.h"
#include "data/card_properties_info.h"
#include "platform/net/behaviour.h"

namespace duskwend {

/// What ends a projectile's flight before its life time does.
enum class BULLET_TARGET_TYPE {
    DESTROY_WHEN_COLLIDE_OBJECTS,  ///< The first enemy, or the ground.
    DESTROY_WHEN_COLLIDE_WALL,     ///< The ground; it passes through units harmlessly.
    DESTROY_WHEN_END_OF_TIME,      ///< Nothing; it hurts every enemy on its way.
};

class cBaseBulletMovement : public platform::net::Behaviour {
public:
    void configure(Fields& fields) override;
    void update() override;
    void onStartClient() override;
    bool writeState(platform::net::Writer& writer, bool isInitial) override;
    void readState(platform::net::Reader& reader, bool isInitial) override;

    void f_Public_Setting_PlayingMode(PLAY_IN_MODE playingMode);
    void f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                               const CARD_PROPERTIES_INFO& ownerCardInfo);
    void f_Public_Active();
    const DAMAGE_INFO& f_Public_GetDamageInfo() const { return m_OwnerDamageInfo; }
    bool _isActive() const { return m_IsActive; }

    virtual void f_Public_TriggerEnterMainZone(Node& other);
    virtual void f_Public_TriggerExitMainZone(Node& /*other*/) {}
    virtual void f_Public_TriggerEnterAOEZone(Node& other);
    virtual void f_Public_TriggerExitAOEZone(Node& other);

protected:
    /// Once a frame while in flight.
    virtual void f_Protected_Moving() {}

    virtual void f_Protected_BulletHitCharacter(NodeRef unit);
    virtual void f_Protected_BulletHitTrader(NodeRef unit);
    virtual void f_Protected_BulletHitWall(NodeRef wall);
    virtual void f_Protected_BulletHitEffect(NodeRef hitGO);
    virtual void f_Protected_MakeDamageSingle(NodeRef unit);
    /// Full damage to everyone in the splash volume.
    virtual void f_Protected_MakeDamageAOE();

    /// Sizes the splash volume as the shooter's card says.
    void f_Protected_TakeSplashRadiusFromOwner();
    /// Ends the flight, if it is still going on.
    void f_Protected_Disable();

    float m_Speed = 6;
    NodeRef m_OwnerGO;
    Vec3 m_Direction{0};
    Vec3 m_CurrentPosition{0};
    /// Set by a kind that has found nothing to aim at: the flight ends as soon as it begins.
    bool m_IsAimless = false;

private:
    void f_Private_Prepare();
    /// The unit behind a volume, if it is one that this projectile hurts.
    NodeRef f_Private_EnemyOf(const Node& volume) const;
    void f_Private_HitUnit(NodeRef unit);
    Vec3 f_Private_CheckHitPosition(NodeRef hitGO) const;
    static Routine f_Protected_CoolDown_ActiveGameObject(NodeRef go);
    void f_Private_DelayToDestroy();
    void f_Private_DestroyBullet();

    BULLET_TARGET_TYPE m_Target_Type = BULLET_TARGET_TYPE::DESTROY_WHEN_COLLIDE_OBJECTS;
    float m_LifeTime = 3;
    std::vector<std::string> m_ExplosivePrefabArray;
    std::vector<std::string> m_ExplosiveSoundArray;

    TAG_INDEX m_TagIndex = TAG_INDEX::ATTACKER_BULLET;
    DAMAGE_INFO m_OwnerDamageInfo;
    bool m_IsActive = false;
    /// Who is inside the splash volume.
    UnitList m_EnemyList;
    NodeRef m_TraderGO;
};

}  // namespace duskwend

#pragma once

// A spell is a volume on the field that works on the units whose main zones it touches. Its creator places it, tags it
// ATTACKER_SPELL or PROTECTOR_SPELL and calls f_Public_SetArgs. In an online battle each client gets a copy that runs
// the same timers, so that it is seen to begin and end, but only the room's spell harms, heals or summons.

#include <functional>
#include <vector>

#include "battle/units/character_types.h"
#include "data/card_properties_info.h"
#include "platform/net/behaviour.h"

namespace duskwend {

class cCharacterController;
class cTraderController;

class cSpellBase : public platform::net::Behaviour {
public:
    virtual void f_Public_SetArgs(CARD_LEVEL_DATA cardLevelData);
    JOB_TYPE _jobType() const;

    void start() final;
    float sendInterval() const override { return 0; }
    bool writeState(platform::net::Writer& writer, bool isInitial) override;
    void readState(platform::net::Reader& reader, bool isInitial) override;

protected:
    virtual void OnInit();

    /// Whether this is the spell that counts, and it is still at work.
    bool f_Protected_IsWorking() const { return !m_IsDone && !isClient(); }
    /// The troop of that side behind a volume; absent for anything else.
    static Handle<cCharacterController> f_Protected_TroopOf(const Node& volume, JOB_TYPE side);
    Handle<cCharacterController> f_Protected_EnemyOf(const Node& volume) const;
    Handle<cCharacterController> f_Protected_AllyOf(const Node& volume) const;
    static Handle<cTraderController> f_Protected_TraderOf(const Node& volume);
    /// The listed troops that still exist, as a list of its own: working on a troop can change who is inside.
    std::vector<Handle<cCharacterController>> f_Protected_Troops() const;
    /// Deals the damage to every listed troop and to the trader.
    void f_Protected_Strike(int damage) const;

    /// One of the card's numbers, or `testingValue` while the templates' numbers are being tested.
    float f_Protected_CardValue(std::string_view key, float testingValue) const;
    int f_Protected_CardValue(std::string_view key, int testingValue) const;
    float f_Protected_CardValueAtLevel(std::string_view key, float testingValue) const;
    int f_Protected_CardValueAtLevel(std::string_view key, int testingValue) const;

    /// Calls `pulse` now and then every `period` seconds. A period that is not positive removes the spell.
    void f_Protected_Repeat(std::string name, float period, std::function<void()> pulse);
    /// Stops all timers and removes the spell.
    void f_Protected_End();

    std::vector<Handle<cCharacterController>> m_CharCtrlList;
    Handle<cTraderController> m_TraderController;
    /// Also true before the spell has started.
    bool m_IsDone = true;

private:
    void f_Private_ShowSide() const;

    TAG_INDEX m_TagIndex = TAG_INDEX::ATTACKER_BULLET;
    CARD_LEVEL_DATA m_CardLevelData;
    CARD_PROPERTIES_INFO m_CardProperties;
};

}  // namespace duskwend

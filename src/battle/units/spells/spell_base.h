#pragma once

// A spell is a volume on the field that works on the units whose main zones it touches. Its creator places it and
// calls f_Public_Cast. In an online battle each client gets a copy that runs the same timers, so that it is seen to
// begin and end, but only the room's spell harms, heals or summons.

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
    /// Tags the spell as that side's and gives it its card.
    void f_Public_Cast(JOB_TYPE jobType, CARD_LEVEL_DATA cardLevelData);
    /// The spell takes its side from its node's tag.
    virtual void f_Public_SetArgs(CARD_LEVEL_DATA cardLevelData);
    JOB_TYPE _jobType() const;

    void start() final;
    float sendInterval() const override { return 0; }
    bool writeState(platform::net::Writer& writer, bool isInitial) override;
    void readState(platform::net::Reader& reader, bool isInitial) override;

protected:
    /// The spell's own start: its numbers and its timers.
    virtual void OnInit() = 0;

    /// Whether this is the spell that counts, and it is still at work.
    bool f_Protected_IsWorking() const { return !m_IsDone && !isClient(); }
    /// The troop of the other side, or of the spell's own, behind a volume; absent for anything else.
    Handle<cCharacterController> f_Protected_EnemyOf(const Node& volume) const;
    Handle<cCharacterController> f_Protected_AllyOf(const Node& volume) const;
    /// The trader behind a volume, provided that this spell is of that side.
    Handle<cTraderController> f_Protected_TraderOf(const Node& volume, JOB_TYPE casterSide) const;
    /// The listed troops that still exist.
    std::vector<Handle<cCharacterController>> f_Protected_Troops() const;
    /// Deals the damage to every listed troop and to the trader.
    void f_Protected_Strike(int damage) const;

    /// Replaces a number of the template with the card's, at the spell's level if it has one for each. While the
    /// templates' numbers are being tested it leaves the number alone.
    void f_Protected_ReadCardValue(std::string_view key, int& value) const;
    void f_Protected_ReadCardValue(std::string_view key, float& value) const;

    /// Calls `pulse` now and then every `period` seconds. A period that is not positive removes the spell.
    void f_Protected_Repeat(std::string name, float period, std::function<void()> pulse);
    /// Lets the spell be seen to fade, so that nothing of it is left when it ends in so many seconds.
    void f_Protected_FadeBefore(float seconds);
    /// Stops all timers and removes the spell.
    void f_Protected_End();

    std::vector<Handle<cCharacterController>> m_CharCtrlList;
    Handle<cTraderController> m_TraderController;
    /// Also true before the spell has started.
    bool m_IsDone = true;

private:
    void f_Private_ShowSide() const;
    const Json& f_Private_CardValue(std::string_view key) const;

    TAG_INDEX m_TagIndex = TAG_INDEX::ATTACKER_BULLET;
    CARD_LEVEL_DATA m_CardLevelData;
    CARD_PROPERTIES_INFO m_CardProperties;
};

}  // namespace duskwend

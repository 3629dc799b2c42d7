#pragma once

#include <string>
#include <vector>

#include "shell/prelude.h"

namespace duskwend {

enum class SPEED_AFFECT_TYPE { DURATION, AREA };

/// The multipliers in force on one speed of one troop. The largest wins: a haste beats any slow, and of several slows
/// the mildest applies. Every addition returns the new entry's id, which counts from 1 and is never used again.
class cSpeedSupporter {
public:
    float _speedMultiple() const { return m_SpeedMultiple; }
    float _originalSpeed() const { return m_OriginalSpeed; }
    void set_originalSpeed(float speed) { m_OriginalSpeed = speed; }
    void f_Public_SetTransform(NodeRef ownerTransform) { m_OwnerTransform = ownerTransform; }

    int f_Public_AddSpeed_AOE(NodeRef sourceSlowGO, float multiple);
    /// Returns the id of the entry removed, or 0.
    int f_Public_RemoveSpeed_AOE(NodeRef go);
    /// Clients know the room's areas only by name.
    int f_Public_AddSpeed_AOE(const std::string& sourceSlowGOName, float multiple);
    void f_Public_RemoveSpeed_AOE(const std::string& sourceSlowGOName);

    int f_Public_AddSpeed_Duration(float totalTime, float multiple);
    void f_Public_RemoveSpeed_Duration(int id);
    /// Removes the timed entries whose time is up.
    void f_Public_RemoveSpeed_CleanSpeedDuration();
    void f_Public_RemoveSlowType(SPEED_AFFECT_TYPE slowType);

    bool f_Public_IsNewSlow() const { return m_SpeedDataList.size() == 1; }
    bool f_Public_IsStopped(int id) const;

private:
    struct SPEED_DATA {
        int m_ID = 0;
        SPEED_AFFECT_TYPE m_AffectType = SPEED_AFFECT_TYPE::AREA;
        NodeRef m_SpeedArea_GameObject{};
        std::string m_SpeedArea_GameObjectName{};
        float m_SpeedTime_StartTime = 0;
        float m_SpeedTime_TotalTime = 0;
        float m_SpeedMultiple = 1;
    };

    int f_Private_Add(SPEED_DATA entry);
    template <class Test>
    int f_Private_RemoveFirst(SPEED_AFFECT_TYPE type, Test matches);
    void f_Private_ReCalculate();

    float m_SpeedMultiple = 1;
    float m_OriginalSpeed = 1;
    std::vector<SPEED_DATA> m_SpeedDataList;
    int m_Count = 0;
    NodeRef m_OwnerTransform;
};

}  // namespace duskwend

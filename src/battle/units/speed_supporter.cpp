/*
 * Keeps a list of speed multipliers and a cached result that is worked out again after each change
 * to the list. Area entries last until their source is removed, by node or by name. Timed entries
 * record their start but do not end by themselves: they count until a cleaning call or an explicit
 * removal takes them out.
 */
#include "battle/units/speed_supporter.h"

#include <algorithm>

namespace duskwend {

int cSpeedSupporter::f_Private_Add(SPEED_DATA entry) {
    entry.m_ID = ++m_Count;
    m_SpeedDataList.push_back(std::move(entry));
    f_Private_ReCalculate();
    return m_Count;
}

template <class Test>
int cSpeedSupporter::f_Private_RemoveFirst(SPEED_AFFECT_TYPE type, Test matches) {
    const auto found = std::ranges::find_if(
        m_SpeedDataList, [&](const SPEED_DATA& entry) { return entry.m_AffectType == type && matches(entry); });
    if (found == m_SpeedDataList.end()) return 0;
    // The id is copied before the erase, which invalidates the iterator.
    const int id = found->m_ID;
    m_SpeedDataList.erase(found);
    f_Private_ReCalculate();
    return id;
}

void cSpeedSupporter::f_Private_ReCalculate() {
    const auto largest = std::ranges::max_element(m_SpeedDataList, {}, &SPEED_DATA::m_SpeedMultiple);
    // With 0.5 and 0.7 in the list the result is 0.7; adding 1.5 makes it 1.5, and removing that
    // returns it to 0.7. An empty list gives 1, the normal speed.
    m_SpeedMultiple = largest == m_SpeedDataList.end() ? 1 : largest->m_SpeedMultiple;
}

int cSpeedSupporter::f_Public_AddSpeed_AOE(NodeRef sourceSlowGO, float multiple) {
    return f_Private_Add({.m_SpeedArea_GameObject = sourceSlowGO, .m_SpeedMultiple = multiple});
}

int cSpeedSupporter::f_Public_RemoveSpeed_AOE(NodeRef go) {
    return f_Private_RemoveFirst(SPEED_AFFECT_TYPE::AREA, [&](const SPEED_DATA& entry) {
        // Entries added by name hold an empty node reference. The name test keeps them from
        // matching when the node passed in is empty too.
        return entry.m_SpeedArea_GameObjectName.empty() && entry.m_SpeedArea_GameObject == go;
    });
}

int cSpeedSupporter::f_Public_AddSpeed_AOE(const std::string& sourceSlowGOName, float multiple) {
    return f_Private_Add({.m_SpeedArea_GameObjectName = sourceSlowGOName, .m_SpeedMultiple = multiple});
}

void cSpeedSupporter::f_Public_RemoveSpeed_AOE(const std::string& sourceSlowGOName) {
    f_Private_RemoveFirst(SPEED_AFFECT_TYPE::AREA, [&](const SPEED_DATA& entry) {
        return entry.m_SpeedArea_GameObjectName == sourceSlowGOName;
    });
}

int cSpeedSupporter::f_Public_AddSpeed_Duration(float totalTime, float multiple) {
    return f_Private_Add({.m_AffectType = SPEED_AFFECT_TYPE::DURATION,
                          .m_SpeedTime_StartTime = world().clock().now(),
                          .m_SpeedTime_TotalTime = totalTime,
                          .m_SpeedMultiple = multiple});
}

void cSpeedSupporter::f_Public_RemoveSpeed_Duration(int id) {
    f_Private_RemoveFirst(SPEED_AFFECT_TYPE::DURATION, [&](const SPEED_DATA& entry) { return entry.m_ID == id; });
}

// An entry added at time 10 for 3 seconds is kept at 12.9 and removed at 13. Until this is called
// it still counts towards the multiplier.
void cSpeedSupporter::f_Public_RemoveSpeed_CleanSpeedDuration() {
    const float now = world().clock().now();
    std::erase_if(m_SpeedDataList, [&](const SPEED_DATA& entry) {
        return entry.m_AffectType == SPEED_AFFECT_TYPE::DURATION &&
               now - entry.m_SpeedTime_StartTime >= entry.m_SpeedTime_TotalTime;
    });
    f_Private_ReCalculate();
}

void cSpeedSupporter::f_Public_RemoveSlowType(SPEED_AFFECT_TYPE slowType) {
    std::erase_if(m_SpeedDataList, [&](const SPEED_DATA& entry) { return entry.m_AffectType == slowType; });
    f_Private_ReCalculate();
}

bool cSpeedSupporter::f_Public_IsStopped(int id) const {
    // Any id that is not in the list counts as stopped, including 0 and ids never given out. A
    // timed entry past its end still counts as running until it is cleaned away.
    return std::ranges::find(m_SpeedDataList, id, &SPEED_DATA::m_ID) == m_SpeedDataList.end();
}

}  // namespace duskwend

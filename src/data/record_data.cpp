/*
 * Holds a battle record with its winner and map, and converts it to and from its saved form.
 */
#include "data/record_data.h"

#include "data/saved_form.h"

namespace duskwend {

void cRecordData::f_Public_SetRecordData(JOB_TYPE winnerJobType, int mapID, std::string recordData) {
    if (recordData.empty()) return;
    m_HasRecord = true;
    m_StringData = std::move(recordData);
    m_WinnerJobType = winnerJobType;
    m_MapID = mapID;
}

std::string cRecordData::f_Public_GetSavingString() const {
    if (!m_HasRecord) return {};
    return cSavedObject()
        .f_Enum("winner", m_WinnerJobType)
        .f_Int("mapid", m_MapID)
        .f_String("data", m_StringData)
        ._text();
}

// Loading takes the same path as a new record, so empty data leaves the present one whole. A
// winner number out of range becomes enumerator 0.
void cRecordData::f_Public_SetSavedString(const Json& node) {
    f_Public_SetRecordData(f_SavedEnum(node["winner"], JOB_TYPE::ATTACKER), node["mapid"].asInt(),
                           node["data"].asString());
}

}  // namespace duskwend

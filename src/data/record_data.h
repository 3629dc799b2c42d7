#pragma once

#include <string>

#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace duskwend {

/// One recorded battle: the player's last, or the one that a bot plays back.
class cRecordData {
public:
    bool m_HasRecord = false;
    /// The battle record, as Base64 text.
    std::string m_StringData;
    JOB_TYPE m_WinnerJobType = JOB_TYPE::PROTECTOR;
    int m_MapID = 0;

    /// An empty record changes nothing.
    void f_Public_SetRecordData(JOB_TYPE winnerJobType, int mapID, std::string recordData);

    /// Empty without a record.
    std::string f_Public_GetSavingString() const;
    void f_Public_SetSavedString(const Json& node);
};

}  // namespace duskwend

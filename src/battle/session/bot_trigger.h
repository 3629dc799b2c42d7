#pragma once

#include "shell/prelude.h"

namespace duskwend {

class cRecordManager;

/// Holds one recorded command at a spot of the trade path, and releases it when the trader gets there.
class cBotTrigger : public Component {
public:
    /// The manager belongs to the battle screen, which lives as long as the scene.
    void f_Public_SetArguments(cRecordManager* recordController, int cachedIndex);

    void onTriggerEnter(Node& other) override;

private:
    cRecordManager* m_RecordController = nullptr;
    int m_CachedIndex = 0;
};

}  // namespace duskwend

#pragma once

#include <string>

#include "shell/prelude.h"
#include "shell/time_handler.h"
#include "shell/time_manager.h"

namespace duskwend {

/// Counts down to the next free egg. That is due a fixed number of minutes after the last one; but after the day's
/// last egg, or when the wait would cross midnight, it is due as the next day begins.
class cFreeEggManager {
public:
    /// The free egg is ready while this is not running.
    cTimeHandler m_TimeHandler;

    explicit cFreeEggManager(const cTimeManager& timeManager) : m_TimeManager(timeManager) {}

    /// Makes the egg ready from the next frame on.
    void OnInit();
    void f_Update() { m_TimeHandler.f_Update(); }

    /// An egg was opened just now. Here and below, text that is no date changes nothing.
    void f_Public_OpenEgg(int lastOpenEggID, std::string_view lastOpenDateTime, int deltaMinsOpenTime);
    /// An egg was opened earlier; the wait counts from then.
    void f_Public_ResetTime(int lastOpenEggID, std::string_view lastOpenDateTime, int deltaMinsOpenTime);
    /// No egg has been opened today.
    void f_Public_ResetTime_NewDay();

    std::string f_Public_GetSavingString() const;
    void f_Public_SetSavedString(const Json& node);

private:
    enum class START_MODE { NOW, LAST_OPENING };

    void f_Private_Schedule(int eggID, std::string_view openedAt, int deltaMins, START_MODE startMode);
    void f_Private_ReplaceCountdown(Seconds length);
    static void f_Callback_GotFreeEgg();

    const cTimeManager& m_TimeManager;
    DateTime m_LastOpenEggDateTime;
    int m_LastOpenEggID = 0;
    int m_LastOpenDeltaMins = 0;
};

}  // namespace duskwend

#pragma once

#include <string>
#include <string_view>

#include "shell/delegates.h"
#include "shell/time_manager.h"

namespace duskwend {

/// A countdown that survives the game being closed. While the game runs it counts on the unscaled clock, which the
/// player cannot set. It also remembers the server-corrected date of its start; that date is what is saved, and a
/// restored countdown works out from it how much time has passed.
class cTimeHandler {
public:
    /// The saved form of a countdown that is not running.
    static constexpr std::string_view k_NotRunning = "none";

    cTimeHandler() = default;
    /// Not running until it is started.
    cTimeHandler(float totalWaitingTime, DELEGATE_TRIGGER callbackFunc);

    bool _isWaitingTime() const { return m_IsWaitingTime; }
    /// The owner calls this every frame; without that the countdown never completes.
    void f_Update();

    float f_Public_TotalWaitingTime() const { return m_WaitingTime_TotalSeconds; }
    void f_Public_AddWaitingTotalTime(float delta) { m_WaitingTime_TotalSeconds += delta; }
    void f_Public_SetWaitingTotalTime(float totalTime) { m_WaitingTime_TotalSeconds = totalTime; }
    /// -1 when not running; can drop below 0 until the next update.
    float f_Public_GetRemainWaitingTime() const;

    void f_Public_StartToCountingTime();
    /// A start in the past counts the time since, and may complete the countdown inside this call.
    void f_Public_StartToCountingTime(DateTime dateTime);
    /// Text that is no date changes nothing.
    void f_Public_StartToCountingTime(std::string_view dateTimeString);
    void f_Public_CalculateCountingDateTime();
    void f_Public_CountingDone();

    void f_Public_SetSavedDateTime(std::string_view savedDateTime);
    std::string f_Public_GetSavingDateTime() const;

private:
    bool m_IsWaitingTime = false;
    DateTime m_WaitingTime_StartCountingDateTime;
    float m_WaitingTime_TotalSeconds = 0;
    double m_WaitingTime_StartCountingEngineTime = 0;
    DELEGATE_TRIGGER m_Callback_Function;
};

}  // namespace duskwend

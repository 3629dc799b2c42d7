/*
 * Runs a countdown from two records of its start: engine time, from which the remainder is worked
 * out, and a server date, which is saved. Starting from a date converts the time since then into
 * an engine start, or completes at once if the total has passed. f_Update notices the end and
 * f_Public_CountingDone runs the callback.
 */
#include "shell/time_handler.h"

#include "data/data_manager.h"

namespace duskwend {
namespace {

DateTime f_ServerNow() {
    return cDataManager::Instance()->m_TimeManager.f_Public_DateTime_GetCurrentDateTime();
}

}  // namespace

cTimeHandler::cTimeHandler(float totalWaitingTime, DELEGATE_TRIGGER callbackFunc)
    : m_WaitingTime_StartCountingDateTime(f_ServerNow()),
      m_WaitingTime_TotalSeconds(totalWaitingTime),
      m_Callback_Function(std::move(callbackFunc)) {}

void cTimeHandler::f_Update() {
    // The flag is tested first because a stopped countdown reports -1, which would otherwise count
    // as finished on every update.
    if (m_IsWaitingTime && f_Public_GetRemainWaitingTime() <= 0) f_Public_CountingDone();
}

float cTimeHandler::f_Public_GetRemainWaitingTime() const {
    if (!m_IsWaitingTime) return -1;
    const double elapsed = world().clock().unscaledNow() - m_WaitingTime_StartCountingEngineTime;
    return static_cast<float>(m_WaitingTime_TotalSeconds - elapsed);
}

void cTimeHandler::f_Public_StartToCountingTime() {
    m_IsWaitingTime = true;
    m_WaitingTime_StartCountingEngineTime = world().clock().unscaledNow();
    m_WaitingTime_StartCountingDateTime = f_ServerNow();
}

void cTimeHandler::f_Public_StartToCountingTime(DateTime dateTime) {
    m_WaitingTime_StartCountingDateTime = dateTime;
    f_Public_CalculateCountingDateTime();
}

void cTimeHandler::f_Public_StartToCountingTime(std::string_view dateTimeString) {
    if (const auto start = f_ParseDateTime(dateTimeString)) f_Public_StartToCountingTime(*start);
}

void cTimeHandler::f_Public_CalculateCountingDateTime() {
    const double elapsed = (f_ServerNow() - m_WaitingTime_StartCountingDateTime).count();
    if (elapsed >= m_WaitingTime_TotalSeconds) return f_Public_CountingDone();
    m_IsWaitingTime = true;
    // Sets the engine start back by the time already gone. With a total of 600 and a start 250
    // seconds ago, it lies 250 before now and 350 remain.
    m_WaitingTime_StartCountingEngineTime = world().clock().unscaledNow() - elapsed;
}

void cTimeHandler::f_Public_CountingDone() {
    // Cleared before the callback, so that a callback that starts the countdown again is not
    // undone afterwards.
    m_IsWaitingTime = false;
    // On a copy, because the callback may replace this very countdown.
    if (const DELEGATE_TRIGGER callback = m_Callback_Function) callback();
}

void cTimeHandler::f_Public_SetSavedDateTime(std::string_view savedDateTime) {
    // The marker stops the countdown without running the callback, and empty text leaves it as it
    // is. A date may complete it at once, so the callback must be ready by then.
    if (savedDateTime == k_NotRunning) {
        m_IsWaitingTime = false;
    } else if (!savedDateTime.empty()) {
        f_Public_StartToCountingTime(savedDateTime);
    }
}

std::string cTimeHandler::f_Public_GetSavingDateTime() const {
    return m_IsWaitingTime ? platform::formatDateTime(m_WaitingTime_StartCountingDateTime) : std::string(k_NotRunning);
}

}  // namespace duskwend

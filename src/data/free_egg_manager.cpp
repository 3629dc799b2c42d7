/*
 * Times the wait for the next free egg. An opening, a time reset and a loaded save all end in
 * f_Private_Schedule, which stores the opening, picks the length of the wait and replaces the
 * timer. When the timer calls back, the main menu is told.
 */
#include "data/free_egg_manager.h"

#include "data/saved_form.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using std::chrono::days;

/// The weight id of a day's last free egg.
constexpr int k_LastEggOfTheDay = 4;
/// For saves that do not say how long the wait is.
constexpr int k_DefaultDeltaMins = 240;

std::chrono::day f_DayOfMonth(DateTime date) {
    return std::chrono::year_month_day(std::chrono::floor<days>(date)).day();
}

}  // namespace

void cFreeEggManager::OnInit() {
    // Yesterday stands in for an opening that is not known yet, with a countdown of zero length.
    m_LastOpenEggDateTime = m_TimeManager.f_Public_DateTime_GetCurrentDateTime() - days(1);
    f_Private_ReplaceCountdown(Seconds(0));
    m_TimeHandler.f_Public_StartToCountingTime();
}

void cFreeEggManager::f_Public_OpenEgg(int lastOpenEggID, std::string_view lastOpenDateTime, int deltaMinsOpenTime) {
    f_Private_Schedule(lastOpenEggID, lastOpenDateTime, deltaMinsOpenTime, START_MODE::NOW);
}

void cFreeEggManager::f_Public_ResetTime(int lastOpenEggID, std::string_view lastOpenDateTime, int deltaMinsOpenTime) {
    f_Private_Schedule(lastOpenEggID, lastOpenDateTime, deltaMinsOpenTime, START_MODE::LAST_OPENING);
}

void cFreeEggManager::f_Public_ResetTime_NewDay() {
    OnInit();
    m_TimeHandler.f_Public_StartToCountingTime(m_LastOpenEggDateTime);
}

std::string cFreeEggManager::f_Public_GetSavingString() const {
    return cSavedObject()
        .f_Int("ID", m_LastOpenEggID)
        .f_String("T", m_TimeHandler.f_Public_GetSavingDateTime())
        .f_Int("DT", m_LastOpenDeltaMins)
        ._text();
}

void cFreeEggManager::f_Public_SetSavedString(const Json& node) {
    const std::string start = node["T"].asString();
    if (start.empty() || start == cTimeHandler::k_NotRunning) return;
    f_Public_ResetTime(node["ID"].asInt(), start, node.has("DT") ? node["DT"].asInt() : k_DefaultDeltaMins);
}

void cFreeEggManager::f_Private_Schedule(int eggID, std::string_view openedAt, int deltaMins, START_MODE startMode) {
    const std::optional<DateTime> opened = f_ParseDateTime(openedAt);
    // Leaves before a field changes, so a time that cannot be parsed keeps the current schedule
    // whole.
    if (!opened) return;
    m_LastOpenEggID = eggID;
    m_LastOpenDeltaMins = deltaMins;
    m_LastOpenEggDateTime = *opened;

    const std::chrono::minutes wait(deltaMins);
    // An egg opened at 22:00 with a wait of 240 minutes would be due at 02:00 on another day, so
    // it waits for the new day instead.
    const bool isDueToday = eggID != k_LastEggOfTheDay && f_DayOfMonth(*opened + wait) == f_DayOfMonth(*opened);
    // One second past the next midnight: from 22:00 that is 7201 seconds away.
    const DateTime nextDay = std::chrono::floor<days>(*opened) + days(1) + Seconds(1);
    f_Private_ReplaceCountdown(isDueToday ? Seconds(wait) : nextDay - *opened);
    // The wait for the new day is measured from the opening, so it must start there even for NOW,
    // or it would end too late.
    if (isDueToday && startMode == START_MODE::NOW) {
        m_TimeHandler.f_Public_StartToCountingTime();
    } else {
        m_TimeHandler.f_Public_StartToCountingTime(*opened);
    }
}

void cFreeEggManager::f_Private_ReplaceCountdown(Seconds length) {
    m_TimeHandler = cTimeHandler(static_cast<float>(length.count()), f_Callback_GotFreeEgg);
}

void cFreeEggManager::f_Callback_GotFreeEgg() {
    // Without a main menu, nothing is told.
    if (const auto menu = GS_MainMenu::Instance()) menu->f_Public_House_FreeEggDone();
}

}  // namespace duskwend

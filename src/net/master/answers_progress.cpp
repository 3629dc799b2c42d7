// The answers about the achievements and the daily quest.

#include "net/master/answer.h"
#include "net/master/request_connector.h"
#include "platform/core/settings.h"
#include "platform/services/games_service.h"
#include "platform/storage/storage.h"
#include "ui/menu/showing_menu.h"

namespace duskwend {
namespace {

// Rows above this level are left out of the claimable count and the reports: level 2 still counts,
// level 3 does not.
constexpr int k_LastAchievementLevel = 2;
// The ids 0 to 4 are reported to the games service; others are passed over.
constexpr int k_GamesServiceAchievements = 5;
constexpr float k_RatingDelay = 2;
/// {alias id: {achievement id: count}}, kept beside the save.
constexpr const char* k_ReportedKey = "reported_achievements";

/// One achievement as the master server sends it: [id, current, level, total].
struct ACHIEVEMENT_ROW {
    explicit ACHIEVEMENT_ROW(const Json& row)
        : m_ID(row[0].asInt()), m_Current(row[1].asInt()), m_Level(row[2].asInt()), m_Total(row[3].asInt()) {}

    int m_ID;
    int m_Current;
    int m_Level;
    int m_Total;
};

/// The games service adds up what it is told, so it is told only what is new since the last report.
void f_ReportProgress(const ACHIEVEMENT_ROW& row) {
    if (row.m_ID < 0 || row.m_ID >= k_GamesServiceAchievements) return;
    const std::string serviceID =
        world().service<platform::Settings>().text(fmt::format("games_achievement_{}", row.m_ID));
    // An achievement with no id in the settings has no counterpart to report to.
    if (serviceID.empty()) return;

    auto& storage = world().service<platform::Storage>();
    Json reported = Json::parse(storage.get(k_ReportedKey).value_or(""));
    // A reference into `reported`, so assigning to it below changes the document that is written
    // back. Counts are kept by alias id, so a second account on this device does not inherit the
    // first one's.
    Json& count =
        reported.edit(cNetworkMasterServerRequestConnector::Instance()->_aliasID()).edit(std::to_string(row.m_ID));
    // With 7 reported and 10 reached, 3 is sent and 10 is kept. The next list with 10 stops here.
    if (row.m_Current <= count.asInt()) return;

    world().service<platform::GamesService>().incrementAchievement(serviceID, row.m_Current - count.asInt(),
                                                                   [](bool) {});
    count = row.m_Current;
    storage.set(k_ReportedKey, reported.dump());
    // Written out at once, since a lost count would make the next list send the same progress
    // again.
    storage.flush();
}

void f_ShowClaim(GS_MainMenu& menu, int achievementID, const ACHIEVEMENT_ROW& row, int oldGold, int oldGems) {
    cDialogController& dialogs = *cDialogController::Instance();
    menu.f_Public_RefreshData();
    dialogs.f_Public_RefreshDialog_Achievement(row.m_ID, row.m_Level, row.m_Current, row.m_Total);

    // The player may have closed the dialog while the claim was under way; then the redrawn totals
    // are enough and no effect is played.
    const NodeRef dialog = dialogs.f_Public_GetDialogGameObjectType(DIALOG_TYPE::ACHIEVEMENTS);
    if (!dialog) return;
    const NodeRef reward =
        dialog->find(fmt::format("bg/bg1/scroll_view/view_port/content/a{}/dummy_done", achievementID));
    if (!reward) return;
    // The effects run from the old totals to the new ones, which f_StoreMoney has already put into
    // the data.
    menu.f_Public_EffectGold(Vec2(reward->find("icon_gold")->position()), oldGold, f_Data()._totalGold());
    menu.f_Public_EffectGem(Vec2(reward->find("icon_gem")->position()), oldGems, f_Data()._totalGem());
}

}  // namespace

void Handler::f_CallBack_CR_GetAchievementsList(const cRequestDataBase& requestData, const std::string& result) {
    // The menu also asks for this unprompted, so a refusal is not worth a dialog.
    const cAnswer answer(__func__, requestData, result);
    if (answer._code() != RESPONSE_TYPE::SUCCESS) return;

    int claimable = 0;
    for (const Json& node : answer["data"].items()) {
        const ACHIEVEMENT_ROW row(node);
        if (row.m_Level > k_LastAchievementLevel) continue;
        if (row.m_Current >= row.m_Total) ++claimable;
        if (f_Data()._isLinkedGoogle()) f_ReportProgress(row);
    }
    // Counted afresh from the whole list, which also corrects the count that each claim lowers by
    // one.
    f_Data().m_NotificationManager.set_countClaimAchievement(claimable);
    f_RefreshMenu();
    // The first argument says whether the dialog is wanted; without it only the count and the menu
    // are brought up to date.
    if (requestData.m_Args[0]._bool() && f_ShowingMenu())
        cDialogController::Instance()->f_Public_ShowDialog_Achievements(answer._root());
}

void Handler::f_CallBack_CR_ClaimAchievement(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (!answer.f_Accept()) return;

    cDataManager& data = f_Data();
    // Both totals are read before f_StoreMoney overwrites them, as the effects need them as
    // starting points.
    const int oldGold = data._totalGold();
    const int oldGems = data._totalGem();
    // One claim uses up one claimable entry, so 3 becomes 2 without asking for the list again.
    data.m_NotificationManager.set_countClaimAchievement(data.m_NotificationManager._countClaimAchievement() - 1);
    f_StoreMoney(answer["data"]);
    data.f_Public_SaveDataToLocal();
    if (const auto menu = f_ShowingMenu()) {
        f_ShowClaim(*menu, requestData.m_Args[0]._int(), ACHIEVEMENT_ROW(answer["data"]["detail"]), oldGold, oldGems);
    }
    after("f_Invoke_ShowRating", k_RatingDelay, [this] { f_Invoke_ShowRating(); });
}

void Handler::f_Invoke_ShowRating() {
    // Checked again because the menu may have been left during the delay.
    if (f_ShowingMenu()) f_Data().m_RatingManager.f_Public_CheckAndShowRating();
}

void Handler::f_CallBack_CR_GetDailyQuest(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    // An empty answer means that no quest is left today, so it is tested before f_Accept would
    // treat it as a refusal.
    if (answer._code() == RESPONSE_TYPE::DATA_EMPTY) {
        f_Data().m_DailyQuestManager.f_Public_FinishedTodayQuest();
    } else if (answer.f_Accept()) {
        // An answer without a quest id changes nothing here, unlike after a quest egg, where it
        // finishes the day.
        f_StoreQuest(answer._root());
    } else {
        return;
    }
    if (!f_IsMenuSearching()) f_RefreshMenu();
}

}  // namespace duskwend

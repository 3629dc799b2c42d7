/*
 * Fills the dialogs about a player's standing: leader board, achievements, profile, level-up and
 * the rank ladder. The first two take their rows from a server answer, the others read the data
 * manager. Rows and panels are not created here but found by numbered names, then filled or
 * hidden, so the counts below must match the dialogs' layouts. The profile and the ladder also
 * raise the stored highest rank before they use it.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "platform/ui/rect.h"
#include "shell/convertor.h"
#include "shell/ui_helpers.h"
#include "ui/card_views.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/presentation.h"

namespace duskwend {
namespace {

constexpr std::string_view k_ListPath = "bg/bg1/scroll_view/view_port/content";
// Rows are named player0 to player49; players beyond the fiftieth in an answer are not shown.
constexpr int k_LeaderBoardRows = 50;
constexpr int k_AchievementStages = 3;
constexpr int k_CardPlaces = 8;
// Ranks run from 0 to 6, which makes seven panels on the ladder.
constexpr int k_HighestRank = 6;
constexpr float k_RankPanelHeight = 1600;
/// Cards that unlock here or later are not part of the collection to be found.
constexpr int k_NeverUnlocked = 100;

/// Fills the places "card0" to "card7" and hides those left over.
void f_ShowCardPlaces(NodeRef holder, const std::vector<CARD_ID>& cards) {
    for (int i = 0; i < k_CardPlaces; ++i) {
        const NodeRef place = holder->find(fmt::format("card{}", i));
        // Three cards show card0 to card2 and hide the other five places; of ten cards only the
        // first eight are drawn.
        place->setActive(i < std::ssize(cards));
        if (place->isActive()) f_DrawCardPicture(place, "tray", cards[i]);
    }
}

// Not just a getter: it writes the larger value back to the account. With 900 stored and 1000
// points now, both the stored and the returned value become 1000.
int f_RaiseHighestRank(cDataManager& data) {
    int& highest = data.m_UserAccountManager.m_HighestRank;
    return highest = std::max(highest, data._totalRankPoints());
}

// Orders cards by battles fought, won or lost: 12 wins and 8 losses come before 15 wins and 2
// losses. It sorts a copy, leaving the account's list in its order, and the stable sort keeps
// equal cards as they stood.
std::vector<CARD_ID> f_MostUsedCards(const cDataManager& data) {
    std::vector<CARD_USED_DATA> used = data.m_UserAccountManager.m_CardDic;
    std::ranges::stable_sort(used, std::greater(), [](const CARD_USED_DATA& card) {
        // Widened before adding, so two large counts can't overflow an int.
        return static_cast<long long>(card.m_Total_Win) + card.m_Total_Lose;
    });
    std::vector<CARD_ID> cards;
    for (const CARD_USED_DATA& card : used) {
        // Cards without a catalogue entry are left out here, before the list is used for drawing.
        if (f_IsInCatalogue(card.m_CardID)) cards.push_back(card.m_CardID);
    }
    return cards;
}

int f_CardsFound(const cCardManager& cards) {
    return static_cast<int>(std::ranges::count_if(
        cards.m_UserCards.f_Public_GetAllCards(),
        [](const CARD_TOTAL_DATA& held) { return f_Catalogue(held.m_CardID).m_UnlockLocation < k_NeverUnlocked; }));
}

void f_ShowRankPanel(NodeRef panel, int rank, const cDataManager& data) {
    const std::vector<int>& thresholds = data.m_RankManager.m_Rank;
    // Rank 0 has no threshold, so the list starts with rank 1: rank 3 reads thresholds[2]. Rank 0
    // and ranks beyond the list's end show 0 trophies.
    const int trophies = rank > 0 && rank <= std::ssize(thresholds) ? thresholds[rank - 1] : 0;
    const int map = cConvertor::f_Convert_Rank_To_MapIndex(trophies);
    f_SetText(panel, "trophies/txt_value", fmt::format("{}+", trophies));
    f_SetSprite(panel, "map", fmt::format("map{}", map));
    f_SetTextID(panel, "txt_map", cConvertor::f_Convert_MapID_To_LanguageID(map));

    std::vector<CARD_ID> released;
    for (const auto& [cardID, info] : data.m_CardManager.m_CardPropertiesInfoDictionary) {
        // Release locations are one higher than ranks, so the panel of rank 0 lists the cards with
        // location 1.
        if (info.m_ReleaseLocation == rank + 1) released.push_back(cardID);
    }
    f_ShowCardPlaces(panel->find("dummy_cards"), released);
    f_SetActive(panel, "txt_unlocks", !released.empty());
}

}  // namespace

void cDialogController::f_Public_ShowDialog_LeaderBoard(const Json& answer) {
    const NodeRef root = f_Private_AddDialogToList(DIALOG_TYPE::LEADER_BOARD, {}).m_DialogGO;
    f_SetActive(root, "bg/btn_leaderboard_google", cDataManager::Instance()->_isLinkedGoogle());
    f_Private_LeaderBoard(answer);
}

void cDialogController::f_Private_LeaderBoard(const Json& answer) {
    const NodeRef list = f_Public_GetDialogGameObjectType(DIALOG_TYPE::LEADER_BOARD)->find(k_ListPath);
    const cRankDataManager& ranks = cDataManager::Instance()->m_RankManager;
    const auto players = answer["data"].items();
    for (int i = 0; i < k_LeaderBoardRows; ++i) {
        const NodeRef row = list->find(fmt::format("player{}", i));
        // Rows past the end of the answer are hidden, so a shorter list leaves no players from an
        // earlier one.
        row->setActive(i < std::ssize(players));
        if (!row->isActive()) continue;
        const int trophies = players[i]["rank"].asInt();
        f_SetText(row, "txt_place", i + 1);
        f_SetText(row, "txt_user_name", players[i]["name"].asString());
        f_SetText(row, "bg_rank/txt_rank", trophies);
        // Icon names start at 1 while ranks start at 0, so rank 0 takes icon_rank1.
        f_SetSprite(row, "icon_avatar", fmt::format("icon_rank{}", ranks.f_Public_CheckRank(trophies) + 1));
    }
}

void cDialogController::f_Public_ShowDialog_Achievements(const Json& answer) {
    const NodeRef root = f_Private_AddDialogToList(DIALOG_TYPE::ACHIEVEMENTS, {}).m_DialogGO;
    f_SetActive(root, "bg/btn_achievement_google", cDataManager::Instance()->_isLinkedGoogle());
    f_Private_Achievements(answer);
}

void cDialogController::f_Private_Achievements(const Json& answer) {
    for (const Json& entry : answer["data"].items()) {
        // An entry holds ID, current count, level and target in that order, but the method takes
        // the level second, hence indexes 0, 2, 1, 3.
        f_Public_RefreshDialog_Achievement(entry[0].asInt(), entry[2].asInt(), entry[1].asInt(), entry[3].asInt());
    }
}

// Redraws one achievement and does nothing if the dialog isn't open, so it can also be called on
// its own when a single entry changes.
void cDialogController::f_Public_RefreshDialog_Achievement(int achievementID, int level, int currentCount,
                                                           int targetCount) {
    const NodeRef root = f_Public_GetDialogGameObjectType(DIALOG_TYPE::ACHIEVEMENTS);
    if (!root) return;
    const auto& achievements = cDataManager::Instance()->m_AchievementManager.m_AchievementList;
    const NodeRef row = root->find(fmt::format("{}/a{}", k_ListPath, achievementID));
    // The ID doubles as index into the achievement list and is checked against its length before
    // use. An empty stage list is refused because the clamp further down needs at least one
    // element.
    if (!row || achievementID >= std::ssize(achievements) || achievements[achievementID].m_LevelList.empty()) return;

    // Uncovers one star per finished stage: level 2 removes the grey from stars 0 and 1. The
    // minimum keeps a higher level from asking for a fourth star.
    for (int star = 0; star < std::min(level, k_AchievementStages); ++star) {
        f_SetActive(row, fmt::format("icon_star{}/grey", star), false);
    }
    const bool isCompleted = level >= k_AchievementStages;
    // The three states exclude each other. Level 1 with 10 of 10 is claimable and with 9 of 10
    // still counting; level 3 is completed whatever the counts say.
    const bool isClaimable = !isCompleted && currentCount >= targetCount;
    f_SetActive(row, "dummy_completed", isCompleted);
    f_SetActive(row, "dummy_done", isClaimable);
    f_SetActive(row, "dummy_counting", !isCompleted && !isClaimable);
    f_SetActive(row, "txt_description", !isCompleted);
    if (isCompleted) return;

    const std::vector<ACHIEVEMENT_DATA>& stages = achievements[achievementID].m_LevelList;
    // The number of finished stages is also the index of the stage in progress. The clamp covers a
    // list shorter than the level: with two stages, level 2 uses the last one, index 1.
    const ACHIEVEMENT_DATA& reward = stages[std::clamp<std::ptrdiff_t>(level, 0, std::ssize(stages) - 1)];
    const NodeRef panel = row->find(isClaimable ? "dummy_done" : "dummy_counting");
    f_SetText(panel, "txt_value1", reward.m_Gold);
    f_SetText(panel, "txt_value2", reward.m_Ruby);
    if (!isClaimable) f_DrawBar(panel->find("bar"), currentCount, targetCount);
    f_SetValue(row, "txt_description", targetCount);
}

// Takes nothing but the node from the dialog. The data manager is not const here because
// collecting the stats may raise the highest rank.
void cDialogController::f_Private_DialogUserProfile(const DIALOG_DATA& dialog) {
    cDataManager& data = *cDataManager::Instance();
    const cUserAccountManager& account = data.m_UserAccountManager;
    const NodeRef page = dialog.m_DialogGO->find(k_ListPath);
    f_SetValue(page, "txt_name", data._userName());
    f_SetValue(page, "txt_player_id", cNetworkMasterServerRequestConnector::Instance()->_aliasID());

    // The position in this array is the number in the label's path, so inserting or reordering an
    // entry moves figures to other labels.
    const int stats[] = {account.m_AttackWins,     account.m_ProtectWins,
                         f_RaiseHighestRank(data), f_CardsFound(data.m_CardManager),
                         account.m_CardDonated,    account.m_TroopDonated};
    for (int i = 0; i < std::ssize(stats); ++i) f_SetText(page, fmt::format("bg3/stat{}/bg/txt_value", i), stats[i]);

    f_SetText(page, "bg4/icon/txt_value", account._currentLevel() + 1);
    f_SetText(page, "bg4/bg/txt_value", account._currentTraderHP());
    const std::vector<CARD_ID> favourites = f_MostUsedCards(data);
    f_ShowCardPlaces(page->find("bg5/contain"), favourites);
    f_SetActive(page, "bg5/txt_none", favourites.empty());
}

void cDialogController::f_Private_UserLevelUp(const DIALOG_DATA& dialog) {
    const cUserAccountManager& account = cDataManager::Instance()->m_UserAccountManager;
    const int level = account._currentLevel();
    // The account already holds the new level, so the former health is that of the level below,
    // with 0 as the lowest. If it rose from 1000 to 1100, the screen shows 1000 and +100.
    const int formerHP = account.f_Public_GetTraderHP(std::max(level - 1, 0));
    const NodeRef screen = dialog.m_DialogGO->find("dummy_screen");
    f_SetText(screen, "icon_account_xp_star/txt_level_value", level + 1);
    f_SetText(screen, "dummy_hp/txt_value", formerHP);
    f_SetText(screen, "dummy_hp/txt_value_upgrade", fmt::format("+{}", account._currentTraderHP() - formerHP));
}

void cDialogController::f_Public_RefreshDialog_Rank() {
    const DIALOG_DATA dialog = f_Private_GetDialogData(DIALOG_TYPE::RANK_INFO);
    // No scrolling on a refresh, so the ladder stays where the player left it; opening the dialog
    // passes true.
    if (dialog.m_DialogGO) f_Private_DialogRank(dialog, false);
}

void cDialogController::f_Private_DialogRank(const DIALOG_DATA& dialog, bool autoScroll) {
    cDataManager& data = *cDataManager::Instance();
    // Capped because there is no panel above rank 6, and a higher rank would also scroll to a
    // negative offset. The best rank needs no cap, as it is only compared with ranks up to 6.
    const int current = std::min(data.m_RankManager.f_Public_CheckRank(data._totalRankPoints()), k_HighestRank);
    const int best = data.m_RankManager.f_Public_CheckRank(f_RaiseHighestRank(data));
    const NodeRef ladder = dialog.m_DialogGO->find("scroll_view/view_port/content");
    if (autoScroll) {
        auto& rect = platform::ui::Rect::of(*ladder);
        // The offset grows as the rank falls: rank 6 gives 0, rank 4 gives 3200 and rank 0 gives
        // 9600. The horizontal position is kept.
        rect.setAnchoredPosition(
            {rect.anchoredPosition().x, static_cast<float>(k_HighestRank - current) * k_RankPanelHeight});
    }

    for (int rank = 0; rank <= k_HighestRank; ++rank) {
        const NodeRef panel = ladder->find(fmt::format("gui_rank{}", rank));
        f_ShowRankPanel(panel, rank, data);
        f_SetActive(panel, "you_are_here", rank == current);
        if (rank == 0) continue;

        const bool isTaken = data.m_RankRewardDataManager.f_Public_IsAlreadyGetReward(rank);
        // Judged by the best rank ever reached, so a reward stays claimable after the player has
        // dropped below it.
        const bool isClaimable = !isTaken && best >= rank;
        f_SetActive(panel, fmt::format("bg_rank_reward/btn_rank_reward{}", rank), isClaimable);
        // The egg stands in for the button both before the rank is reached and after the reward is
        // taken; the mark set below tells the two apart.
        f_SetActive(panel, "bg_rank_reward/dummy_egg", !isClaimable);
        f_SetActive(panel, "bg_rank_reward/bg_already_take", isTaken);
    }
}

}  // namespace duskwend

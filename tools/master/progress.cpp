/*
 * Keeps the counters behind daily quests, achievements and rank rewards, and pays out what they
 * have earned. A battle report is parsed into counts by alias, which are then added to an account.
 * The claim requests compare the account with the tables, then advance a counter or set a bit so
 * that the same reward is not paid twice. None of these functions writes the account back; that is
 * left to the caller.
 */
#include "master/progress.h"

#include <algorithm>

#include "master/account_store.h"
#include "master/egg_loot.h"

namespace master {
namespace {

constexpr int kLeaderBoardRows = 50;
constexpr std::size_t kLongestCountsText = 2048;
/// More than any battle has time for.
constexpr int kMostActionsInBattle = 1000;

/// From [{"aid": alias, field: [[id, count], ...]}, ...].
std::map<std::string, std::map<int, int>> readCounts(const Request& request, const std::string& field) {
    const Json sides = Json::parse(request.text(field, kLongestCountsText));
    require(sides.isArray(), Code::BadFields);

    std::map<std::string, std::map<int, int>> countsByAlias;
    for (const Json& side : sides.items()) {
        require(side["aid"].isString() && side[field].isArray(), Code::BadFields);
        // An alias gets an entry even when its list is empty. One that appears twice shares a
        // single map, where a repeated id keeps its last count: [[3,5],[3,2]] leaves 3 with 2.
        std::map<int, int>& counts = countsByAlias[side["aid"].asString()];
        for (const Json& pair : side[field].items()) {
            const int count = pair[1].asInt();
            require(pair[0].isNumber() && pair[1].isNumber() && count >= 0 && count <= kMostActionsInBattle,
                    Code::BadFields);
            counts[pair[0].asInt()] = count;
        }
    }
    return countsByAlias;
}

// questsDone is also the index of the next egg: with 3 eggs in the table, 0 to 2 leave a quest
// open and 3 ends the day.
bool hasQuest(const Tables& tables, const Today& today) {
    return today.questsDone < std::ssize(tables.economy.questEggs);
}

Json achievementRow(const Tables& tables, int id, const Achievement& progress) {
    const std::vector<AchievementStage>& stages = tables.achievements[id];
    // Once all stages are claimed the index stays on the last one: with 3 stages, 3 claimed gives
    // min(3, 2) = 2. The list must hold at least one stage.
    const AchievementStage& stage = stages[std::min<std::size_t>(progress.stagesClaimed, stages.size() - 1)];
    return Json::array({id, progress.count, progress.stagesClaimed, stage.count});
}

}  // namespace

std::map<std::string, BattleCounts> readBattleCounts(const Request& request) {
    std::map<std::string, BattleCounts> byAlias;
    for (const auto& [alias, counts] : readCounts(request, "quest")) byAlias[alias].quests = counts;
    for (const auto& [alias, counts] : readCounts(request, "achiev")) byAlias[alias].achievements = counts;
    return byAlias;
}

void countBattle(const Tables& tables, Account& account, const BattleCounts& counts) {
    // Counts for quests other than today's are dropped. Achievements add up whichever quest is on,
    // and ids outside the table are skipped.
    if (counts.quests.contains(account.today.questId))
        account.today.questCount += counts.quests.at(account.today.questId);
    for (const auto& [id, count] : counts.achievements) {
        if (id >= 0 && id < std::ssize(tables.achievements)) account.achievements[id].count += count;
    }
}

Today freshDay(Context& context) {
    Today today;
    today.day = dayOf(context.now);
    today.questId = context.dice.below(context.tables.economy.quests.size());
    return today;
}

Account accountAsOfNow(Context& context, const std::string& alias) {
    Account account = loadAccount(context.database, alias);
    // A stored day later than the clock's is kept. The new day exists only in the returned
    // account, so unless the caller stores it, the next load draws a quest again.
    if (dayOf(context.now) > account.today.day) account.today = freshDay(context);
    return account;
}

Json describeQuest(const Tables& tables, const Today& today) {
    if (!hasQuest(tables, today)) return Json::object();
    const Quest& quest = tables.economy.quests.at(today.questId);
    return Json::object({{"quest_id", today.questId},
                         {"quest_name", quest.name},
                         {"quest_count", quest.count},
                         {"action_count", today.questCount}});
}

Json showQuest(Context& context, Account& account) {
    require(hasQuest(context.tables, account.today), Code::NothingThere);
    return success(describeQuest(context.tables, account.today));
}

Json openQuestEgg(Context& context, Account& account) {
    const Economy& economy = context.tables.economy;
    Today& today = account.today;
    require(hasQuest(context.tables, today) && today.questCount >= economy.quests.at(today.questId).count,
            Code::NothingThere);

    Json answer = openEgg(context, account, economy.questEggs[today.questsDone++]);
    const int kinds = static_cast<int>(economy.quests.size());
    // With 5 kinds and quest 3 done, draws of 1 to 4 give 4, 0, 1 and 2. The range needs at least
    // two kinds.
    today.questId = (today.questId + context.dice.between(1, kinds - 1)) % kinds;  // Any but the one just done.
    today.questCount = 0;
    answer.set("quest", describeQuest(context.tables, today));
    return success(answer);
}

Json listAchievements(Context& context, Account& account) {
    Json rows = Json::array();
    for (int id = 0; id < std::ssize(context.tables.achievements); ++id) {
        rows.push(achievementRow(context.tables, id, account.achievements[id]));
    }
    return success(Json::object({{"data", rows}}));
}

Json claimAchievement(Context& context, Account& account) {
    const Tables& tables = context.tables;
    const int id = context.request.number("achid", 0, static_cast<int>(tables.achievements.size()) - 1);
    const std::vector<AchievementStage>& stages = tables.achievements[id];
    Achievement& progress = account.achievements[id];
    // The stage bound is tested first, as it guards the index after it. Counts are not used up:
    // with stages at 10, 20 and 50, a count of 30 allows two claims, one per request.
    require(progress.stagesClaimed < std::ssize(stages) && progress.count >= stages[progress.stagesClaimed].count,
            Code::NothingThere);

    // The increment comes before achievementRow below, so the reply shows the next stage's target.
    const GoldAndGems& reward = stages[progress.stagesClaimed++].reward;
    account.gold += reward.gold;
    account.gems += reward.gems;
    const Json claim = Json::object(
        {{"gold", account.gold}, {"ruby", account.gems}, {"detail", achievementRow(tables, id, progress)}});
    return success(Json::object({{"data", claim}}));
}

Json openRankEgg(Context& context, Account& account) {
    // The client counts ranks from 1 here, and the first has no reward.
    const Tables& tables = context.tables;
    // A rank_id of 4 becomes rank 3, whose taken bit is 1 << 3 = 8.
    const int rank = context.request.number("rank_id", 2, static_cast<int>(tables.rankThresholds.size()) + 1) - 1;
    require((account.rankRewardsTaken & (1 << rank)) == 0, Code::RankRewardTaken);
    require(tables.rankOf(account.highestTrophies) >= rank, Code::RankTooLow);

    account.rankRewardsTaken |= 1 << rank;
    return success(openEgg(context, account, tables.economy.rankEgg, rank));
}

Json listTopPlayers(Context& context, Account&) {
    Json players = Json::array();
    // Equal trophies are ordered by rowid, which keeps the list stable between calls.
    for (const Row& row : context.database.rows(
             "SELECT name, trophies FROM accounts ORDER BY trophies DESC, rowid LIMIT ?", {kLeaderBoardRows})) {
        players.push(Json::object({{"name", row[0].text()}, {"rank", row[1].number()}}));
    }
    return success(Json::object({{"data", players}}));
}

}  // namespace master

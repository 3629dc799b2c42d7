#include "master/battle_rewards.h"

#include <algorithm>

#include "master/egg_loot.h"
#include "master/house.h"
#include "master/progress.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

constexpr std::size_t kBotKeyBytes = 16;

void useUpBotKey(Context& context, const Account& account) {
    const bool wasValid = context.database
                              .row("DELETE FROM bot_keys WHERE key = ? AND alias = ? AND expires_at > ? RETURNING 1",
                                   {context.request.text("botkey"), account.alias, context.now})
                              .has_value();
    require(wasValid, Code::NothingThere);
}

}  // namespace

Json awardTrophies(const Tables& tables, Account& account, bool won) {
    const int change =
        won ? tables.economy.trophiesForWin : -std::min(tables.economy.trophiesForLoss, account.trophies);
    account.trophies += change;
    account.highestTrophies = std::max(account.highestTrophies, account.trophies);
    return Json::object({{"trophy_score", account.trophies}, {"rank_point", change}});
}

Json awardEgg(Context& context, Account& account, const std::string& kind) {
    const std::optional<SlotEgg> egg = placeEgg(context, account, kind);
    return egg ? success(describeEgg(context.tables, *egg)) : answerWith(Code::SlotsFull);
}

Json handOutBot(Context& context, const Account& account, Side botSide, int map) {
    const std::optional<Bot> bot =
        chooseBot(context.database, context.bundledBots, context.dice, map, botSide, account.level);
    require(bot.has_value(), Code::NothingThere);

    const std::string key = platform::secureRandomHex(kBotKeyBytes);
    context.database.run("DELETE FROM bot_keys WHERE expires_at <= ?", {context.now});
    context.database.run("INSERT INTO bot_keys VALUES (?, ?, ?)", {key, account.alias, context.now + kDay});
    return Json::object({{"record_data", bot->record}, {"botkey", key}, {"map", map}});
}

Json requestBot(Context& context, Account& account) {
    // A client names its own side here, where a room names the bot's.
    const Side botSide = opposite(context.request.side("bottype"));
    context.rooms.withdraw(account.alias);
    return success(handOutBot(context, account, botSide, context.tables.mapOf(account.trophies)));
}

Json rewardBotBattle(Context& context, Account& account) {
    const bool won = context.request.number("wflag", 1, 2) == 1;
    countBattle(context.tables, account, readBattleCounts(context.request)[account.alias]);
    useUpBotKey(context, account);

    const Json trophies = awardTrophies(context.tables, account, won);
    Json answer = won ? awardEgg(context, account, context.dice.pick(context.tables.economy.battleEggs)) : success();
    merge(answer, trophies);
    answer.set("win_type", won ? "win" : "lose");
    return answer;
}

Json rewardTutorialBattle(Context& context, Account& account) {
    const std::vector<std::string>& eggs = context.tables.economy.tutorialEggs;
    require(account.tutorialWins < std::ssize(eggs), Code::TutorialRewardNotDue);

    const Json trophies = awardTrophies(context.tables, account, true);
    Json answer = awardEgg(context, account, eggs[account.tutorialWins++]);
    merge(answer, trophies);
    return answer;
}

Json openFinalTutorialEgg(Context& context, Account& account) {
    const Economy& economy = context.tables.economy;
    require(!account.finalEggTaken, Code::FinalEggTaken);
    require(account.tutorialWins >= std::ssize(economy.tutorialEggs), Code::TutorialRewardNotDue);
    account.finalEggTaken = true;
    return success(openEgg(context, account, economy.finalTutorialEgg));
}

}  // namespace master

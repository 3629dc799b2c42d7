#include "master/battle_rewards.h"

#include <algorithm>
#include <span>

#include "master/egg_loot.h"
#include "master/house.h"
#include "master/progress.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

constexpr std::size_t kBotKeyBytes = 16;

/// A bot that was handed out for a battle that is yet to be paid.
struct BotBattle {
    int map = 1;
    Side playerSide = Side::Trade;
    Instant handedOutAt = 0;
};

BotBattle useUpBotKey(Context& context, const Account& account) {
    const std::optional<Row> row = context.database.row(
        "DELETE FROM bot_battles WHERE alias = ? AND key = ? AND handed_out_at > ? "
        "RETURNING map, player_side, handed_out_at",
        {account.alias, context.request.text("botkey"), context.now - kDay});
    require(row.has_value(), Code::NothingThere);
    return {(*row)[0].number(), sideNamed((*row)[1].text()).value(), (*row)[2].exact()};
}

int bestTroopLevel(const Account& account) {
    int best = 0;
    for (const auto& [card, owned] : account.cards) {
        if (card.kind == CardKind::Troop) best = std::max(best, owned.level);
    }
    return best;
}

/// What bounds a count in one battle of one player.
enum class Bound {
    Drops,
    Cards,
    Casts,
    Once,
    OnceAsAttacker,
    OnceAsProtector,
    AttackersTroops,
    WinAsAttacker,
    WinAsProtector,
};

/// By QUEST_ID: cards of a rarity, Stone Rains on three troops, spells, the side played, troops by cost, a battle
/// without spells, troops laid in ambush.
constexpr Bound kQuestBounds[] = {Bound::Cards,          Bound::Cards,           Bound::Casts, Bound::Casts,
                                  Bound::OnceAsAttacker, Bound::OnceAsProtector, Bound::Drops, Bound::Drops,
                                  Bound::Once,           Bound::AttackersTroops};
/// By ACHIEVEMENT_ID: wins of each side, Big Croods and Monkeys dropped, spells cast.
constexpr Bound kAchievementBounds[] = {Bound::WinAsAttacker, Bound::WinAsProtector, Bound::Drops, Bound::Drops,
                                        Bound::Casts};

int most(Bound bound, const BattleReach& reach, Side side, bool won) {
    const bool attacks = side == Side::Thief;
    switch (bound) {
        case Bound::Drops: return reach.drops;
        case Bound::Cards: return reach.drops + reach.casts;
        case Bound::Casts: return reach.casts;
        case Bound::Once: return 1;
        case Bound::OnceAsAttacker: return attacks ? 1 : 0;
        case Bound::OnceAsProtector: return attacks ? 0 : 1;
        case Bound::AttackersTroops: return attacks ? reach.troops : 0;
        case Bound::WinAsAttacker: return attacks && won ? 1 : 0;
        case Bound::WinAsProtector: return !attacks && won ? 1 : 0;
    }
    return 0;
}

/// Cuts every count down to what the battle could have made, and drops those that no battle counts. The rest of the
/// claim stands: the battle may well have been played, and the excess is simply worth nothing.
void limitToBattle(std::map<int, int>& counts, std::span<const Bound> bounds, const BattleReach& reach, Side side,
                   bool won) {
    for (auto& [id, count] : counts)
        count = id >= 0 && id < std::ssize(bounds) ? std::min(count, most(bounds[id], reach, side, won)) : 0;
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

    // One battle at a time: a new bot ends the battle against the one before, whose claim is then refused.
    const std::string key = platform::secureRandomHex(kBotKeyBytes);
    context.database.run("REPLACE INTO bot_battles VALUES (?, ?, ?, ?, ?)",
                         {account.alias, key, map, nameOf(opposite(botSide)), context.instant});
    return Json::object({{"record_data", bot->record}, {"botkey", key}, {"map", map}});
}

Json requestBot(Context& context, Account& account) {
    // A client names its own side here, where a room names the bot's.
    const Side botSide = opposite(context.request.side("bottype"));
    context.rooms.release(account.alias, context.steady);
    return success(handOutBot(context, account, botSide, context.tables.mapOf(account.trophies)));
}

Json rewardBotBattle(Context& context, Account& account) {
    const bool won = context.request.number("wflag", 1, 2) == 1;
    BattleCounts counts = readBattleCounts(context.request)[account.alias];
    const BotBattle battle = useUpBotKey(context, account);

    // The attacker wins, and the protector loses, when the trader falls. A player who attacks does so with their own
    // cards; a bot's are not known.
    const bool attacks = battle.playerSide == Side::Thief;
    const BattleLimits& limits = context.tables.battles;
    const double played = context.instant - battle.handedOutAt;
    require(played >= static_cast<double>(limits.shortestClaim(
                          battle.map, attacks == won, attacks ? std::optional(bestTroopLevel(account)) : std::nullopt)),
            Code::NothingThere);
    const BattleReach reach = limits.reachWithin(played);
    limitToBattle(counts.quests, kQuestBounds, reach, battle.playerSide, won);
    limitToBattle(counts.achievements, kAchievementBounds, reach, battle.playerSide, won);
    countBattle(context.tables, account, counts);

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

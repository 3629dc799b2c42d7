/*
 * Carries an egg from the moment it is won until its slot is emptied, and hands out the day's free
 * eggs. placeEgg fills a slot, startHatching stamps the start time, and openHatchedEgg or
 * openEggForGems ends in openAndEmptySlot, which rolls the contents through openEgg. No timer
 * runs: whether an egg is ready and what it costs are worked out from context.now at each request.
 * Free eggs take no slot and depend on two fields of account.today.
 */
#include "master/house.h"

#include <algorithm>

#include "master/egg_loot.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

constexpr std::size_t kEggKeyBytes = 12;

// Finds the egg by its key, then checks that the id sent with it belongs to the same kind. The
// reference points into account.eggs, so it must not be used after that list changes.
SlotEgg& requestedEgg(const Context& context, Account& account) {
    const int id = context.request.number("chtid");
    const auto egg = std::ranges::find(account.eggs, context.request.text("chtkey"), &SlotEgg::key);
    require(egg != account.eggs.end() && context.tables.eggs.at(egg->kind).id == id, Code::NothingThere);
    return *egg;
}

double hatchMinutes(const EggKind& egg) {
    return static_cast<double>(egg.hatchSeconds) / kMinute;
}

// An egg that is not hatching counts as started now, so its full time is left.
Time secondsLeft(const Context& context, const SlotEgg& egg) {
    const Time passed = context.now - egg.hatchingSince.value_or(context.now);
    return std::max<Time>(context.tables.eggs.at(egg.kind).hatchSeconds - passed, 0);
}

/// The formula that the egg dialog counts down with, so the price paid is never above the one shown.
int gemsToOpenNow(const Context& context, const SlotEgg& egg) {
    // With 10 minutes per gem, 601 seconds left cost 2 gems, 599 seconds cost 1, and a finished
    // egg costs 0.
    const Time left = secondsLeft(context, egg);
    return left == 0 ? 0 : static_cast<int>(left / kMinute / context.tables.economy.hatchMinutesPerGem) + 1;
}

// The egg is taken by value because callers pass a reference into account.eggs, which erase_if
// would shift or destroy before openEgg reads the kind and rank.
Json openAndEmptySlot(Context& context, Account& account, SlotEgg egg) {
    std::erase_if(account.eggs, [&](const SlotEgg& other) { return other.slot == egg.slot; });
    return success(openEgg(context, account, egg.kind, egg.rank));
}

Code freeEggVerdict(const Context& context, const Today& today) {
    const Economy& economy = context.tables.economy;
    if (today.freeEggsOpened >= std::ssize(economy.freeEggs)) return Code::NoFreeEggLeftToday;
    // The day's first egg is due at once; a later one waits from the last opening.
    const bool due = today.freeEggsOpened == 0 || context.now >= today.lastFreeEggAt + economy.freeEggMinutes * kMinute;
    return due ? Code::Success : Code::TooEarly;
}

}  // namespace

// Takes the lowest free slot, counting from 1. The rank is fixed here, so trophies won or lost
// later do not change what the egg holds.
std::optional<SlotEgg> placeEgg(Context& context, Account& account, const std::string& kind) {
    for (int slot = 1; slot <= context.tables.economy.eggSlots; ++slot) {
        if (std::ranges::count(account.eggs, slot, &SlotEgg::slot) > 0) continue;
        account.eggs.push_back({.slot = slot,
                                .key = platform::secureRandomHex(kEggKeyBytes),
                                .kind = kind,
                                .rank = context.tables.rankOf(account.trophies),
                                .hatchingSince = std::nullopt});
        return account.eggs.back();
    }
    return std::nullopt;
}

Json describeEgg(const Tables& tables, const SlotEgg& egg) {
    const EggKind& kind = tables.eggs.at(egg.kind);
    return Json::object(
        {{"chtid", kind.id}, {"chtkey", egg.key}, {"slot", egg.slot}, {"duration", hatchMinutes(kind)}});
}

Json describeFreeEgg(const Context& context, const Account& account) {
    if (account.today.freeEggsOpened == 0) return Json::object();
    return Json::object({{"free_weight", account.today.freeEggsOpened},
                         {"open_time", dateText(account.today.lastFreeEggAt)},
                         {"next_time", context.tables.economy.freeEggMinutes}});
}

Json viewSlotEgg(Context& context, Account& account) {
    const SlotEgg& egg = requestedEgg(context, account);
    const EggKind contents = eggAtRank(context.tables, egg.kind, egg.rank);
    Json preview = previewOf(contents);
    preview.set("convert_time", context.tables.economy.hatchMinutesPerGem);
    preview.set("ruby_open", gemsToOpenNow(context, egg));
    preview.set("duration", hatchMinutes(contents));
    return success(preview);
}

Json startHatching(Context& context, Account& account) {
    SlotEgg& egg = requestedEgg(context, account);
    // A client that missed the first answer asks again, and the egg keeps the time it has had.
    if (egg.hatchingSince) return success();

    const auto isStarted = [](const SlotEgg& other) { return other.hatchingSince.has_value(); };
    // The requested egg is known to be unstarted by now, so a match is another egg: one hatches at
    // a time.
    require(std::ranges::none_of(account.eggs, isStarted), Code::OtherEggFirst);
    egg.hatchingSince = context.now;
    return success();
}

Json openHatchedEgg(Context& context, Account& account) {
    const SlotEgg& egg = requestedEgg(context, account);
    // The first test matters for a kind that hatches in 0 seconds, which would otherwise open
    // without being started.
    require(egg.hatchingSince && secondsLeft(context, egg) == 0, Code::TooEarly);
    return openAndEmptySlot(context, account, egg);
}

Json openEggForGems(Context& context, Account& account) {
    const SlotEgg& egg = requestedEgg(context, account);
    // Hatching need not have begun; such an egg costs the price of its full time.
    spend(account.gems, gemsToOpenNow(context, egg), Code::TooFewGemsToOpen);
    return openAndEmptySlot(context, account, egg);
}

Json openFreeEgg(Context& context, Account& account) {
    Today& today = account.today;
    const Code verdict = freeEggVerdict(context, today);
    Json answer = Json::object();
    if (verdict == Code::Success) {
        // The count of eggs opened doubles as the index of the next one, and the verdict has
        // already kept it within the list.
        answer = openEgg(context, account, context.tables.economy.freeEggs[today.freeEggsOpened++]);
        today.lastFreeEggAt = context.now;
    }
    // A refusal carries the times as well, which sets the client's countdown right.
    merge(answer, describeFreeEgg(context, account));
    answer.set("datetime", dateText(context.now));
    return answerWith(verdict, answer);
}

}  // namespace master

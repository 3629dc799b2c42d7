#include "master/matches.h"

#include <algorithm>

#include "master/account_store.h"
#include "master/battle_rewards.h"
#include "master/progress.h"
#include "master/seat_tickets.h"
#include "platform/core/log.h"

namespace master {
namespace {

constexpr std::size_t kLongestRecord = 256 * 1024;

struct Match {
    std::string room;
    int map = 1;
    std::string tradeAlias;
    std::string thiefAlias;
    bool recorded = false;
    bool counted = false;
    /// The answer to its reward request, once it has been paid.
    Value reward;

    const std::string& aliasOf(Side side) const { return side == Side::Trade ? tradeAlias : thiefAlias; }
    bool isPlayedBy(const std::string& alias) const { return alias == tradeAlias || alias == thiefAlias; }
};

Match matchIn(const Context& context, const std::string& room) {
    const std::optional<Row> row = context.database.row(
        "SELECT map, trade_alias, thief_alias, recorded, counted, reward FROM matches WHERE room = ?", {room});
    require(row.has_value(), Code::NothingThere);
    return {room,     (*row)[0].number(), (*row)[1].text(), (*row)[2].text(), (*row)[3].flag(), (*row)[4].flag(),
            (*row)[5]};
}

/// The match of the request's room, which must be played on the request's map.
Match requestedMatch(const Context& context) {
    const std::string& room = context.request.text("roomid");
    const int map = context.request.number("mapid");
    Match match = matchIn(context, room);
    require(match.map == map, Code::NothingThere);
    return match;
}

Room& requestedRoom(const Context& context) {
    const std::shared_ptr<Room> room = context.rooms.find(context.request.text("roomid"));
    require(room != nullptr, Code::NothingThere);
    return *room;
}

void seatGuest(Context& context, Room& room, const std::string& guest) {
    const bool hostTrades = room.hostSide == Side::Trade;
    context.database.run("DELETE FROM matches WHERE made_at <= ?", {context.now - kDay});
    context.database.run(
        // A room whose first guest moved on before it came has that match on record, which this one replaces.
        "INSERT OR REPLACE INTO matches (room, map, trade_alias, thief_alias, made_at) VALUES (?, ?, ?, ?, ?)",
        {room.id, room.map, hostTrades ? room.hostAlias : guest, hostTrades ? guest : room.hostAlias, context.now});
    room.guestAlias = guest;
    room.wantsGuest = false;
}

std::shared_ptr<Room> findOrOpenRoom(Context& context, const Account& account, Side side, int map) {
    if (std::shared_ptr<Room> room = context.rooms.findWaitingFor(account.alias, side, map, context.steady)) {
        seatGuest(context, *room, account.alias);
        return room;
    }
    return context.rooms.open(account.alias, side, map, context.tables.rankOf(account.trophies), context.steady);
}

Json search(Context& context, const Account& account, Side side) {
    const int map = context.tables.mapOf(account.trophies);
    // A search answered anew because its room did not come up gave up what the player held when it was first carried
    // out. Whatever they hold now, a later search of theirs gave them, and is theirs to keep.
    if (context.mayUseRooms) {
        context.rooms.reap(context.steady);
        context.rooms.release(account.alias, context.steady);
        context.awaitedRoom = findOrOpenRoom(context, account, side, map);
        context.awaitedBy = account.alias;
    }
    if (!context.awaitedRoom)
        return answerWith(Code::BotInsteadOfRoom, handOutBot(context, account, opposite(side), map));

    // The searcher's seat, whether they host the room or are its guest.
    const Room& room = *context.awaitedRoom;
    return success(Json::object({{"ip", context.request.localAddress},
                                 {"port", room.port},
                                 {"map", room.map},
                                 {"ticket", sealSeatTicket(context.config.internalPassword, room.id, side, account)},
                                 {"connect_code", sealConnectCode(context.config.internalPassword, room.id, side)}}));
}

}  // namespace

Json searchAsTrader(Context& context, Account& account) {
    return search(context, account, Side::Trade);
}

Json searchAsThief(Context& context, Account& account) {
    return search(context, account, Side::Thief);
}

Json noteHostConnected(Context& context) {
    requestedRoom(context).hostHasConnected = true;
    return success();
}

Json seatPlayer(Context& context) {
    const bool isTheirs =
        Rooms::seat(requestedRoom(context), context.request.text("aid"), context.request.side("side"));
    require(isTheirs, Code::NothingThere);
    return success();
}

Json giveRoomABot(Context& context) {
    const std::string& alias = context.request.text("aid");
    const Side botSide = context.request.side("bottype");
    Room& room = requestedRoom(context);
    require(alias == room.hostAlias || alias == room.guestAlias, Code::NothingThere);

    room.wantsGuest = false;
    room.hasHadBot = true;
    Json answer = handOutBot(context, loadAccount(context.database, alias), botSide, room.map);
    // Whether the other player holds a seat here that they have not come to yet.
    const bool otherIsOnTheWay = alias == room.hostAlias ? !room.guestAlias.empty() && !room.guestHasCome
                                                         : !room.hostHasConnected && !room.hostHasMovedOn;
    answer.set("join_status", otherIsOnTheWay ? 1 : 0);
    return success(answer);
}

Json removeRoom(Context& context) {
    Rooms::close(requestedRoom(context), context.steady);
    return success();
}

Json saveRecord(Context& context) {
    const Request& request = context.request;
    const Side winner = request.side("winner");
    const std::string& record = request.text("rec", kLongestRecord);
    const int winnersDrops = request.number(winner == Side::Trade ? "pt_hdcount" : "at_hdcount");
    const Match match = requestedMatch(context);
    require(isBattleRecord(record, match.map), Code::BadFields);
    if (match.recorded) return success();

    context.database.run("UPDATE matches SET recorded = 1 WHERE room = ?", {match.room});
    // A side that won by doing nothing would make a poor opponent.
    if (winnersDrops > 0) {
        keepBot(context.database,
                {match.map, winner, loadAccount(context.database, match.aliasOf(winner)).level, record});
    }
    return success();
}

Json countMatch(Context& context) {
    // The report names its room, so that one that comes late is still counted for its own match and not a newer one.
    const std::map<std::string, BattleCounts> counts = readBattleCounts(context.request);
    const Match match = matchIn(context, context.request.text("roomid"));
    const bool isForItsPlayers = counts.size() == 2 && std::ranges::all_of(counts, [&](const auto& entry) {
                                     return match.isPlayedBy(entry.first);
                                 });
    if (!isForItsPlayers) {
        platform::log::warning("Counted nobody for the match in room {}: the report was not for {} and {}", match.room,
                               match.tradeAlias, match.thiefAlias);
        throw Refusal(Code::BadFields);
    }
    if (match.counted) return success();

    context.database.run("UPDATE matches SET counted = 1 WHERE room = ?", {match.room});
    for (const auto& [alias, own] : counts) {
        Account account = accountAsOfNow(context, alias);
        countBattle(context.tables, account, own);
        storeAccount(context.database, account);
    }
    return success();
}

Json rewardMatch(Context& context) {
    // Who has left does not matter: the battle was played to its end, and both find the result at their next login.
    const Side winningSide = context.request.side("winner");
    const Match match = requestedMatch(context);
    // Only those who were seated played. A room that seated others was got into by someone else.
    const std::string* tradeSeat = context.request.fields.find("trade_aid");
    const std::string* thiefSeat = context.request.fields.find("thief_aid");
    if (!tradeSeat || !thiefSeat || *tradeSeat != match.tradeAlias || *thiefSeat != match.thiefAlias) {
        platform::log::warning("Paid nobody for the match in room {}: it seated {} and {}, but was made for {} and {}",
                               match.room, tradeSeat ? *tradeSeat : "nobody", thiefSeat ? *thiefSeat : "nobody",
                               match.tradeAlias, match.thiefAlias);
        throw Refusal(Code::BadFields);
    }
    if (!match.reward.isNull()) return Json::parse(match.reward.text());

    Account winner = accountAsOfNow(context, match.aliasOf(winningSide));
    Account loser = accountAsOfNow(context, match.aliasOf(opposite(winningSide)));
    const Json trophies = Json::object({{"winner", awardTrophies(context.tables, winner, true)},
                                        {"loser", awardTrophies(context.tables, loser, false)}});
    Json answer = awardEgg(context, winner, context.dice.pick(context.tables.economy.battleEggs));
    merge(answer, trophies);
    storeAccount(context.database, winner);
    storeAccount(context.database, loser);
    context.database.run("UPDATE matches SET reward = ? WHERE room = ?", {answer.dump(), match.room});
    if (const std::shared_ptr<Room> room = context.rooms.find(match.room)) room->isPaid = true;
    return answer;
}

Json countSearches(Context& context) {
    return success(Json::object({{"count", context.rooms.countWaiting()}}));
}

}  // namespace master

#pragma once

#include "master/context.h"

// Online matches. A search joins a room that waits for its side, or else starts one, or else gets a bot. Once a room
// has both players the match is written to the database, so that a master restarted in mid-battle still pays it.
namespace master {

Json searchAsTrader(Context& context, Account& account);
Json searchAsThief(Context& context, Account& account);

// The requests of a room.
Json noteHostConnected(Context& context);
/// Whether the room may seat the player on that side: 201 for anyone but the one whom the master sent there.
Json seatPlayer(Context& context);
Json giveRoomABot(Context& context);
Json removeRoom(Context& context);
Json saveRecord(Context& context);
Json countMatch(Context& context);
Json rewardMatch(Context& context);
Json countSearches(Context& context);

}  // namespace master

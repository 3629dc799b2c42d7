/*
 * Turns a request into its answer text: the port picks one of two tables, the path picks a row,
 * and the row's function runs the handler. Each handler is wrapped at compile time in `anyone`,
 * `room` or `player`, which settles what the sender must prove first. A player's request also
 * passes through its session and account, so that a handler only changes the account in memory and
 * the wrapper stores it. Refusals raised outside the player's handler step leave `route` as
 * exceptions.
 */
#include "master/routes.h"

#include <algorithm>
#include <span>

#include "master/account_store.h"
#include "master/battle_rewards.h"
#include "master/house.h"
#include "master/identity.h"
#include "master/login.h"
#include "master/matches.h"
#include "master/progress.h"
#include "master/sessions.h"
#include "master/shop.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

/// For those who have no token yet, or need none.
template <Json (*handler)(Context&)>
std::string anyone(Context& context) {
    return handler(context).dump();
}

// For the rooms' own requests, which carry the internal password instead of a session token. The
// check comes before the handler, so a wrong password changes nothing.
template <Json (*handler)(Context&)>
std::string room(Context& context) {
    // The comparison takes the same time wherever the texts differ, so the time of a refusal does
    // not tell how much of a guess was right.
    require(platform::constantTimeEquals(context.request.text("pwd"), context.config.internalPassword),
            Code::BadCredentials);
    return handler(context).dump();
}

// The common path of every player request, kept out of the template so that it exists once and not
// once per handler. The session is opened outside the try block: without a valid token there is
// nothing to remember an answer under, so that refusal goes straight to the caller.
std::string answerPlayer(Context& context, Json (*handler)(Context&, Account&)) {
    const Session session(context);
    if (context.mayUseRooms) {
        if (std::optional<std::string> earlier = session.earlierAnswer()) return *earlier;
    }

    std::string answer;
    try {
        context.database.attempt([&] {
            // Load, handle and store belong together in one attempt. A handler that throws skips
            // `storeAccount`, so what it had already changed in this copy of the account is not
            // written by it.
            Account account = accountAsOfNow(context, session.alias());
            answer = handler(context, account).dump();
            storeAccount(context.database, account);
        });
    } catch (const Refusal& refusal) {
        // Malformed fields are passed on and not remembered. Any other refusal becomes an ordinary
        // answer, which is remembered like a success.
        if (refusal.code() == Code::BadFields) throw;
        answer = answerWith(refusal.code()).dump();
    }
    session.remember(answer);
    return answer;
}

// The handler is a template argument, not a parameter, so that each one yields a plain function of
// the type that `Route` holds.
template <Json (*handler)(Context&, Account&)>
std::string player(Context& context) {
    return answerPlayer(context, handler);
}

struct Route {
    std::string_view path;
    std::string (*answer)(Context&);
};

constexpr Route kClientRoutes[] = {
    {"/auth/login", anyone<logIn>},
    {"/auth/relogin", anyone<logInAgain>},
    {"/auth/req/time", player<tellTime>},
    {"/auth/change/name", player<changeName>},
    {"/auth/device/link/generate", player<makeLinkCode>},
    {"/auth/device/link/verify", player<redeemLinkCode>},
    {"/auth/verify/facebook", player<linkFacebook>},
    {"/auth/verify/google", player<linkGoogle>},
    {"/auth/top/rank", player<listTopPlayers>},
    {"/auth/battle/reqbot", player<requestBot>},
    {"/room/trade/search", player<searchAsTrader>},
    {"/room/thief/search", player<searchAsThief>},
    {"/card/upgrade", player<upgradeCard>},
    {"/card/suggest/list", player<listCardOffers>},
    {"/card/suggest/sell", player<buyCardOffer>},
    {"/reward/chest/view", player<viewSlotEgg>},
    {"/reward/chest/unlock", player<startHatching>},
    {"/reward/chest/open", player<openHatchedEgg>},
    {"/reward/chest/ruby/open", player<openEggForGems>},
    {"/reward/chest/daily", player<openFreeEgg>},
    {"/reward/chest/tutorial/req", player<rewardTutorialBattle>},
    {"/reward/chest/tutorial/complete", player<openFinalTutorialEgg>},
    {"/reward/bot/chest/req", player<rewardBotBattle>},
    {"/reward/quest/get", player<showQuest>},
    {"/reward/quest/open", player<openQuestEgg>},
    {"/reward/achievement/list", player<listAchievements>},
    {"/reward/achievement/open", player<claimAchievement>},
    {"/reward/rank/egg/open", player<openRankEgg>},
    {"/reward/buy/gold", player<buyGold>},
    {"/reward/ibshop/view/egg", player<viewShopEgg>},
    {"/reward/ibshop/buy/egg", player<buyShopEgg>},
};

constexpr Route kInternalRoutes[] = {
    {"/inter/room/reset/connect", room<noteHostConnected>},
    {"/inter/room/seat", room<seatPlayer>},
    {"/inter/room/remove", room<removeRoom>},
    {"/inter/record/reqbot", room<giveRoomABot>},
    {"/inter/record/save", room<saveRecord>},
    {"/inter/quest/update", room<countMatch>},
    {"/inter/reward/chest/request", room<rewardMatch>},
    {"/inter/count/search", anyone<countSearches>},
};

}  // namespace

// An unknown path gives nothing even during maintenance, because the lookup comes before that
// check. A path of the other port's table counts as unknown.
std::optional<std::string> route(Context& context) {
    const bool fromClient = context.request.port == Port::Client;
    const auto routes = fromClient ? std::span<const Route>(kClientRoutes) : std::span<const Route>(kInternalRoutes);
    const auto found = std::ranges::find(routes, context.request.path, &Route::path);
    if (found == routes.end()) return std::nullopt;

    // Battles under way are still paid during maintenance.
    require(!fromClient || !context.config.maintenance, Code::Maintenance);
    return found->answer(context);
}

}  // namespace master

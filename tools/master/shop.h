#pragma once

#include "master/context.h"

// Where gold and gems are spent.
namespace master {

Json upgradeCard(Context& context, Account& account);
Json buyGold(Context& context, Account& account);
Json viewShopEgg(Context& context, Account& account);
Json buyShopEgg(Context& context, Account& account);
Json listCardOffers(Context& context, Account& account);
Json buyCardOffer(Context& context, Account& account);

}  // namespace master

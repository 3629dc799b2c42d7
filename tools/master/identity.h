#pragma once

#include "master/context.h"

// Who a player is: the name, the second device and the outside accounts.
namespace master {

/// The name of a new account, and of one whose stored name shows nothing.
std::string givenName(Dice& dice);
/// Names stored before the master refused hidden characters or long names are shown without those characters and cut
/// to the rename's length, once, as the master opens its data.
void cleanStoredNames(Database& database, Dice& dice);

Json changeName(Context& context, Account& account);
Json makeLinkCode(Context& context, Account& account);
Json redeemLinkCode(Context& context, Account& account);
/// This master cannot verify an outside provider's token, so it refuses these two.
Json linkGoogle(Context& context, Account& account);
Json linkFacebook(Context& context, Account& account);

}  // namespace master

#pragma once

#include "master/context.h"

// Who a player is: the name, the second device and the outside accounts.
namespace master {

Json changeName(Context& context, Account& account);
Json makeLinkCode(Context& context, Account& account);
Json redeemLinkCode(Context& context, Account& account);
/// This master cannot verify an outside provider's token, so it refuses these two.
Json linkGoogle(Context& context, Account& account);
Json linkFacebook(Context& context, Account& account);

}  // namespace master

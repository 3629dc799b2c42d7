#pragma once

#include "master/context.h"

namespace master {

Json logIn(Context& context);
Json logInAgain(Context& context);
Json tellTime(Context& context, Account& account);

/// Lets the device play the account, and makes it the one in use.
void bindDevice(Database& database, const std::string& deviceHash, const std::string& alias);

}  // namespace master

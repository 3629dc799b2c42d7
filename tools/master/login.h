#pragma once

#include "master/context.h"

namespace master {

/// For aliases and link codes, which are read off a screen and typed: it has no 0, O, 1 or I.
constexpr std::string_view kReadableAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

Json logIn(Context& context);
Json logInAgain(Context& context);
Json tellTime(Context& context, Account& account);

/// Lets the device play the account, and makes it the one in use.
void bindDevice(Database& database, const std::string& deviceHash, const std::string& alias);

}  // namespace master

#pragma once

#include <string>

#include "master/account.h"
#include "master/database.h"

namespace master {

/// The account must exist.
Account loadAccount(Database& database, const std::string& alias);
void storeAccount(Database& database, const Account& account);

}  // namespace master

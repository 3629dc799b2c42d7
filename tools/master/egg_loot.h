#pragma once

#include <string>

#include "master/context.h"

namespace master {

/// A kind of egg as it comes out at a rank: grown by the rank's bonus, and with only the rarities that the rank has.
EggKind eggAtRank(const Tables& tables, const std::string& kind, int rank);

/// What the player is promised before opening the egg.
Json previewOf(const EggKind& egg);

/// Rolls the egg's contents, gives them to the account and returns the members of a reward answer.
Json openEgg(Context& context, Account& account, const std::string& kind, int rank);

/// The same, at the rank that the account holds now.
inline Json openEgg(Context& context, Account& account, const std::string& kind) {
    return openEgg(context, account, kind, context.tables.rankOf(account.trophies));
}

}  // namespace master

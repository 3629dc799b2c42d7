#pragma once

#include <optional>

#include "master/context.h"

// The player's house: the egg slots and the free egg.
namespace master {

/// Puts a won egg into the first free slot; nothing when all are taken.
std::optional<SlotEgg> placeEgg(Context& context, Account& account, const std::string& kind);
/// "chtid", "chtkey", "slot" and "duration".
Json describeEgg(const Tables& tables, const SlotEgg& egg);
/// When the day's last free egg was opened and how long the next takes; empty before the first.
Json describeFreeEgg(const Context& context, const Account& account);

Json viewSlotEgg(Context& context, Account& account);
Json startHatching(Context& context, Account& account);
Json openHatchedEgg(Context& context, Account& account);
Json openEggForGems(Context& context, Account& account);
Json openFreeEgg(Context& context, Account& account);

}  // namespace master

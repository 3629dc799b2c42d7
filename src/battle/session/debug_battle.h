#pragma once

namespace duskwend {

/// Enters a battle that needs neither a server nor an account: the player protects the trader with a full deck.
void f_StartDebugBattle(int mapID);

}  // namespace duskwend

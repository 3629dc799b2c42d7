#pragma once

#include "support/test_battle.h"

namespace duskwend::bench {

/// A battle in which two mixed armies keep their size: the trader is healed and the fallen are replaced.
class EndlessFight {
public:
    EndlessFight(int troops, int map);

    /// Call it between frames, outside what is measured.
    void reinforce();
    TestBattle& battle() { return battle_; }

private:
    void reinforce(JOB_TYPE side);

    TestBattle battle_;
    int perSide_;
    std::size_t spawned_ = 0;
};

}  // namespace duskwend::bench

#pragma once

#include <map>

#include "support/local_master.h"
#include "support/temp_folder.h"

namespace platform {
class Assets;
}

namespace duskwend {

/// The real content with a shorter road and cheaper cards, for matches that have to be played in real time. Clients
/// get it through `applyTo`; rooms through a copy of their program that finds it beside itself.
class ShortMatch {
public:
    struct Rules {
        /// The first map's are about four seconds apart.
        int wayPoints = 6;
        int traderHP = 99999;
        /// Energy for a troop, seconds for a spell.
        int cardCost = 1;
    };

    explicit ShortMatch(const Rules& rules);

    void applyTo(platform::Assets& assets) const;
    /// For a master that opens such rooms.
    LocalMaster::Options masterOptions() const;

private:
    void installRoom() const;

    TempFolder folder_;
    std::map<std::string, std::string> changedFiles_;
};

}  // namespace duskwend

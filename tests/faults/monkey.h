#pragma once

#include "faults/mutator.h"
#include "faults/test_master.h"
#include "support/journey.h"

namespace duskwend {

/// The real client with a master of its own, and a player who does not know what they are doing.
///
/// A run fails on any error line, and on a secret in the log, for which debugging is on.
class Monkey {
public:
    enum class Account { New, Spoilt };

    /// Logs in and waits for the menu. `prepare` runs before each start.
    Monkey(std::uint64_t seed, Account account, std::function<void(platform::World&)> prepare = {});
    ~Monkey();

    /// So many random taps, drags, keys, waits and changes of the window. A game that quits is started again.
    void play(int actions);
    /// Lets time pass in long frames, which cost less.
    void wait(double seconds);
    /// Taps the topmost element of that name that a finger can reach; false when there is none.
    bool tap(std::string_view name);

    /// Does only what the screen offers, until the battle tab lies open; a battle is played out, or `hurry`ed to its
    /// end. Throws, and leaves a picture, when the game does not get there.
    void findWayBack();
    /// Unless it has troops.
    void fillDeck();
    /// Finds the way back, and goes on into a battle.
    void startBattle();
    /// Ends a battle on this device by killing its trader.
    void hurry();
    /// Quits, and fails the test unless the game comes back with what the player had and the master knows.
    void expectProgressToSurvive();
    void reachMenu();

    // The log outlives all that writes to it.
    StrictLog logged;
    Mutator dice;
    TestMaster master;
    Journey game;

private:
    void act();
    void restart();
    bool takeWayOut();
    std::optional<Vec2> anyButton();
    Vec2 anyPoint();

    std::string alias_;
};

}  // namespace duskwend

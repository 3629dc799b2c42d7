/*
 * Seeds the master's database with SQL while the journey waits at the main menu, then restarts the
 * journey and waits for the menu again.
 */
#include "support/seasoned_player.h"

#include "support/journey.h"
#include "support/local_master.h"

namespace duskwend {

void makeSeasonedPlayer(const LocalMaster& master, Journey& journey) {
    // The rows below take their alias from the accounts table, so the account has to exist first;
    // with an empty table the statements would change nothing.
    journey.waitForState(GAME_STATE::MAIN_MENU);
    // No statement names an account, so each account in the table gets the same cards, eggs and
    // achievement.
    master.execute(R"(
        UPDATE accounts SET name = 'Grug', level = 3, experience = 32, gold = 12450, gems = 780, trophies = 345,
                            highest_trophies = 345, quest_id = 6, quest_count = 99;
        INSERT OR REPLACE INTO cards SELECT alias, column1, column2, column3, column4 FROM accounts, (VALUES
            (0, 0, 4, 62), (0, 1, 3, 11), (0, 2, 2, 3), (0, 3, 2, 9), (0, 4, 3, 4), (0, 5, 2, 7), (0, 6, 0, 1),
            (0, 7, 1, 2), (0, 8, 0, 1), (0, 9, 0, 1), (0, 13, 1, 3), (1, 0, 2, 6), (1, 1, 0, 3), (1, 2, 0, 1));
        INSERT INTO eggs SELECT alias, column1, 'key' || column1, column2, 2, column3 FROM accounts, (VALUES
            (1, 'green', unixepoch() - 600), (2, 'blue', unixepoch() - 9000), (3, 'purple', NULL), (4, 'brown', NULL));
        INSERT INTO achievements SELECT alias, 0, 40, 0 FROM accounts;)");
    journey.restart();
    journey.waitForState(GAME_STATE::MAIN_MENU);
}

}  // namespace duskwend

/*
 * Reads and writes a whole account, spread over the tables accounts, cards, eggs, achievements and
 * offers and tied together by the alias. Loading takes the lasting values and those of the day
 * from the same accounts row in two queries, then adds the belongings. Storing goes the same way
 * back, after making sure that the row exists. Values are matched to columns by position alone, so
 * a query and the code that reads or fills it must change together.
 */
#include "master/account_store.h"

namespace master {
namespace {

// Expects the kind in the given column and the number in the next. The kind is stored as the
// enumerator's integer, so reordering CardKind would change the meaning of rows already stored.
CardId cardAt(const Row& row, std::size_t column) {
    return {static_cast<CardKind>(row[column].number()), row[column + 1].number()};
}

Today loadToday(Database& database, const std::string& alias) {
    const Row row = database
                        .row(
                            "SELECT day, free_eggs_opened, last_free_egg_at, quests_done, quest_id, quest_count, "
                            "link_codes_made FROM accounts WHERE alias = ?",
                            {alias})
                        .value();
    Today today{.day = row[0].number(),
                .freeEggsOpened = row[1].number(),
                .lastFreeEggAt = row[2].wide(),
                .questsDone = row[3].number(),
                .questId = row[4].number(),
                .questCount = row[5].number(),
                .linkCodesMade = row[6].number(),
                .offers = {}};
    // The position is used for sorting only, and brings the offers back in the order in which they
    // were stored.
    for (const Row& offer : database.rows(
             "SELECT kind, number, copies, price, bought FROM offers WHERE alias = ? ORDER BY position", {alias})) {
        today.offers.push_back({cardAt(offer, 0), offer[2].number(), offer[3].number(), offer[4].flag()});
    }
    return today;
}

// Needs account.alias to be set, as every query here filters by it.
void loadBelongings(Database& database, Account& account) {
    const std::string& alias = account.alias;
    for (const Row& row : database.rows("SELECT kind, number, level, copies FROM cards WHERE alias = ?", {alias})) {
        account.cards[cardAt(row, 0)] = {row[2].number(), row[3].number()};
    }
    for (const Row& row :
         database.rows("SELECT slot, key, kind, rank, hatching_since FROM eggs WHERE alias = ?", {alias})) {
        // A null time stands for an egg that is not hatching. The query sets no order, so an egg's
        // place is told by its slot and not by its index in the vector.
        account.eggs.push_back({row[0].number(), row[1].text(), row[2].text(), row[3].number(),
                                row[4].isNull() ? std::nullopt : std::optional(row[4].wide())});
    }
    for (const Row& row :
         database.rows("SELECT id, count, stages_claimed FROM achievements WHERE alias = ?", {alias})) {
        account.achievements[row[0].number()] = {row[1].number(), row[2].number()};
    }
}

// Cards and achievements are replaced one by one, so an entry taken out of the map would keep its
// row. Eggs and offers are deleted first and written anew, because those lists can shrink.
void storeBelongings(Database& database, const Account& account) {
    const std::string& alias = account.alias;
    for (const auto& [id, card] : account.cards) {
        database.run("REPLACE INTO cards VALUES (?, ?, ?, ?, ?)",
                     {alias, static_cast<int>(id.kind), id.number, card.level, card.copies});
    }
    database.run("DELETE FROM eggs WHERE alias = ?", {alias});
    for (const SlotEgg& egg : account.eggs) {
        database.run("INSERT INTO eggs VALUES (?, ?, ?, ?, ?, ?)",
                     {alias, egg.slot, egg.key, egg.kind, egg.rank, egg.hatchingSince});
    }
    for (const auto& [id, progress] : account.achievements) {
        database.run("REPLACE INTO achievements VALUES (?, ?, ?, ?)",
                     {alias, id, progress.count, progress.stagesClaimed});
    }
    database.run("DELETE FROM offers WHERE alias = ?", {alias});
    // Numbers the offers from 0 in the vector's order, which loadToday sorts by.
    int position = 0;
    for (const CardOffer& offer : account.today.offers) {
        database.run("INSERT INTO offers VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {alias, position++, static_cast<int>(offer.card.kind), offer.card.number, offer.copies,
                      offer.price, offer.bought});
    }
}

}  // namespace

// The value() calls here and in loadToday depend on the row being there, so an account must have
// been stored before it is loaded.
Account loadAccount(Database& database, const std::string& alias) {
    const Row row = database
                        .row(
                            "SELECT name, renamed, level, experience, gold, gems, trophies, highest_trophies, "
                            "tutorial_wins, final_egg_taken, rank_rewards_taken FROM accounts WHERE alias = ?",
                            {alias})
                        .value();
    Account account;
    account.alias = alias;
    account.name = row[0].text();
    account.renamed = row[1].flag();
    account.level = row[2].number();
    account.experience = row[3].number();
    account.gold = row[4].number();
    account.gems = row[5].number();
    account.trophies = row[6].number();
    account.highestTrophies = row[7].number();
    account.tutorialWins = row[8].number();
    account.finalEggTaken = row[9].flag();
    account.rankRewardsTaken = row[10].number();
    account.today = loadToday(database, alias);
    loadBelongings(database, account);
    return account;
}

void storeAccount(Database& database, const Account& account) {
    const Today& today = account.today;
    // Creates the row for a new alias and leaves an existing one as it is. Without it, the updates
    // below would match no row for a new account and change nothing.
    database.run("INSERT OR IGNORE INTO accounts (alias) VALUES (?)", {account.alias});
    database.run(
        "UPDATE accounts SET name = ?, renamed = ?, level = ?, experience = ?, gold = ?, gems = ?, "
        "trophies = ?, highest_trophies = ?, tutorial_wins = ?, final_egg_taken = ?, rank_rewards_taken = ? "
        "WHERE alias = ?",
        {account.name, account.renamed, account.level, account.experience, account.gold, account.gems, account.trophies,
         account.highestTrophies, account.tutorialWins, account.finalEggTaken, account.rankRewardsTaken,
         account.alias});
    // Writes the columns that loadToday reads, in the same order.
    database.run(
        "UPDATE accounts SET day = ?, free_eggs_opened = ?, last_free_egg_at = ?, quests_done = ?, "
        "quest_id = ?, quest_count = ?, link_codes_made = ? WHERE alias = ?",
        {today.day, today.freeEggsOpened, today.lastFreeEggAt, today.questsDone, today.questId, today.questCount,
         today.linkCodesMade, account.alias});
    storeBelongings(database, account);
}

}  // namespace master

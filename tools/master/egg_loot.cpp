/*
 * Works out what an egg holds at a rank and pays it into an account. The listed kind is first
 * scaled to the rank, then its stacks are shared out among the rarities, and the copies of each
 * rarity are split over different cards. Chance decides the gold, the gems, the cards and the
 * split, but not how many copies a rarity gives.
 */
#include "master/egg_loot.h"

#include <algorithm>
#include <numeric>

namespace master {
namespace {

/// How many different cards each rarity gets: one if it has any copies, and the spare ones from the commonest up.
ByRarity<int> shareOutStacks(const Tables& tables, const EggKind& egg, int rank) {
    ByRarity<int> stacks{};
    for (int rarity = 0; rarity < kRarities; ++rarity) stacks[rarity] = egg.copies[rarity] > 0 ? 1 : 0;

    // Negative when more rarities have copies than the egg has stacks; each then keeps its one and
    // the loop adds nothing.
    int spare = egg.stacks - std::reduce(stacks.begin(), stacks.end());
    // Each round adds at most one stack to a rarity. With 5 stacks, copies of 10, 3, 1 and 0 and
    // large pools, the start is 1, 1, 1, 0 and the two spare ones make it 2, 2, 1, 0.
    for (int round = 0; round < egg.stacks; ++round) {
        for (int rarity = 0; rarity < kRarities && spare > 0; ++rarity) {
            const int poolSize = static_cast<int>(tables.cardPool(rank, rarity).size());
            // A stack needs a copy and a card of its own, so spare stacks can be left over.
            if (stacks[rarity] >= std::min(egg.copies[rarity], poolSize)) continue;
            ++stacks[rarity];
            --spare;
        }
    }
    return stacks;
}

/// The cards in the order of their reveal, the rarest last.
std::vector<std::pair<CardId, int>> rollCards(Context& context, const EggKind& egg, int rank) {
    if (!egg.fixed.empty()) return {egg.fixed.begin(), egg.fixed.end()};

    std::vector<std::pair<CardId, int>> cards;
    const ByRarity<int> stacks = shareOutStacks(context.tables, egg, rank);
    for (int rarity = 0; rarity < kRarities; ++rarity) {
        std::vector<CardId> pool = context.tables.cardPool(rank, rarity);
        int copiesLeft = egg.copies[rarity];
        for (int stacksLeft = stacks[rarity]; stacksLeft > 0; --stacksLeft) {
            const int evenShare = copiesLeft / stacksLeft;
            // For 10 copies in 3 stacks the first gets 2 or 3. If it gets 2, the next gets 2 to 4
            // of the remaining 8, and the last takes the rest, so no copy is lost.
            const int copies = stacksLeft == 1 ? copiesLeft : context.dice.between((evenShare + 1) / 2, evenShare);
            // Drawing removes the card from this local pool, so no card comes twice.
            cards.emplace_back(context.dice.draw(pool), copies);
            copiesLeft -= copies;
        }
    }
    return cards;
}

}  // namespace

EggKind eggAtRank(const Tables& tables, const std::string& kind, int rank) {
    const EggKind& listed = tables.eggs.at(kind);
    EggKind egg = listed;
    // Cleared because both branches below add to it.
    egg.copies = {};
    if (!listed.fixed.empty()) {
        for (const auto& [card, copies] : listed.fixed) egg.copies[tables.cards.at(card).rarity] += copies;
        return egg;
    }

    // Multiplies before dividing and rounds down: with a bonus of 10 percent per rank, rank 3
    // turns 5 into 6. Gems are not scaled.
    const auto grown = [&](int amount) { return amount * (100 + rank * tables.economy.rankBonusPercent) / 100; };
    egg.gold = {grown(listed.gold.least), grown(listed.gold.most)};
    for (int rarity = 0; rarity < kRarities; ++rarity) {
        // Added rather than set, since several listed rarities may end up as the same one.
        egg.copies[tables.bestRarityUpTo(rank, rarity)] += grown(listed.copies[rarity]);
    }
    return egg;
}

Json previewOf(const EggKind& egg) {
    return Json::object({{"gold_min", egg.gold.least},
                         {"gold_max", egg.gold.most},
                         {"total_card", std::reduce(egg.copies.begin(), egg.copies.end())},
                         {"rare_min", egg.copies[1]},
                         {"epic_min", egg.copies[2]},
                         {"legend_min", egg.copies[3]}});
}

Json openEgg(Context& context, Account& account, const std::string& kind, int rank) {
    const EggKind egg = eggAtRank(context.tables, kind, rank);
    const int gold = context.dice.between(egg.gold.least, egg.gold.most);
    const int gems = context.dice.between(egg.gems.least, egg.gems.most);
    account.gold += gold;
    account.gems += gems;

    Json troops = Json::array();
    Json spells = Json::array();
    for (const auto& [card, copies] : rollCards(context, egg, rank)) {
        account.cards[card].copies += copies;
        (card.kind == CardKind::Troop ? troops : spells).push(Json::object({{"id", card.number}, {"num", copies}}));
    }
    // "gold" and "ruby" are the new totals, the "_plus" fields what this egg gave.
    return Json::object({{"chtid", egg.id},
                         {"gold", account.gold},
                         {"ruby", account.gems},
                         {"gold_plus", gold},
                         {"ruby_plus", gems},
                         {"card_char_plus", troops},
                         {"card_spell_plus", spells}});
}

}  // namespace master

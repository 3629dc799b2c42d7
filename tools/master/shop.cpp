/*
 * Carries out the shop's requests on an account that the caller has loaded and will store. A
 * purchase checks that the goods exist, takes the price, and only then hands over the goods and
 * reports the new balance. Prices and contents come from the tables, while the day's card offers
 * live in the account, where `listCardOffers` draws them and `buyCardOffer` marks them as sold.
 */
#include "master/shop.h"

#include <algorithm>

#include "master/egg_loot.h"

namespace master {
namespace {

/// The shop numbers its goods from 1; this gives the index.
template <class Goods>
int requestedItem(const Context& context, std::string_view field, const Goods& goods) {
    // With three goods the accepted numbers are 1 to 3, which give the indexes 0 to 2.
    return context.request.number(field, 1, static_cast<int>(goods.size())) - 1;
}

// One gain may raise several levels. With needs of {0, 10, 20, 40}, an account at level 1 with 5
// experience that gains 30 pays 10, then 20, and ends at level 3 with 5. There the loop stops,
// since level 3 is the last entry, and further experience just adds up.
void gainExperience(const Tables& tables, Account& account, int experience) {
    const std::vector<int>& needed = tables.experienceToNextLevel;
    account.experience += experience;
    while (account.level + 1 < std::ssize(needed) && account.experience >= needed[account.level]) {
        account.experience -= needed[account.level++];
    }
}

/// Three different cards, as far as the rank has that many.
std::vector<CardOffer> drawOffers(Context& context, int rank) {
    const Tables& tables = context.tables;
    std::vector<CardOffer> offers;
    for (const int wanted : tables.economy.offerRarities) {
        // A rank without cards of the wanted rarity gets the next lower one that has some, so the
        // pool is not empty.
        const int rarity = tables.bestRarityUpTo(rank, wanted);
        std::vector<CardId> pool = tables.cardPool(rank, rarity);
        for (const CardOffer& earlier : offers) {
            // The last card stays in the pool even if it is on offer already, because there must
            // be something to pick. A rank with few cards may therefore see one twice.
            if (pool.size() > 1) std::erase(pool, earlier.card);
        }
        // The terms follow the rarity that was found, not the one that was wanted, so a card
        // offered in place of a rarer one has its own price.
        const GoldAndCopies& terms = tables.economy.offerTerms.at(rarity);
        offers.push_back(
            {.card = context.dice.pick(pool), .copies = terms.copies, .price = terms.gold, .bought = false});
    }
    return offers;
}

// The client reads these values by position. The fourth is the offer's number counted from 1, the
// same that `buyCardOffer` expects in `idx`.
Json offerRow(const Tables& tables, const CardOffer& offer, int index) {
    constexpr int kTroop = 1;
    constexpr int kSpell = 2;
    return Json::array({offer.card.number, offer.card.kind == CardKind::Troop ? kTroop : kSpell,
                        tables.cards.at(offer.card).rarity, index + 1, offer.copies, offer.price,
                        offer.bought ? 1 : 0});
}

}  // namespace

Json upgradeCard(Context& context, Account& account) {
    const CardId id{context.request.flag("type") ? CardKind::Spell : CardKind::Troop, context.request.number("cid")};
    require(account.cards.contains(id), Code::NothingThere);
    OwnedCard& card = account.cards.at(id);
    const CardInfo& info = context.tables.cards.at(id);
    require(card.level < info.maxLevel, Code::NothingThere);

    // Cost and experience are both looked up by the level before the upgrade, so the level may
    // only be raised after them.
    const GoldAndCopies& cost = context.tables.upgradeCosts.at(card.level)[info.rarity];
    // The copies are taken before the gold is looked at. A refusal over the gold still costs no
    // copies, because the account is then not stored.
    spend(card.copies, cost.copies, Code::NothingThere);
    spend(account.gold, cost.gold, Code::TooLittleGold);
    gainExperience(context.tables, account, info.experience.at(card.level));
    ++card.level;
    return success(Json::object({{"gold", account.gold},
                                 {"level", account.level},
                                 {"current_exp", account.experience},
                                 {"card", Json::object({{"level", card.level}, {"remain_card", card.copies}})}}));
}

Json buyGold(Context& context, Account& account) {
    const std::vector<GoldAndGems>& packs = context.tables.economy.goldPacks;
    const GoldAndGems& pack = packs[requestedItem(context, "type", packs)];
    spend(account.gems, pack.gems, Code::TooFewGemsForGold);
    account.gold += pack.gold;
    return success(Json::object({{"gold", account.gold}, {"ruby", account.gems}}));
}

// Previews the egg at the account's present rank and takes no payment.
Json viewShopEgg(Context& context, Account& account) {
    const Tables& tables = context.tables;
    const std::string& kind = tables.economy.shopEggs[requestedItem(context, "id", tables.economy.shopEggs)];
    return success(previewOf(eggAtRank(tables, kind, tables.rankOf(account.trophies))));
}

Json buyShopEgg(Context& context, Account& account) {
    const std::vector<std::string>& eggs = context.tables.economy.shopEggs;
    const int egg = requestedItem(context, "id", eggs);
    spend(account.gems, context.tables.shopEggPrice(account.trophies, egg), Code::TooFewGemsForEgg);
    return success(openEgg(context, account, eggs[egg]));
}

// The offers are drawn at the first look and kept with the account's day, so looking again shows
// the same cards, with the bought ones marked. A change of rank in between does not redraw them.
Json listCardOffers(Context& context, Account& account) {
    std::vector<CardOffer>& offers = account.today.offers;
    if (offers.empty()) offers = drawOffers(context, context.tables.rankOf(account.trophies));

    Json rows = Json::array();
    for (int index = 0; index < std::ssize(offers); ++index) rows.push(offerRow(context.tables, offers[index], index));
    return success(Json::object({{"data", rows}}));
}

Json buyCardOffer(Context& context, Account& account) {
    const int index = context.request.number("idx") - 1;
    // Past midnight there are no offers until the shop is looked at again, so nobody buys a card unseen.
    require(index >= 0 && index < std::ssize(account.today.offers), Code::NotOnSale);
    CardOffer& offer = account.today.offers[index];
    require(!offer.bought, Code::AlreadyBought);

    spend(account.gold, offer.price, Code::TooLittleGold);
    // A card that the account does not own yet gets its entry here, by the map's own insertion.
    account.cards[offer.card].copies += offer.copies;
    offer.bought = true;
    // The row is built after the offer is marked, so the client sees it as bought.
    const Json purchase = Json::object({{"gold", account.gold}, {"card", offerRow(context.tables, offer, index)}});
    return success(Json::object({{"data", purchase}}));
}

}  // namespace master

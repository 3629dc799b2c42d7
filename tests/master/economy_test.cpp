/*
 * Checks the master's economy from the client's side: the tests send requests and compare the
 * codes and amounts in the answers with the game's tables and the player's state. Accounts are
 * prepared by editing them directly, and time passes only as the tests move `now` or fight
 * battles, which take time too. Many expectations therefore depend on the order of the steps, and
 * on a snapshot or an earlier answer taken before the next request.
 */
#include <numeric>
#include <set>

#include "master/master_fixture.h"

namespace master {
namespace {

using Playing = MasterTest;

// The same card that the upgrade requests name as cid 0 and type 0.
constexpr CardId kBigCrood{CardKind::Troop, 0};

TEST_F(Playing, AResentRequestGetsItsFirstAnswerAndPaysOnce) {
    Player player = newPlayer();
    // Copied before the first request, so what it sends later repeats the original's requests,
    // like a client that never got the answers.
    Player resending = player;
    const Json purchase = ask(player, "/reward/ibshop/buy/egg", {{"id", "1"}});
    const Json refusal = ask(player, "/reward/buy/gold", {{"type", "3"}});
    ASSERT_EQ(codeOf(purchase), 200);
    // The gems change what a new request would find, yet both resends must get the old answers.
    // Had the egg been charged twice, the last sum would fall short of the purchase's balance plus
    // 1000.
    edit(player, [](Account& account) { account.gems += 1000; });

    // The answers have to outlive the running master, so keeping them in memory alone would fail
    // here.
    restart();
    EXPECT_EQ(ask(resending, "/reward/ibshop/buy/egg", {{"id", "1"}}), purchase);
    EXPECT_EQ(ask(resending, "/reward/buy/gold", {{"type", "3"}}), refusal);
    EXPECT_EQ(stateOf(player)["ruby"].asInt(), purchase["ruby"].asInt() + 1000);
}

TEST_F(Playing, KeepsOnlyTheAnswersThatAResendCanStillAskFor) {
    const auto answersKept = [&] {
        return Database(config.dataFolder / "master.sqlite").row("SELECT count(*) FROM answers").value()[0].number();
    };
    Player player = newPlayer();
    Player resending = player;
    const Json purchase = ask(player, "/reward/ibshop/buy/egg", {{"id", "1"}});
    ASSERT_EQ(codeOf(purchase), 200);
    // The client sends again only the latest request of each kind, and that one may wait behind any number of others.
    for (int request = 0; request < 300; ++request) {
        ask(player, request % 2 == 0 ? "/auth/top/rank" : "/reward/achievement/list");
        ask(player, "/auth/req/time");
    }
    EXPECT_EQ(ask(resending, "/reward/ibshop/buy/egg", {{"id", "1"}}), purchase);
    // After 601 requests one answer is left for each kind: the purchase, the ranking, the
    // achievements and the time.
    EXPECT_EQ(answersKept(), 4);

    logIn(player);
    EXPECT_EQ(answersKept(), 0) << "a new login ends the session, and its answers with it";
    // Leaves an answer behind, so that the count has something to fall from when another player
    // arrives a day later.
    ask(player, "/auth/top/rank");
    now += kDay;
    newPlayer("device-b");
    EXPECT_EQ(answersKept(), 0) << "and so does the end of its day";
}

TEST_F(Playing, ARefusedRequestChangesNothing) {
    Player player = newPlayer();
    // The egg, the bot key and the card offers are real and still unused, so that the refusals
    // below have something to spoil. The snapshot comes after all the preparation, or the
    // preparation itself would show up as a change.
    const Form egg = eggOf(fightBot(player, true));
    const std::string botKey = ask(player, "/room/trade/search")["botkey"].asString();
    ask(player, "/card/suggest/list");
    edit(player, [](Account& account) { account.gold = account.gems = 0; });
    const Json before = stateOf(player);

    // A valid claim with one field replaced, so a refusal can only be due to that field. Setting
    // `wflag` to "1" replaces nothing, which gives the valid claim used at the end.
    const auto botResult = [&](const std::string& name, const std::string& value) {
        Form form = countsFor({player.alias}, 5);
        form.set("botkey", botKey);
        form.set("wflag", "1");
        form.set(name, value);
        return form;
    };
    // 203 answers fields that are missing, malformed or out of range. The other codes answer
    // well-formed requests for something that the player does not have, cannot pay for or may not
    // do yet.
    const std::tuple<std::string, Form, int> cases[] = {
        {"/card/upgrade", {{"cid", "0"}, {"type", "0"}}, 3030},
        {"/card/upgrade", {{"cid", "2"}, {"type", "0"}}, 201},
        {"/card/upgrade", {{"cid", "17"}, {"type", "0"}}, 201},
        {"/card/upgrade", {{"cid", "0 OR 1"}, {"type", "0"}}, 203},
        {"/card/upgrade", {{"cid", "99999999999"}, {"type", "0"}}, 203},
        {"/card/upgrade", {{"cid", "0"}}, 203},
        {"/card/suggest/sell", {{"idx", "1"}}, 3030},
        {"/card/suggest/sell", {{"idx", "4"}}, 3031},
        {"/reward/buy/gold", {{"type", "1"}}, 2801},
        {"/reward/buy/gold", {{"type", "0"}}, 203},
        {"/reward/ibshop/buy/egg", {{"id", "1"}}, 3001},
        {"/reward/ibshop/view/egg", {{"id", "4"}}, 203},
        {"/reward/chest/open", egg, 2304},
        {"/reward/chest/ruby/open", egg, 2308},
        {"/reward/chest/unlock", {{"chtid", "7"}, {"chtkey", "' OR ''='"}}, 201},
        {"/reward/quest/open", {}, 201},
        {"/reward/achievement/open", {{"achid", "0"}}, 201},
        {"/reward/achievement/open", {{"achid", "5"}}, 203},
        {"/reward/rank/egg/open", {{"rank_id", "2"}}, 2321},
        {"/reward/rank/egg/open", {{"rank_id", "8"}}, 203},
        {"/reward/chest/tutorial/req", {}, 2311},
        {"/reward/chest/tutorial/complete", {}, 2312},
        {"/reward/bot/chest/req", botResult("botkey", "made-up"), 201},
        {"/reward/bot/chest/req", botResult("wflag", "0"), 203},
        {"/reward/bot/chest/req", botResult("quest", "{"), 203},
        {"/reward/bot/chest/req", botResult("achiev", R"([{"aid":"x","achiev":[[0,-1]]}])"), 203},
    };
    for (const auto& [path, fields, code] : cases)
        EXPECT_EQ(codeOf(ask(player, path, fields)), code) << path << fields.encode();
    // One comparison after all the cases is enough, since a change made by any of them would
    // remain.
    EXPECT_EQ(stateOf(player), before);

    // A claim that comes too early is refused with 201 as well. After the longest battle, the 201s
    // below can only come from the wrong player or from a key already used.
    now += kLongestBattle;
    Player other = newPlayer("device-b");
    EXPECT_EQ(codeOf(ask(other, "/reward/chest/view", egg)), 201);
    // The stranger's attempt must not use up the key, because its owner is paid with it next.
    EXPECT_EQ(codeOf(ask(other, "/reward/bot/chest/req", botResult("wflag", "1"))), 201);
    EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", botResult("wflag", "1"))), 200);
    EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", botResult("wflag", "1"))), 201) << "a bot key pays once";
}

TEST_F(Playing, EggsHatchOneAtATimeOrOpenForGems) {
    Player player = newPlayer();
    const Json first = fightBot(player, true);
    const Json second = fightBot(player, true);
    const int minutes = first["duration"].asInt();
    EXPECT_EQ(codeOf(ask(player, "/reward/chest/unlock", eggOf(first))), 200);
    EXPECT_EQ(codeOf(ask(player, "/reward/chest/unlock", eggOf(second))), 2302);
    EXPECT_EQ(stateOf(player)["chest_reward"][0]["date_unlock"].asString(), "2025-02-09 06:06:00")
        << "after two battles";

    // One second before hatching: the egg still costs a gem to open at once, and is refused
    // without one.
    now += minutes * kMinute - 1;
    EXPECT_EQ(ask(player, "/reward/chest/view", eggOf(first))["ruby_open"].asInt(), 1);
    EXPECT_EQ(codeOf(ask(player, "/reward/chest/open", eggOf(first))), 2304);
    now += 1;
    // A hatched egg keeps its place until it is opened, so the second still cannot start.
    EXPECT_EQ(codeOf(ask(player, "/reward/chest/unlock", eggOf(second))), 2302);
    const Json opened = ask(player, "/reward/chest/open", eggOf(first));
    // The player began with 1000 gold and the battles added none, so the rest is from the egg.
    EXPECT_EQ(opened["gold"].asInt(), 1000 + opened["gold_plus"].asInt());
    EXPECT_EQ(codeOf(ask(player, "/reward/chest/open", eggOf(first))), 201);

    // One gem for each full ten minutes and one more: an egg of 30 minutes would cost 30 / 10 + 1
    // = 4. This egg was never set to hatch, so its whole duration counts.
    const int price = second["duration"].asInt() / 10 + 1;
    EXPECT_EQ(ask(player, "/reward/chest/view", eggOf(second))["ruby_open"].asInt(), price);
    const Json bought = ask(player, "/reward/chest/ruby/open", eggOf(second));
    EXPECT_EQ(bought["ruby"].asInt(), opened["ruby"].asInt() - price + bought["ruby_plus"].asInt());
    EXPECT_EQ(stateOf(player)["chest_reward"].size(), 0);
}

TEST_F(Playing, BattlesMoveTrophiesEvenWithFullSlotsAndNeverBelowZero) {
    Player player = newPlayer();
    // The fallback of -1 keeps a missing field from passing for a score of 0.
    EXPECT_EQ(fightBot(player, false)["trophy_score"].asInt(-1), 0);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(fightBot(player, true)["slot"].asInt(), slot);

    // All five slots are taken, so the sixth win brings a code in place of an egg, but its
    // trophies still count: 6 * 30 = 180. The loss after it takes 15, which leaves 165.
    const Json win = fightBot(player, true);
    EXPECT_EQ(codeOf(win), 2305);
    EXPECT_EQ(win["trophy_score"].asInt(), 180);
    EXPECT_EQ(fightBot(player, false),
              Json::object({{"code", 200}, {"trophy_score", 165}, {"rank_point", -15}, {"win_type", "lose"}}));
    newPlayer("device-b");
    const Json board = ask(player, "/auth/top/rank")["data"];
    EXPECT_EQ(board[0]["rank"].asInt(), 165);
    EXPECT_EQ(board.size(), 2);
}

TEST_F(Playing, EveryShopEggKeepsItsPreviewsPromiseAtEveryRank) {
    Player player = newPlayer();
    // The thresholds begin at the second rank, so there is one more rank than there are
    // thresholds, and the loop includes their number.
    for (int rank = 0; rank <= std::ssize(tables.rankThresholds); ++rank) {
        for (int egg = 0; egg < 3; ++egg) {
            SCOPED_TRACE(testing::Message() << "rank " << rank << ", egg " << egg);
            edit(player, [&](Account& account) {
                account.trophies = rank == 0 ? 0 : tables.rankThresholds[rank - 1];
                // Exactly the price, so the balance of 0 below shows that it was charged in full.
                account.gems = tables.eggPrices[rank].gems[egg];
            });
            const Json preview = ask(player, "/reward/ibshop/view/egg", {{"id", std::to_string(egg + 1)}});
            const Json loot = ask(player, "/reward/ibshop/buy/egg", {{"id", std::to_string(egg + 1)}});
            EXPECT_EQ(loot["ruby"].asInt(-1), 0);

            ByRarity<int> copies{};
            std::set<CardId> seen;
            for (const auto& [list, kind] :
                 {std::pair("card_char_plus", CardKind::Troop), {"card_spell_plus", CardKind::Spell}}) {
                for (const Json& stack : loot[list].items()) {
                    const CardId card{kind, stack["id"].asInt()};
                    // A card may come in one stack only; two stacks of it would also make the
                    // count of places below wrong.
                    EXPECT_TRUE(seen.insert(card).second);
                    EXPECT_LE(tables.cards.at(card).firstRank, rank);
                    EXPECT_GT(stack["num"].asInt(), 0);
                    copies[tables.cards.at(card).rarity] += stack["num"].asInt();
                }
            }
            EXPECT_LE(seen.size(), 6u) << "the summary has eight places, two of them for gold and gems";
            EXPECT_EQ(copies[0] + copies[1] + copies[2] + copies[3], preview["total_card"].asInt());
            // The preview calls these numbers minimums, but the egg must hold exactly that many.
            // The commonest rarity is left open because the total settles it: of 20 cards with 4,
            // 1 and 0 of the rarer kinds, 15 are common.
            EXPECT_THAT(copies, testing::ElementsAre(testing::_, preview["rare_min"].asInt(),
                                                     preview["epic_min"].asInt(), preview["legend_min"].asInt()));
            EXPECT_GE(loot["gold_plus"].asInt(), preview["gold_min"].asInt());
            EXPECT_LE(loot["gold_plus"].asInt(), preview["gold_max"].asInt());
        }
    }
}

TEST_F(Playing, FourFreeEggsADayFourHoursApart) {
    Player player = newPlayer();
    EXPECT_FALSE(stateOf(player)["daily_chest"].has("free_weight"));
    for (int egg = 1; egg <= 4; ++egg) {
        const Json opened = ask(player, "/reward/chest/daily");
        EXPECT_EQ(opened["free_weight"].asInt(), egg);
        EXPECT_GT(opened["gold_plus"].asInt(), 0);

        // Stops a second short of four hours, to try the limit from both sides. After the fourth
        // egg the code differs, as waiting longer on the same day would not help.
        now += 240 * kMinute - 1;
        const Json early = ask(player, "/reward/chest/daily");
        EXPECT_EQ(codeOf(early), egg < 4 ? 2304 : 2351);
        // Asking too early must not push the opening time back.
        EXPECT_EQ(early["open_time"], opened["open_time"]);
        now += 1;
    }
    // Four waits of four hours and these two make 18 hours, from six in the morning to the end of
    // the day.
    now += 120 * kMinute;  // Midnight.
    EXPECT_EQ(ask(player, "/reward/chest/daily")["free_weight"].asInt(), 1);
}

TEST_F(Playing, UpgradesCostTheTablesPricesAndRaiseTheAccountLevel) {
    Player player = newPlayer();
    // Plenty of both, so that no upgrade on the way to the highest level fails for want of them.
    edit(player, [](Account& account) { account.gold = account.cards[kBigCrood].copies = 100000; });

    int gold = 100000;
    int copies = 100000;
    int experience = 0;
    const CardInfo& card = tables.cards.at(kBigCrood);
    for (int level = 0; level < card.maxLevel; ++level) {
        const Json answer = ask(player, "/card/upgrade", {{"cid", "0"}, {"type", "0"}});
        gold -= tables.upgradeCosts[level][0].gold;
        copies -= tables.upgradeCosts[level][0].copies;
        experience += card.experience[level];
        EXPECT_EQ(answer["gold"].asInt(), gold);
        EXPECT_EQ(answer["card"], Json::object({{"level", level + 1}, {"remain_card", copies}}));

        // The answer gives the level and the experience gained since reaching it, so the needs of
        // the levels already passed are added back. If those were 10 and 20, level 2 with 5 left
        // over would mean 35 in all.
        const auto passed = tables.experienceToNextLevel.begin() + answer["level"].asInt();
        EXPECT_EQ(std::accumulate(tables.experienceToNextLevel.begin(), passed, answer["current_exp"].asInt()),
                  experience);
        // Experience that reaches the next level's need must already have raised the level.
        EXPECT_LT(answer["current_exp"].asInt(), *passed);
    }
    EXPECT_EQ(codeOf(ask(player, "/card/upgrade", {{"cid", "0"}, {"type", "0"}})), 201);
}

TEST_F(Playing, ACardOfferSellsOnceADay) {
    Player player = newPlayer();
    const Json offers = ask(player, "/card/suggest/list")["data"];
    ASSERT_EQ(offers.size(), 3);

    // The request counts offers from 1 and the list from 0, so "2" is `offers[1]`. In a row,
    // element 0 is the card, 5 its price and 6 whether it is sold.
    const Json bought = ask(player, "/card/suggest/sell", {{"idx", "2"}})["data"];
    EXPECT_EQ(bought["gold"].asInt(), 1000 - offers[1][5].asInt());
    EXPECT_EQ(bought["card"][0], offers[1][0]);
    EXPECT_EQ(bought["card"][6].asInt(), 1);
    EXPECT_EQ(ask(player, "/card/suggest/list")["data"], Json::array({offers[0], bought["card"], offers[2]}));
    EXPECT_EQ(codeOf(ask(player, "/card/suggest/sell", {{"idx", "2"}})), 3032);

    // A minute less than a day is past midnight but still within the session. Yesterday's offers
    // no longer sell, and asking for the list brings new ones.
    now += kDay - kMinute;
    EXPECT_EQ(codeOf(ask(player, "/card/suggest/sell", {{"idx", "1"}})), 3031);
    EXPECT_EQ(ask(player, "/card/suggest/list")["data"][1][6].asInt(), 0);
}

TEST_F(Playing, BattlesCountTowardsThreeQuestsADayAndTheAchievements) {
    Player player = newPlayer();
    for (int done = 0; done < 3; ++done) {
        const Json quest = ask(player, "/reward/quest/get");
        // A battle counts one of everything, as far as its side allows: playing as the protector is quest 5.
        const Side side = quest["quest_id"].asInt() == 5 ? Side::Trade : Side::Thief;
        // Stops one battle short: a quest for 3 gets 2 here, is refused, and is completed by the
        // battle after that.
        for (int battle = 1; battle < quest["quest_count"].asInt(); ++battle) fightBot(player, false, 1, side);
        EXPECT_EQ(codeOf(ask(player, "/reward/quest/open")), 201);
        fightBot(player, false, 1, side);
        const Json egg = ask(player, "/reward/quest/open");
        EXPECT_EQ(egg["chtid"].asInt(), 4 + done);
        // The answer that pays one quest also hands out the next, except after the third, the last
        // of the day.
        EXPECT_EQ(egg["quest"].has("quest_id"), done < 2);
        EXPECT_NE(egg["quest"]["quest_id"], quest["quest_id"]);
    }
    EXPECT_EQ(codeOf(ask(player, "/reward/quest/get")), 201);
    now += kDay - kMinute;
    logIn(player);  // The battles took hours, and a session lasts a day.
    EXPECT_EQ(ask(player, "/reward/quest/get")["action_count"].asInt(-1), 0);

    fightBot(player, true, 1);
    // The quests' battles were all lost, so this is the first win to count.
    EXPECT_EQ(ask(player, "/reward/achievement/list")["data"][1][1].asInt(), 1) << "a protector's win";
    // Enough for all three stages at once, yet each claim pays only one of them, and the fourth
    // finds nothing left.
    edit(player, [](Account& account) { account.achievements[1].count = 1000; });
    int gems = stateOf(player)["ruby"].asInt();
    for (int stage = 0; stage < 3; ++stage) {
        const Json claim = ask(player, "/reward/achievement/open", {{"achid", "1"}})["data"];
        gems += tables.achievements[1][stage].reward.gems;
        EXPECT_EQ(claim["ruby"].asInt(), gems);
        EXPECT_EQ(claim["detail"][2].asInt(), stage + 1);
        EXPECT_EQ(ask(player, "/reward/achievement/list")["data"][1], claim["detail"]);
    }
    EXPECT_EQ(codeOf(ask(player, "/reward/achievement/open", {{"achid", "1"}})), 201);
}

TEST_F(Playing, ARankRewardGoesByTheBestRankEverHeld) {
    Player player = newPlayer();
    while (stateOf(player)["trophy_score"].asInt() < tables.rankThresholds[0]) fightBot(player, true);
    while (stateOf(player)["trophy_score"].asInt() >= tables.rankThresholds[0]) fightBot(player, false);
    // The score has reached the first threshold and fallen below it again, so the present rank
    // alone would not earn this egg. It is paid once, and the next rank was never reached.
    EXPECT_EQ(codeOf(ask(player, "/reward/rank/egg/open", {{"rank_id", "2"}})), 200);
    EXPECT_EQ(codeOf(ask(player, "/reward/rank/egg/open", {{"rank_id", "2"}})), 2320);
    EXPECT_EQ(codeOf(ask(player, "/reward/rank/egg/open", {{"rank_id", "3"}})), 2321);
}

TEST_F(Playing, TheTutorialGivesWhatItsStepsPointAt) {
    // Back to the default before the player is created, so that the account starts inside the
    // tutorial.
    config.skipTutorial = Config().skipTutorial;
    Player player = newPlayer();
    const auto owned = [&](const char* list) {
        std::vector<int> ids;
        const Json state = stateOf(player);
        for (const Json& card : state[list].items()) ids.push_back(card["id"].asInt());
        return ids;
    };
    const auto winAndOpenEgg = [&] {
        const Json egg = ask(player, "/reward/chest/tutorial/req");
        EXPECT_EQ(egg["slot"].asInt(), 1);
        ask(player, "/reward/chest/unlock", eggOf(egg));
        // A tutorial egg hatches within seconds, where others take minutes.
        now += 5;
        EXPECT_EQ(codeOf(ask(player, "/reward/chest/open", eggOf(egg))), 200);
    };
    EXPECT_THAT(owned("card_char"), testing::ElementsAre(0, 1));
    EXPECT_EQ(codeOf(ask(player, "/card/upgrade", {{"cid", "0"}, {"type", "0"}})), 201);
    // With no gold left, the upgrade after the first egg can only be paid from what that egg held.
    edit(player, [](Account& account) { account.gold = 0; });

    winAndOpenEgg();
    EXPECT_EQ(codeOf(ask(player, "/card/upgrade", {{"cid", "0"}, {"type", "0"}})), 200);
    EXPECT_THAT(owned("card_char"), testing::ElementsAre(0, 1, 3));
    EXPECT_THAT(owned("card_spell"), testing::ElementsAre(0));
    winAndOpenEgg();
    EXPECT_THAT(owned("card_char"), testing::ElementsAre(0, 1, 2, 3));

    // Starts at 2 because each egg requested above counted as a win. The final egg stays refused
    // until the seventh win, which moves `tutorial_complete` from 0 to 1; taking that egg makes it
    // 2.
    for (int wins = 2; wins < 7; ++wins) {
        const Json state = stateOf(player);
        EXPECT_EQ(state["tutorial_complete"].asInt(-1), 0);
        EXPECT_EQ(state["tutorial_campaign_level"].asInt(), wins);
        EXPECT_EQ(codeOf(ask(player, "/reward/chest/tutorial/complete")), 2311);
        EXPECT_EQ(codeOf(ask(player, "/reward/chest/tutorial/req")), 200);
    }
    EXPECT_EQ(stateOf(player)["tutorial_complete"].asInt(), 1);
    EXPECT_EQ(codeOf(ask(player, "/reward/chest/tutorial/complete")), 200);
    EXPECT_EQ(stateOf(player)["tutorial_complete"].asInt(), 2);
}

}  // namespace
}  // namespace master

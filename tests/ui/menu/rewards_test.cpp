// Opening eggs, the shop and the flying currency.

#include "platform/assets/assets.h"
#include "platform/ui/image.h"
#include "shell/convertor.h"
#include "ui/menu/menu_fixture.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

// Feeds rewards to the egg screen and reads what it shows back as short strings, so that a test
// can compare a whole step at once. An egg with n rewards takes n taps to reveal them, one more
// for the summary and a last one to close.
class EggOpening : public MenuTest {
protected:
    // Hands the rewards straight to the menu, with no request or answer in between. The 0.3
    // seconds let the screen appear before the first tap.
    void open(std::string_view rewards) {
        menu().f_Public_OpenEgg_OpenUnknownEgg(Json::parse(rewards));
        player.run(0.3);
    }

    // The default second is long enough for a reveal to finish. A shorter wait leaves the card in
    // mid-turn, which the test of the impatient tap relies on.
    void tapEgg(double thenWait = 1) {
        player.tap("btn_openegg_tap");
        player.run(thenWait);
    }

    /// The reward on show and the count of those to come, as in "gold +100, 2 left".
    std::string shown() {
        // The kinds share one place on the screen, so the first visible one is the reward on show.
        // While a card is still turning none is visible, and the result is "nothing".
        for (const char* kind : {"gold", "ruby", "card"}) {
            const std::string gain = fmt::format("step1/open_{}/txt_value", kind);
            if (!player.visible(gain)) continue;
            return fmt::format("{} {}, {} left", kind, player.textOf(gain), player.textOf("icon_egg_number/txt_value"));
        }
        return "nothing";
    }

    // Goes through slots 0 to 7 in order and tries each kind in each, so the result follows the
    // layout of the tiles. Hidden slots add nothing.
    std::vector<std::string> summary() {
        std::vector<std::string> tiles;
        for (int slot = 0; slot < 8; ++slot) {
            for (const char* kind : {"gold", "ruby", "card"}) {
                const std::string gain = fmt::format("dummy_cards/card{}/{}/txt_value", slot, kind);
                if (player.visible(gain)) tiles.push_back(fmt::format("{} {}", kind, player.textOf(gain)));
            }
        }
        return tiles;
    }
};

TEST_F(EggOpening, ARankRewardOpensOverTheLadderAndReturnsToIt) {
    // The master's own table says which egg a rank gives, and the ladder promises that one.
    platform::Assets& assets = player.world().assets();
    // The egg's id is looked up through both tables, so the test holds when the tables change.
    const std::string rankEgg = assets.readJson("tables/economy.json")["rank_egg"].asString();
    const int eggID = assets.readJson("tables/egg_contents.json")[rankEgg]["id"].asInt();
    const auto spriteOf = [](const NodeRef& image) { return image->get<platform::ui::Image>()->sprite()->name; };
    const auto sprite = [&](std::string_view path) { return spriteOf(player.visible(path)); };

    data().set_totalRankPoints(120);
    player.tap("btn_rank_info");
    EXPECT_EQ(sprite("btn_rank_reward1/icon"), cConvertor::f_Convert_EggID_To_Prefabname(eggID));
    // Three parents up is the node that holds the steps of all ranks, from where rank 6 can be
    // found as well.
    const NodeRef ladder = player.visible("btn_rank_reward1")->parent()->parent()->parent();
    EXPECT_EQ(spriteOf(ladder->find("gui_rank6/bg_rank_reward/dummy_egg")), sprite("btn_rank_reward1/icon"))
        << "the egg that waits for a higher rank";
    player.tap("btn_rank_reward1");
    // The doubled braces are fmt's escapes for literal ones; the single pair takes the egg's id.
    http->answer("/reward/rank/egg/open",
                 fmt::format(R"({{"code": 200, "chtid": {}, "gold": 40, "gold_plus": 40}})", eggID));
    tapEgg();
    EXPECT_EQ(shown(), "gold +40, 0 left");
    // With one reward, this tap leads to the summary and the next one closes the screen.
    tapEgg();
    tapEgg();
    EXPECT_FALSE(player.visible("btn_rank_reward1"));
    player.tap("btn_close_rank");
    EXPECT_EQ(topDialog(), NO_DIALOG);
}

TEST_F(EggOpening, RevealsEachRewardInTurnAndLeavesOutAnUnknownCard) {
    data().set_totalGold(340);
    // Five entries, but no card has the id 77, so the egg announces four: gold, ruby, one troop
    // and one spell.
    open(R"({"gold_plus": 100, "ruby_plus": 5, "card_char_plus": [{"id": 77, "num": 9}, {"id": 2, "num": 3}],
             "card_spell_plus": [{"id": 1, "num": 1}]})");
    EXPECT_EQ(player.textOf("step0/icon_egg_number/txt_value"), "4");

    tapEgg();
    EXPECT_EQ(shown(), "gold +100, 3 left");
    // The screen only displays the gain. It does not add it to the account data, so the total
    // stays at 340 here and after closing.
    EXPECT_EQ(player.textOf("bg_current_gold/txt_value"), "340");
    tapEgg();
    EXPECT_EQ(shown(), "ruby +5, 2 left");
    tapEgg();
    EXPECT_EQ(shown(), "card +3, 1 left");
    EXPECT_EQ(player.textOf("open_card/txt_name"), "Golem");
    EXPECT_TRUE(player.visible("fx_rare"));
    EXPECT_FALSE(player.visible("fx_common"));
    tapEgg();
    EXPECT_EQ(player.textOf("open_card/txt_name"), "Meteor");
    tapEgg();
    EXPECT_THAT(summary(), testing::ElementsAre("gold +100", "ruby +5", "card +3", "card +1"));
    tapEgg();
    EXPECT_FALSE(player.visible("gui_open_egg"));
    EXPECT_EQ(player.textOf("btn_gold/txt_value"), "340");
}

TEST_F(EggOpening, AnImpatientTapTurnsTheCardAtOnceAndSkipsNoReward) {
    open(R"({"ruby_plus": 5, "card_char_plus": [{"id": 0, "num": 2}]})");
    // After 0.1 seconds the card has not turned yet. The second tap completes that turn instead of
    // moving on to the next reward.
    tapEgg(0.1);
    EXPECT_EQ(shown(), "nothing");
    tapEgg(0.1);
    EXPECT_EQ(shown(), "ruby +5, 1 left");
    // Time alone must not move the screen on either, so the ruby is still there after two more
    // seconds.
    player.run(2);
    EXPECT_EQ(shown(), "ruby +5, 1 left");
}

TEST_F(EggOpening, CopesWithNoRewardsAndWithTooMany) {
    open("{}");
    tapEgg();
    EXPECT_TRUE(player.visible("step2"));
    EXPECT_THAT(summary(), testing::IsEmpty());

    Json troops;
    // Ids 0 to 9 come with 1 to 10 copies, so each tile's text tells which card it is: "card +8"
    // is id 7.
    for (int id = 0; id < 10; ++id) troops.push(Json::object({{"id", id}, {"num", id + 1}}));
    open(Json::object({{"card_char_plus", troops}}).dump());
    // Eleven taps: ten reveal the cards and the last one opens the summary, which has room for
    // eight.
    for (int reward = 0; reward <= 10; ++reward) tapEgg();
    EXPECT_THAT(summary(), testing::AllOf(testing::SizeIs(8), testing::Contains("card +8")));
}

class Shop : public MenuTest {
protected:
    // The answer can be given only once the tap has opened the shop and asked for the offers. In
    // each row the first value is the card's id, the fifth the copies, the sixth the price and the
    // last whether it is bought. The second offer is thus sold already, and the third names an
    // unknown card.
    Shop() {
        player.tap("btn_shop");
        http->answer("/card/suggest/list", R"({"code": 200, "data": [
            [5, 1, 0, 1, 10, 60, 0], [1, 2, 1, 2, 4, 200, 1], [77, 1, 2, 3, 1, 500, 0]]})");
        player.step();
    }

    /// The dialog that a tap opens, which is then closed again.
    DIALOG_TYPE answerTo(std::string_view button) {
        // The dialogs are removed after reading the top one, since a dialog left open would lie
        // over the button that is tapped next.
        player.tap(button);
        const DIALOG_TYPE opened = topDialog();
        dialogs().f_Public_RemoveAllDialog();
        return opened;
    }
};

TEST_F(Shop, GoldPacksShowAndCheckWhatTheMasterCharges) {
    const Json packs = player.world().assets().readJson("tables/economy.json")["gold_packs"];
    player.reach("btn_buy_gold0/price");
    for (int pack = 0; pack < 3; ++pack) {
        const std::string button = fmt::format("btn_buy_gold{}", pack);
        const int price = packs[pack]["gems"].asInt();
        // Checks both sides of the limit: one gem short is refused, the exact price is accepted.
        data().set_totalGem(price - 1);
        EXPECT_EQ(answerTo(button), NOT_ENOUGH_GEM_TO_BUY_GOLD);
        data().set_totalGem(price);
        EXPECT_EQ(answerTo(button), CONFIRM_BUY_GOLD);
        EXPECT_EQ(player.textOf(button + "/price/txt_value"), std::to_string(price));
        EXPECT_EQ(player.textOf(button + "/txt_amount"), packs[pack]["gold"].asString());
    }

    player.tap("btn_buy_gold1");
    // The gems fall while the confirmation is already open, so confirming has to check the price
    // again, and no request may go out.
    data().set_totalGem(199);
    EXPECT_EQ(answerTo("btn_buy_gold_confirm1"), NOT_ENOUGH_GEM_TO_BUY_GOLD);
    EXPECT_TRUE(http->sent("/reward/buy").empty());
}

TEST_F(Shop, ACardOfferIsBoughtOnceAndAnUnknownOneIsLeftOut) {
    EXPECT_FALSE(player.visible("btn_buy_bg_card2"));
    EXPECT_EQ(answerTo("btn_buy_bg_card1"), ALREADY_BUY_THIS_CARD);
    data().set_totalGold(59);
    EXPECT_EQ(answerTo("btn_buy_card0"), NOT_ENOUGH_GOLD_TO_BUY_CARD);
    EXPECT_EQ(player.textOf("btn_buy_bg_card0/dummy_card/card_upgrade/bar/txt_value"), "0/2");

    data().set_totalGold(60);
    player.tap("btn_buy_card0");
    player.tap("btn_buy_card_confirm0");
    EXPECT_EQ(sent("/card/suggest/sell", "idx"), "1");
    http->answer("/card/suggest/sell", R"({"code": 200, "data": {"gold": 0, "card": [5, 1, 0, 1, 10, 60, 1]}})");
    // The bar counts from 0 to 10 copies in a little over a second. At 0.6 seconds it is about
    // halfway, and two values are allowed because the exact frame may vary.
    player.run(0.6);
    const std::string count = "dummy_buy_card0/card_upgrade/bar/txt_value";
    EXPECT_THAT(player.textOf(count), testing::AnyOf("4/2", "5/2"));
    player.run(0.7);
    EXPECT_EQ(player.textOf(count), "10/2");
    EXPECT_FALSE(player.visible("btn_buy_card_confirm0"));
    EXPECT_TRUE(player.visible("btn_buy_bg_card0/dummy_purchased"));
}

using FlyingCurrency = MenuTest;

TEST_F(FlyingCurrency, FliesByTheAmountAndThenCountsUp) {
    const auto flying = [] {
        return std::ranges::count_if(world().scene().root().children(),
                                     [](NodeRef node) { return node->name().starts_with("gui_effect_"); });
    };
    for (const auto& [gain, icons] : {std::pair{0, 0}, {39, 1}, {80, 2}, {1000, 10}}) {
        SCOPED_TRACE(gain);
        const int before = data()._totalGem();
        // The data holds the new total before the icons start. The label must still show the old
        // one until they have landed, which is what the two checks below tell apart.
        data().set_totalGem(before + gain);
        menu().f_Public_EffectGem({270, 300}, before, before + gain);
        player.run(0.3);
        EXPECT_EQ(flying(), icons);
        EXPECT_EQ(player.textOf("btn_gem/txt_value"), std::to_string(before));
        player.run(2.5);
        EXPECT_EQ(flying(), 0);
        EXPECT_EQ(player.textOf("btn_gem/txt_value"), std::to_string(before + gain));
    }
}

}  // namespace
}  // namespace duskwend

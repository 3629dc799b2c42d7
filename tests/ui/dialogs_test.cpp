/*
 * Drives the dialog controller without the menu around it. Each test prepares the player's data,
 * opens dialogs through the controller, and reads the nodes of the dialog opened last, by path.
 * Countdowns move only when the test both steps the game and calls the controller's update, so
 * those two come in pairs before a time or price is read. The card figures are checked straight
 * from their function, with no dialog open.
 */
#include "platform/assets/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "shell/language_controller.h"
#include "support/journey.h"
#include "support/services_test.h"
#include "ui/dialogs/card_figures.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;
using enum CHAR_CARD_ID;
namespace ui = platform::ui;

const Json kPreview = Json::parse(R"({"convert_time": 10, "gold_min": 120, "gold_max": 240, "total_card": 18,
    "rare_min": 3, "epic_min": 1, "legend_min": 0, "ruby_open": 18, "duration": 180})");
// A row reads id, count, stage, goal: [4, 12, 1, 30] is achievement 4 in stage 1 with 12 of 30
// done.
const Json kAchievements = Json::parse(R"({"data": [[0, 3, 0, 5], [1, 50, 1, 50], [2, 2500, 3, 2500], [3, 120, 1, 500],
    [4, 12, 1, 30], [9, 1, 0, 1], [-1, 1, 0, 1]]})");

class DialogsTest : public ServicesTest {
protected:
    DialogsTest() {
        data().set_userName("Nguyễn Ugg");
        data().set_totalRankPoints(340);
        data().m_UserAccountManager.set_currentLevel(4);
        data().m_UserSlotDataManager.f_Public_InsertNewSlot(2, "key", 5400, 1, 1);
        own(C007_SHAMAN, 2, 50);
    }

    static cDialogController& dialogs() { return *cDialogController::Instance(); }
    // Searches from the dialog opened last, so a lower one can't be read until those above it are
    // closed. An empty path gives the dialog's own root.
    static NodeRef element(std::string_view path) { return dialogs().f_Public_GetLastDialogGameObject()->find(path); }
    static std::string text(std::string_view path) { return element(path)->get<ui::Text>()->text(); }
    static bool isOn(std::string_view path) { return element(path)->isActive(); }
    static void own(CARD_ID card, int level, int copies) {
        data().m_CardManager.m_UserCards.f_Public_Set_CardData({card, level, copies});
    }

    /// Opens any dialog as its opener would.
    static void open(DIALOG_TYPE type) {
        // Dialogs that take arguments of a certain shape are listed here; the others get a lone
        // "Mara" in the default case below.
        const std::map<DIALOG_TYPE, ARGUMENTS> arguments = {{LINK_FACEBOOK_ACCOUNT, {"alias", "Mara", 4, 620}},
                                                            {LINK_GOOGLE_ACCOUNT, {"alias", "Mara", 4, 620}},
                                                            {LINK_DEVICE_GENERATE_CODE, {"K7QW4MZX9HPD2RTB", 300}},
                                                            {LINK_DEVICE_NOTIFY, {"txt_link_device_notify6"}},
                                                            {LINK_DEVICE_CONFIRM, {"K7QW4MZX9HPD2RTB"}},
                                                            {CONFIRM_BUY_GOLD, {1}},
                                                            {CONFIRM_BUY_CARD, {1, 10, 200, 2, 0}}};
        Json board;
        for (int i = 0; i < 60; ++i) {
            // Ranks fall by 230 a row and drop below zero from Player 11 on: 2400 - 11 * 230 =
            // -130.
            board.edit("data").push(Json::object({{"name", fmt::format("Player {}", i)}, {"rank", 2400 - i * 230}}));
        }
        switch (type) {
            case CARD_INFO: return dialogs().f_Public_ShowDialog_CardInfo(C007_SHAMAN);
            case CARD_UPGRADE_SCREEN: return dialogs().f_Public_ShowDialog_CardUpgradeScreen(C007_SHAMAN);
            case EGG_INFO: return dialogs().f_Public_ShowDialog_EggInfo(kPreview, "key");
            case BUY_EGG_INFO: return dialogs().f_Public_ShowDialog_BuyEggInfo(kPreview, 2);
            case LEADER_BOARD: return dialogs().f_Public_ShowDialog_LeaderBoard(board);
            case ACHIEVEMENTS: return dialogs().f_Public_ShowDialog_Achievements(kAchievements);
            default:
                dialogs().f_Public_ShowDialog(type, arguments.contains(type) ? arguments.at(type) : ARGUMENTS{"Mara"});
        }
    }
};

TEST_F(DialogsTest, EveryDialogIsReadableInBothLanguages) {
    for (int card = 0; card < 10; ++card) data().m_UserAccountManager.m_CardDic.push_back({{card, 0}, card, 1});
    game.instantiate(Template::parse(game.assets(), "behind", R"({"extends": ["screen", "backdrop"]})"));
    for (const auto& [language, code] : {std::pair(LANGUAGE::ENGLISH, "en"), std::pair(LANGUAGE::VIETNAM, "vn")}) {
        data().set_language(language);
        for (int number = 1; number < k_TotalDialogTypes; ++number) {
            const auto type = static_cast<DIALOG_TYPE>(number);
            open(type);
            ASSERT_EQ(dialogs().f_Public_GetLastDialogType(), type);
            // The update fills in what counts down, and the half second lets the dialog settle
            // before its picture is taken.
            dialogs().f_Update();
            game.run(0.5);
            savePicture(game, fmt::format("{}_{}", f_GetDialogInfo(type).m_PrefabName, code));
            dialogs().f_Public_RemoveAllDialog();
        }
    }
}

TEST_F(DialogsTest, LaterDialogsDrawAboveAndCloseFirst) {
    open(EXIT_GAME);
    const NodeRef lower = element("");
    // A new dialog goes one above the top one, whatever order that has: 7 here, so CREDIT gets 8
    // and the second EXIT_GAME 9.
    lower->get<ui::Canvas>()->setOrder(7);
    open(CREDIT);
    open(EXIT_GAME);
    EXPECT_EQ(element("")->get<ui::Canvas>()->order(), 9);

    // Of two dialogs with the same type, the later one goes. The general call then opens no
    // CARD_INFO, which needs a card and has its own method, so CREDIT stays on top.
    dialogs().f_Public_RemoveDialog(EXIT_GAME);
    dialogs().f_Public_ShowDialog(CARD_INFO);
    EXPECT_EQ(dialogs().f_Public_GetLastDialogType(), CREDIT);
    EXPECT_EQ(dialogs().f_Public_GetDialogGameObjectType(EXIT_GAME), lower);
}

TEST_F(DialogsTest, DialogsLostWithTheirSceneNoLongerCount) {
    open(LINK_DEVICE_GENERATE_CODE);
    open(SESSION_EXPIRED);
    game.scene().clear(false);
    EXPECT_FALSE(dialogs().f_Public_CheckHasDialog() || dialogs().f_Public_CheckExistDialogType(SESSION_EXPIRED));
    // The code dialog has a countdown that this update would write to, but its nodes went with the
    // scene.
    dialogs().f_Update();
}

TEST_F(DialogsTest, TheBackKeyClosesOnlyWhatNeedsNoAnswer) {
    // Dialogs that stay open pile up under the next one, which is harmless because the check asks
    // for one type at a time. LEAVE_OPEN_BETA stays open too, but the key quits the game.
    for (const auto& [type, closes] : {std::pair(SETTINGS, true),
                                       {REQUEST_DISCONNECTED, true},
                                       {LINK_FACEBOOK_ACCOUNT, true},
                                       {LINK_GOOGLE_ACCOUNT, false},
                                       {SESSION_EXPIRED, false},
                                       {LEAVE_OPEN_BETA, false}}) {
        open(type);
        dialogs().f_Public_ProcessBackKey();
        game.step();
        EXPECT_EQ(dialogs().f_Public_CheckExistDialogType(type), !closes) << f_GetDialogInfo(type).m_Name;
        EXPECT_EQ(game.hasQuit(), type == LEAVE_OPEN_BETA);
    }
}

TEST_F(DialogsTest, AnEggOffersWhatItsStateAllowsAndItsPriceFalls) {
    open(EGG_INFO);
    // Before the start, the time comes from the preview's 180 minutes, shown with one second more,
    // and not from the slot's 5400 seconds.
    EXPECT_EQ(text("bg/dummy_open/bg_waiting_to_break/btn_startunlock/txt_value"), "03:00:01");
    // The preview promises no legendary cards (legend_min is 0), so their entry is hidden.
    EXPECT_FALSE(isOn("bg/bg1/bg2/dummy_card/legendary"));

    cUserSlotDataManager& slots = data().m_UserSlotDataManager;
    slots.f_Public_GetEggInfo_UseEggKey("key")->f_Public_StartUnlockEgg();
    slots.f_Public_InsertNewSlot(2, "other", 60, 1, 2);
    // While "key" is hatching, the other egg can't be started and says so instead.
    dialogs().f_Public_ShowDialog_EggInfo(kPreview, "other");
    EXPECT_TRUE(isOn("bg/dummy_open/bg_has_breaking") && !isOn("bg/dummy_open/bg_waiting_to_break"));

    open(EGG_INFO);
    // Leaves 3725.5 seconds: 1 hour, 2 minutes and 5 seconds once the fraction is cut. At 10
    // minutes a gem that is 62.09 / 10 = 6.2, rounded up to 7.
    game.step(5400 - 3725.5);
    dialogs().f_Update();
    EXPECT_EQ(text("bg/dummy_open/bg_breaking/txt_time"), "01:02:05");
    EXPECT_EQ(text("bg/dummy_open/bg_breaking/btn_opennow/txt_value"), "7");
    // A rate of 0 must not divide by zero; it counts as one minute a gem, so 62.09 minutes cost
    // 63.
    data().set_convertGemAndTime(0);
    dialogs().f_Update();
    EXPECT_EQ(text("bg/dummy_open/bg_breaking/btn_opennow/txt_value"), "63");
}

TEST_F(DialogsTest, ALinkCodeDisappearsWhenItRunsOut) {
    open(LINK_DEVICE_GENERATE_CODE);
    game.step(0.5);
    dialogs().f_Update();
    EXPECT_EQ(text("bg/bg1/txt_code_valid_value"), "00:04:59");
    // 300.5 seconds have now passed since the code was given 300, so it has run out.
    game.step(300);
    dialogs().f_Update();
    EXPECT_EQ(text("bg/bg1/bg2/txt_code"), "");
}

TEST_F(DialogsTest, AchievementRowsFollowTheirStage) {
    open(ACHIEVEMENTS);
    const std::string list = "bg/bg1/scroll_view/view_port/content/";
    EXPECT_EQ(text(list + "a4/dummy_counting/bar/txt_value"), "12/30");
    // Stage 1 means one star is earned: star 0 is lit and star 1 still grey.
    EXPECT_TRUE(!isOn(list + "a4/icon_star0/grey") && isOn(list + "a4/icon_star1/grey"));
    EXPECT_TRUE(isOn(list + "a1/dummy_done") && isOn(list + "a2/dummy_completed"));
    // The arguments are id, stage, count and goal, another order than in the list's rows. The new
    // goal of 250 is above the count of 50, so the row goes back to counting.
    dialogs().f_Public_RefreshDialog_Achievement(1, 2, 50, 250);
    EXPECT_TRUE(isOn(list + "a1/dummy_counting") && !isOn(list + "a1/dummy_done"));
}

TEST_F(DialogsTest, TheLadderOpensAtThePlayersRankAndOffersWhatTheyHaveEverReached) {
    // The highest rank of 600 decides on the rewards, not the present 340 points. Reward 1 is
    // already taken and 4 is out of reach, which leaves 2 and 3.
    data().m_UserAccountManager.m_HighestRank = 600;
    data().m_RankRewardDataManager.f_Public_AlreadyGetReward(1);
    open(RANK_INFO);
    game.run(0.5);
    const std::string ladder = "scroll_view/view_port/content";
    EXPECT_FLOAT_EQ(element(ladder)->get<ui::Rect>()->anchoredPosition().y, 6400);
    for (int rank = 1; rank <= 4; ++rank) {
        EXPECT_EQ(isOn(fmt::format("{0}/gui_rank{1}/bg_rank_reward/btn_rank_reward{1}", ladder, rank)),
                  rank == 2 || rank == 3);
    }
}

TEST_F(DialogsTest, TheProfileListsCardsByUseAndEqualOnesInTheirOrder) {
    // A card's use is the sum of its two numbers: 10 + 0 puts c003 first, while c002 (3 + 1) and
    // c001 (2 + 2) tie at 4 and keep the order they have here. Card 77 is left out although its 99
    // is the highest.
    data().m_UserAccountManager.m_CardDic = {
        {C002_MONKEY, 3, 1}, {C001_BIG_CROOD, 2, 2}, {C003_GOLEM, 10, 0}, {{77, 0}, 99, 0}};
    open(USER_PROFILE);
    std::vector<std::string> shown;
    for (const NodeRef& card : element("bg/bg1/scroll_view/view_port/content/bg5/contain")->children()) {
        if (card->isActive()) shown.push_back(card->get<ui::Image>()->sprite()->name);
    }
    EXPECT_THAT(shown, testing::ElementsAre("card_c003", "card_c002", "card_c001"));
}

TEST_F(DialogsTest, GainsShowOnlyWhileTheCardCanBeUpgraded) {
    const int highest = data().m_CardManager.f_Public_Common_GetCardPropertiesInfo(C007_SHAMAN).m_MaxLevel;
    open(CARD_INFO);
    // Level 0 without copies still has the upgrade button but shows no gain; at the highest level
    // both are gone, however many copies there are.
    for (const auto& [level, copies, showsGain] : {std::tuple(0, 999, true), {0, 0, false}, {highest, 9999, false}}) {
        own(C007_SHAMAN, level, copies);
        dialogs().f_Public_RefreshDialog_CardInfo();
        EXPECT_EQ(isOn("bg/dummy_summary/dummy0/txt_value_upgrade"), showsGain);
        EXPECT_EQ(isOn("bg/btn_cardinfo_upgrade"), level < highest);
        EXPECT_FALSE(isOn("bg/dummy_summary/dummy2/txt_value_upgrade"));
    }
}

TEST_F(DialogsTest, CardFiguresAreWorkedOutFromTheCatalogue) {
    using enum SPELL_CARD_ID;
    // Each case gives the card's values by level, the row to look at, and the text expected at
    // level 0. A gain is the step to the next level, so HP 61 and 67 give 61+6. Root's step of
    // 0.456 is cut to 0.45, not rounded. A single number has no next level and so no gain, and a
    // range of 0 reads as a word.
    const std::tuple<CARD_ID, const char*, int, const char*> cases[] = {
        {S001_STONE_RAIN, R"({"DMG": [25, 31]})", 1, "20+4"},
        {S004_ROOT, R"({"DUR": [2, 2.456]})", 0, "2+0.45"},
        {S003_HEAL, R"({"RAD": 3.5})", 4, "3.5"},
        {C016_EWE, R"({"HP": [61, 67]})", 1, "61+6"},
        {C007_SHAMAN, R"({"MML": [0, 2]})", 8, "1+2"},
        {C010_CONCA, R"({"CCCL": [3, 4]})", 7, "3"},
        {C001_BIG_CROOD, R"({"AR": 0})", 4, "Melee"}};
    for (const auto& [card, node, row, expected] : cases) {
        const auto figures = f_CardFigures({.m_CardID = card, .m_Node = cCardNode(Json::parse(node))}, 0);
        const auto figure = std::ranges::find(figures, row, &CARD_FIGURE::m_Row);
        ASSERT_NE(figure, figures.end()) << card._name();
        EXPECT_EQ(figure->m_Value + (figure->m_Gain ? '+' + *figure->m_Gain : ""), expected);
    }
}

TEST_F(DialogsTest, AFinishedCardShowsAFullBarWithoutAPriceOrABadge) {
    // The fixture's own cards go first, so that the badge count of 0 speaks for the finished card
    // alone.
    data().m_CardManager.m_UserCards.f_Public_Remove_AllCards();
    own(C007_SHAMAN, data().m_CardManager.f_Public_Common_GetCardPropertiesInfo(C007_SHAMAN).m_MaxLevel, 120);
    open(CARD_INFO);
    EXPECT_EQ(text("bg/dummy_card_info/gui_card/card_upgrade/bar/txt_value"), "MAX");
    EXPECT_EQ(data().m_NotificationManager._countTroopUpgrade(), 0);
    game.run(0.5);
    savePicture(game, "dialog_mainmenu_cardinfo_max");
}

TEST_F(DialogsTest, GoldPacksAreOfferedAsTheMasterSellsThem) {
    const Json packs = game.assets().readJson("tables/economy.json")["gold_packs"];
    // The dialog is asked for packs 0 to 2 by index, so a table of another size stops the test
    // here.
    ASSERT_EQ(packs.size(), 3);
    for (int pack = 0; pack < packs.size(); ++pack) {
        dialogs().f_Public_ShowDialog(CONFIRM_BUY_GOLD, {pack});
        const std::string offer = fmt::format("bg/bg1/dummy_buy_gold{}", pack);
        EXPECT_EQ(text(offer + "/amount/txt_value"), packs[pack]["gold"].asString());
        EXPECT_EQ(text(fmt::format("{}/btn_buy_gold_confirm{}/txt_value", offer, pack)),
                  packs[pack]["gems"].asString());
    }
}

}  // namespace
}  // namespace duskwend

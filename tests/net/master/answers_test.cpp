/*
 * Feeds scripted master server answers to the real client and checks what they leave behind in the
 * player's data, the session and the open dialogs. The usual course is a login through the
 * fixture, a request through handler(), its end through answer(), and then a look at the state.
 * Most numbers expected here follow from the account in loginAnswer(), such as 500 gold, 60 gems
 * and an egg waiting in slot 2. The data lives in singletons, so steps and table rows within one
 * test build on each other.
 */
#include "net/master/client_fixture.h"
#include "platform/core/settings.h"
#include "platform/services/games_service.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

using Answers = MasterClientTest;
using enum DIALOG_TYPE;
using enum USER_SLOT_STATE;

// Character id 0 in the server's answers. The fixture's login grants it at level 2 with 11 cards.
constexpr CARD_ID kBigCrood = CHAR_CARD_ID::C001_BIG_CROOD;
// Character id 2 in the server's answers, which the fixture's login does not grant.
constexpr CARD_ID kGolem = CHAR_CARD_ID::C003_GOLEM;

// "gold" and "ruby" are new totals: 640 is the login's 500 with gold_plus already in it, so adding
// the 140 again would give 780. The card numbers are increments. Character 99 does not exist and
// must be skipped without losing the cards after it.
constexpr const char* kReward = R"({"code":200,"gold":640,"ruby":55,"gold_plus":140,"chtid":7,
    "card_char_plus":[{"id":0,"num":4},{"id":99,"num":1},{"id":2,"num":2}],"card_spell_plus":[{"id":1,"num":1}]})";

// Takes the server's slot number, which starts at 1, while the manager's index starts at 0:
// slot(2) reads index 1.
cUserSlotData& slot(int number) {
    return *cDataManager::Instance()->m_UserSlotDataManager.f_Public_GetEggInfo(number - 1);
}

// Writes the calls down as text in the order they come, so one comparison shows missing, repeated
// and reordered ones. The completion is left uncalled.
struct RecordingGamesService : platform::GamesService {
    void signOut() override { calls.emplace_back("sign out"); }
    void incrementAchievement(std::string_view id, int steps, const Completion&) override {
        calls.push_back(fmt::format("{} +{}", id, steps));
    }

    std::vector<std::string> calls;
};

// The cards added before the login stand for leftovers of an earlier state. Golem is missing from
// the answer, so it has to vanish both from the owned cards and from the selected ones.
TEST_F(Answers, ALoginReplacesThePlayersStateWithTheServers) {
    data().m_CardManager.m_UserCards.f_Public_AddCard(kGolem, 5, 1);
    for (const CARD_ID card : {kBigCrood, kGolem})
        data().m_CardManager._selectedCharCards().f_Public_AddCard(card, 1, 0);
    logIn(Json::parse(R"({"status_name": 1, "card_spell": [{"id": 50, "level": 1, "remain_card": 1}],
        "daily_chest": {"free_weight": 2, "open_time": "2031-07-04 07:00:00", "next_time": 240},
        "chest_reward": [{"chtid": 8, "chtkey": "k", "duration": 60, "slot": 3, "status": 1, "date_unlock": "2031-07-04 08:30:00"}],
        "quest": {"quest_id": 3, "quest_name": "Cast", "quest_count": 8, "action_count": 2}})"));

    EXPECT_EQ(connector()._accessToken(), kToken);
    EXPECT_EQ(std::tuple(data()._userName(), data()._isAlreadyChangeName()), std::tuple("Grug", true));
    EXPECT_EQ(std::tuple(data()._totalGold(), data()._totalGem(), data()._totalRankPoints()), std::tuple(500, 60, 120));
    EXPECT_EQ(data().m_UserAccountManager._currentEXP(), 7);
    // The two are characters 0 and 1. Golem is gone, and spell 50 from the answer is not counted.
    EXPECT_EQ(data().m_CardManager.m_UserCards.f_Public_GetTotalCardType(), 2);
    // Big Crood was selected at level 1 and now shows the level 2 that the server gave.
    EXPECT_THAT(data().m_CardManager._selectedCharCards().f_Public_GetAllCards(),
                testing::ElementsAre(testing::Field(&CARD_TOTAL_DATA::m_Level, 2)));
    // next_time is in minutes: 07:00 plus 240 minutes is 11:00, two hours after the login_time of
    // 09:00.
    EXPECT_NEAR(data().m_FreeEggManager.m_TimeHandler.f_Public_GetRemainWaitingTime(), 7200, 1);
    // Unlocked at 08:30 for 60 minutes, the egg has 1800 seconds left at 09:00. The client adds
    // one second to a duration.
    EXPECT_NEAR(slot(3).m_TimeHandler.f_Public_GetRemainWaitingTime(), 1801, 1);
    EXPECT_EQ(data().m_DailyQuestManager.m_QuestActionCountCurrent, 2);
    EXPECT_TRUE(cTutorialController::Instance()->_isDoneAll());
    EXPECT_TRUE(isSaved());

    // This answer has no daily_chest and no quest, and its tutorial_complete is null. The free
    // egg's countdown stops, while the quest and the finished tutorial stay as they were.
    logIn(Json::parse(R"({"tutorial_complete": null})"));
    EXPECT_TRUE(cTutorialController::Instance()->_isDoneAll());
    EXPECT_FALSE(data().m_FreeEggManager.m_TimeHandler._isWaitingTime());
    EXPECT_EQ(data().m_DailyQuestManager.m_QuestID, 3);
}

// A refusal, unreadable text, or a success whose token is absent or empty must leave save, token
// and dialogs alone, for the login as well as for the relogin.
TEST_F(Answers, OnlyASuccessWithATokenRenewsTheSession) {
    logIn();
    const std::string save = storedSave();
    for (const char* text : {R"({"code":200})", R"({"code":200,"data":{"token_id":""}})", R"({"code":1102})", "?"}) {
        handler().f_Public_ClientRequest_LoginToMasterServer(false, false);
        handler().f_Public_ClientRequest_ReloginToMasterServer();
        answer("/auth/login", text);
        answer("/auth/relogin", text);
    }
    // Saving by hand brings a change that so far exists only in memory into the comparison.
    data().f_Public_SaveDataToLocal();
    EXPECT_EQ(storedSave(), save);
    EXPECT_EQ(connector()._accessToken(), kToken);
    EXPECT_EQ(topDialog(), NO_DIALOG);

    // A relogin takes over the token and the cards but not the money: the answer says 1 gold and
    // the total stays at 500.
    handler().f_Public_ClientRequest_ReloginToMasterServer();
    answer("/auth/relogin",
           loginAnswer(Json::parse(R"({"token_id":"new","gold":1,"card_char":[{"id":2,"level":4,"remain_card":9}]})")));
    EXPECT_EQ(connector()._accessToken(), "new");
    EXPECT_EQ(owned(kGolem).m_Level, 4);
    EXPECT_EQ(data()._totalGold(), 500);
}

// The game stays on the splash screen throughout, so the answers have to reach the data without
// the menu's help. The unlock's answer names no slot; slot 2 follows from the chest id and key of
// the request.
TEST_F(Answers, AnEggHatchesAndOpensEvenAfterTheMenuWasLeft) {
    logIn();
    handler().f_Public_ClientRequest_UnlockChest(7, "waiting");
    answer("/chest/unlock", R"({"code":200})");
    EXPECT_EQ(slot(2).m_SlotState, S3_EGG_IS_HATCHING);

    handler().f_Public_ClientRequest_OpenChestUseRuby(7, "waiting");
    answer("/chest/ruby/open", kReward);
    EXPECT_EQ(slot(2).m_SlotState, S1_NO_EGG);
    EXPECT_EQ(std::tuple(data()._totalGold(), data()._totalGem()), std::tuple(640, 55));
    // The login's 11 cards and the 4 from the egg make 15, and the level stays at 2.
    EXPECT_EQ(owned(kBigCrood), (CARD_TOTAL_DATA{kBigCrood, 2, 15}));
    // A card that the player did not own starts at level 0.
    EXPECT_EQ(owned(kGolem), (CARD_TOTAL_DATA{kGolem, 0, 2}));
    EXPECT_EQ(data().m_NotificationManager._countTroopNew(), 2) << "Golem and Meteor, but no card 99";
    EXPECT_TRUE(isSaved());
}

// The trophies are stored in all three cases, but the egg only in the last. The first two answers
// name an egg and slot 1 as well, so it is the lost battle and code 2305 that keep the slot empty.
// The win comes last because it fills the slot.
TEST_F(Answers, ABattlesEggGoesIntoItsSlotUnlessItWasLostOrAllAreFull) {
    logIn();
    const std::tuple<const char*, int, USER_SLOT_STATE> cases[] = {
        {R"({"code":200,"win_type":"lose","trophy_score":105,"chtid":7,"chtkey":"no","slot":1})", 105, S1_NO_EGG},
        {R"({"code":2305,"trophy_score":135,"chtid":7,"chtkey":"no","slot":1})", 135, S1_NO_EGG},
        {R"({"code":200,"win_type":"win","trophy_score":165,"chtid":8,"chtkey":"won","slot":1,"duration":2.5})", 165,
         S2_EGG_IS_WAITING_TO_HATCH},
    };
    for (const auto& [text, trophies, state] : cases) {
        handler().f_Public_ClientRequest_RequestChestRewardWhenPlayingWithBot("key", true, "[]", "[]");
        answer("/bot/chest", text);
        EXPECT_EQ(data()._totalRankPoints(), trophies);
        EXPECT_EQ(slot(1).m_SlotState, state);
        EXPECT_TRUE(isSaved());
    }
    // 2.5 minutes are 150 seconds, plus the one second that the client adds.
    EXPECT_EQ(slot(1).m_Duration, 151);
    EXPECT_TRUE(data().m_NotificationManager.m_EggSlotNew[0]);
}

// The answer brings its own server time. At 12:00, an egg due at 09:00 plus 240 minutes, which is
// 13:00, is 3600 seconds away; counted from the login's 09:00 it would be 14400.
TEST_F(Answers, AFreeEggThatIsNotDueSetsTheCountdownRight) {
    logIn();
    handler().f_Public_ClientRequest_OpenEggFree();
    answer(
        "/chest/daily",
        R"({"code":2304,"datetime":"2031-07-04 12:00:00","free_weight":1,"open_time":"2031-07-04 09:00:00","next_time":240})");
    EXPECT_NEAR(data().m_FreeEggManager.m_TimeHandler.f_Public_GetRemainWaitingTime(), 3600, 1);
    EXPECT_EQ(data()._totalGold(), 500);
}

// Codes 200 and 2312 end the tutorial, the others leave it open. Gold is sent with every code but
// may be taken only with 200.
TEST_F(Answers, TheTutorialEndsOnlyWhenItsEggIsGrantedOrWasTakenBefore) {
    for (const auto& [code, ends] : {std::pair(200, true), {2312, true}, {2311, false}, {901, false}, {0, false}}) {
        // Logging in again sets the tutorial back to unfinished and the gold to 500, so no round
        // inherits the result of the one before.
        logIn(Json::object({{"tutorial_complete", 1}}));
        handler().f_Public_ClientRequest_OpenChestCampaign();
        answer("/tutorial/complete", Json::object({{"code", code}, {"gold", 900}}).dump());
        EXPECT_EQ(cTutorialController::Instance()->_isDoneAll(), ends) << code;
        EXPECT_EQ(data()._totalGold(), code == 200 ? 900 : 500) << code;
    }
}

TEST_F(Answers, UpgradesPurchasesAndRankEggsStoreTheServersFigures) {
    logIn();
    handler().f_Public_ClientRequest_UpgradeCard(SPELL_CARD_ID::S001_STONE_RAIN);
    // The card's figures replace the login's level 1 and 3 cards. The outer level is the player's
    // own, and its rise from 1 to 2 calls for the level-up dialog.
    answer("/card/upgrade", R"({"code":200,"gold":480,"level":2,"current_exp":1,"card":{"level":2,"remain_card":0}})");
    EXPECT_EQ(owned(SPELL_CARD_ID::S001_STONE_RAIN), (CARD_TOTAL_DATA{SPELL_CARD_ID::S001_STONE_RAIN, 2, 0}));
    EXPECT_TRUE(data()._isShowLevelUpDialog());

    handler().f_Public_ClientRequest_CardShopBuy(1);
    answer("/suggest/sell", R"({"code":200,"data":{"gold":280,"card":[2,2,0,0,4,200,1]}})");
    EXPECT_EQ(owned(SPELL_CARD_ID::S003_HEAL).m_Total, 4);
    EXPECT_EQ(data()._totalGold(), 280);
    // Heal was not owned before, yet a bought card is not counted as new, unlike one from an egg.
    EXPECT_EQ(data().m_NotificationManager._countTroopNew(), 0);
    EXPECT_TRUE(isSaved());

    handler().f_Public_ClientRequest_GetRankRewardEgg(2);
    answer("/rank/egg", kReward);
    // The request counts ranks from 1 and the manager from 0, so rank 2 is index 1 and index 2
    // must stay unclaimed.
    EXPECT_TRUE(data().m_RankRewardDataManager.f_Public_IsAlreadyGetReward(1));
    EXPECT_FALSE(data().m_RankRewardDataManager.f_Public_IsAlreadyGetReward(2));
}

// A name taken from a social network leaves the player's one rename unused. It has to come first
// in the list, as the typed name sets the flag.
TEST_F(Answers, OnlyATypedNameUsesUpTheRename) {
    logIn();
    // The name is kept as the master keeps it, its spaces tidied.
    for (const auto& [name, isSocial, kept] :
         {std::tuple("Social", true, "Social"), {" Typed\u3000 name ", false, "Typed name"}}) {
        handler().f_Public_ClientRequest_ChangeName(name, isSocial);
        answer("/change/name", R"({"code":200})");
        EXPECT_EQ(data()._userName(), kept);
        EXPECT_EQ(data()._isAlreadyChangeName(), !isSocial);
    }
}

// The token is dropped as soon as the answer arrives. The restart then follows without a further
// call, and its login already carries the new alias.
TEST_F(Answers, ALinkedDeviceRestartsAsTheOtherAccount) {
    logIn();
    data().set_isLinkedGoogle(true);
    handler().f_Public_ClientRequest_LinkDeviceVerifyCode("code", connector()._UDID());
    answer("/link/verify", R"({"code":200,"alias_id":"OTHER"})");
    EXPECT_EQ(connector()._accessToken(), "");
    game.run(2.5);
    EXPECT_EQ(*http.sent("/auth/login").back().form.find("aid"), "OTHER");
    EXPECT_FALSE(data()._isLinkedGoogle());
}

// Progress is sent as the difference to what was reported before: 3 wins give +3, the same 3 again
// give nothing, and 7 give +4. The fetch before the account is linked reports nothing, and its
// progress is made up for afterwards.
TEST_F(Answers, TheGamesServiceIsToldEachStepOfProgressOnce) {
    auto& service = game.provide<platform::GamesService>(std::make_shared<RecordingGamesService>());
    // Gives achievements 0 to 2 an id in the games service. Number 7 gets none, and its progress
    // appears in no call.
    for (const char* id : {"0", "1", "2"})
        game.service<platform::Settings>().set(fmt::format("games_achievement_{}", id), fmt::format("a{}", id));
    logIn();
    const auto fetch = [&](int wins) {
        handler().f_Public_ClientRequest_GetAchievementsList(false);
        answer("/achievement/list",
               fmt::format(R"({{"code":200,"data":[[0,{},0,5],[1,300,3,250],[2,0,0,50],[7,9,0,9]]}})", wins));
    };
    fetch(3);
    EXPECT_EQ(data().m_NotificationManager._countClaimAchievement(), 1);
    data().set_isLinkedGoogle(true);
    for (const int wins : {3, 3, 7}) fetch(wins);
    EXPECT_THAT(service.calls, testing::ElementsAre("a0 +3", "a0 +4"));
    // Seven wins pass the 5 that achievement 0 asks for, so one more can be claimed than before.
    EXPECT_EQ(data().m_NotificationManager._countClaimAchievement(), 2);
}

TEST_F(Answers, AGoogleAccountThatCannotBeUsedIsSignedOutOf) {
    auto& service = game.provide<platform::GamesService>(std::make_shared<RecordingGamesService>());
    logIn();
    // The order matters: 2601 has to clear the link that 200 set. Three answers bring two sign
    // outs, so one of the codes leaves the account signed in.
    for (const auto& [code, isLinked] : {std::pair(200, true), {2606, true}, {2601, false}}) {
        handler().f_Public_ClientRequest_AuthenticationGoogle("token", "id", "Eep");
        answer("/verify/google", Json::object({{"code", code}}).dump());
        EXPECT_EQ(data()._isLinkedGoogle(), isLinked) << code;
        EXPECT_TRUE(isSaved());
    }
    EXPECT_THAT(service.calls, testing::ElementsAre("sign out", "sign out"));
}

TEST_F(Answers, DialogsOpenInTheMenuAndNowhereElse) {
    // These lambdas capture nothing, so they convert to the plain function pointers of the table;
    // handler() is static and needs no object.
    const auto unlock = [] { handler().f_Public_ClientRequest_UnlockChest(7, "waiting"); };
    const auto buyCard = [] { handler().f_Public_ClientRequest_CardShopBuy(1); };
    const auto rankEgg = [] { handler().f_Public_ClientRequest_GetRankRewardEgg(2); };
    const auto makeCode = [] { handler().f_Public_ClientRequest_LinkDeviceGenerateCode(); };
    const auto useCode = [] { handler().f_Public_ClientRequest_LinkDeviceVerifyCode("code", "device"); };
    const auto google = [] { handler().f_Public_ClientRequest_AuthenticationGoogle("token", "id", "Eep"); };
    const auto facebook = [] { handler().f_Public_ClientRequest_AuthenticationFacebook("Eep"); };
    // Each row holds a request, the code it is answered with and the dialog expected in the menu.
    // The last row links Facebook under "Grug", the name the login gave, and opens nothing.
    const std::tuple<void (*)(), int, DIALOG_TYPE> cases[] = {
        {unlock, 2302, EGG_IS_HATCHING},
        {buyCard, 3030, NOT_ENOUGH_GOLD_TO_BUY_CARD},
        {buyCard, 3031, DONT_SELL_THIS_CARD_ON_SHOP},
        {buyCard, 3032, ALREADY_BUY_THIS_CARD},
        {[] { handler().f_Public_ClientRequest_BuyGold(1); }, 2801, NOT_ENOUGH_GEM_TO_BUY_GOLD},
        {[] { handler().f_Public_ClientRequest_BuyEgg(1); }, 3001, NOT_ENOUGH_GEM_TO_BUY_EGG},
        {rankEgg, 2320, RANK_REWARD_ALREADY_TOOK},
        {rankEgg, 2321, RANK_REWARD_NOT_ENOUGH},
        {[] { handler().f_Public_ClientRequest_OpenChestCampaign(); }, 2311, SESSION_EXPIRED},
        {[] { handler().f_Public_ClientRequest_TopRank(); }, 200, LEADER_BOARD},
        {[] { handler().f_Public_ClientRequest_GetAchievementsList(true); }, 200, ACHIEVEMENTS},
        {[] { handler().f_Public_ClientRequest_ChangeName("Eep", false); }, 1003, CHANGE_NAME_ALREADY},
        {makeCode, 200, LINK_DEVICE_GENERATE_CODE},
        {makeCode, 2704, LINK_DEVICE_NOTIFY},
        {makeCode, 2705, LINK_DEVICE_NOTIFY},
        {useCode, 2701, LINK_DEVICE_NOTIFY},
        {useCode, 2702, LINK_DEVICE_NOTIFY},
        {useCode, 2703, LINK_DEVICE_NOTIFY},
        {google, 200, LINK_GOOGLE_SUCCESS},
        {google, 2601, LINK_GOOGLE_ACCOUNT},
        {google, 2606, LINK_GOOGLE_ALREADY},
        {facebook, 200, LINK_FACEBOOK_SUCCESS},
        {facebook, 2601, LINK_FACEBOOK_ACCOUNT},
        {facebook, 2606, LINK_FACEBOOK_ALREADY},
        {[] { handler().f_Public_ClientRequest_AuthenticationFacebook("Grug"); }, 200, NO_DIALOG},
    };
    // The splash screen has to come first, because the test has no way back from the menu.
    for (const bool inMenu : {false, true}) {
        inMenu ? enterMenu() : logIn();
        for (const auto& [request, code, dialog] : cases) {
            request();
            // The address just sent serves as the path, which spares the table a column. One body
            // does for all rows; "expired" belongs to the generated link code.
            answer(http.sent().back().url, Json::object({{"code", code}, {"expired", 60}}).dump());
            EXPECT_EQ(topDialog(), inMenu ? dialog : NO_DIALOG) << http.sent().back().url << ' ' << code;
            // A dialog left open would be taken for the next row's result.
            dialogs().f_Public_RemoveAllDialog();
        }
    }
}

}  // namespace
}  // namespace duskwend

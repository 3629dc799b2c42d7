/*
 * Checks how the client sends its requests: path, fields, token and id, what it logs, and what it
 * does when an answer is late, refused, broken or never comes. A table of calls drives the broad
 * tests, which run the same check over every post in it. The later tests move the game's time past
 * the client's limits, about three seconds to a warning and three more to giving up, and watch
 * which dialog is on top and how often a request went out.
 */
#include "net/master/client_fixture.h"
#include "net/master/login_proof.h"
#include "platform/crypto/base64.h"
#include "platform/services/device.h"
#include "platform/services/social_network.h"
#include "shell/global_settings.h"

namespace duskwend {
namespace {

using Requests = MasterClientTest;
using Handler = cNetworkMasterServerRequestPackageHandler;
using enum DIALOG_TYPE;

// The token contains the word "secret", which must not turn up in the log, while the user id 42 is
// expected there.
struct SignedInNetwork : platform::SocialNetwork {
    std::string accessToken() const override { return "network-secret"; }
    std::string userId() const override { return "42"; }
};

// One post and what it should look like. The path is complete from the host on, and the fields are
// the encoded form in the order sent, without the token that follows them. The secret values among
// the arguments contain the word "secret", so a single search of the log covers them.
struct Call {
    const char* path;
    const char* fields;
    void (*make)(Handler&);
};

// clang-format off
constexpr Call kPosts[] = {
    {"/room/trade/search", "", [](Handler& h) { h.f_Public_ClientRequest_TradeSearch(); }},
    {"/room/thief/search", "", [](Handler& h) { h.f_Public_ClientRequest_ThiefSearch(); }},
    {"/auth/battle/reqbot", "bottype=thief", [](Handler& h) { h.f_Public_ClientRequest_Bot("thief"); }},
    {"/card/upgrade", "cid=3&type=1", [](Handler& h) { h.f_Public_ClientRequest_UpgradeCard({3, CARD_TYPE::SPELL}); }},
    {"/reward/chest/view", "chtid=7&chtkey=k", [](Handler& h) { h.f_Public_ClientRequest_ViewChestReward(7, "k"); }},
    {"/reward/chest/unlock", "chtid=7&chtkey=k", [](Handler& h) { h.f_Public_ClientRequest_UnlockChest(7, "k"); }},
    {"/reward/chest/open", "chtid=7&chtkey=k", [](Handler& h) { h.f_Public_ClientRequest_OpenChest(7, "k"); }},
    {"/reward/chest/ruby/open", "chtid=7&chtkey=k", [](Handler& h) { h.f_Public_ClientRequest_OpenChestUseRuby(7, "k"); }},
    {"/reward/bot/chest/req", "botkey=b&wflag=2&quest=q&achiev=a", [](Handler& h) { h.f_Public_ClientRequest_RequestChestRewardWhenPlayingWithBot("b", false, "q", "a"); }},
    {"/reward/chest/tutorial/req", "", [](Handler& h) { h.f_Public_ClientRequest_RequestChestRewardWhenPlayingTutorial(true); }},
    {"/reward/chest/tutorial/complete", "", [](Handler& h) { h.f_Public_ClientRequest_OpenChestCampaign(); }},
    {"/reward/quest/open", "", [](Handler& h) { h.f_Public_ClientRequest_OpenEggDailyQuest(); }},
    {"/reward/chest/daily", "", [](Handler& h) { h.f_Public_ClientRequest_OpenEggFree(); }},
    {"/reward/quest/get", "", [](Handler& h) { h.f_Public_ClientRequest_GetDailyQuest(); }},
    {"/auth/verify/facebook", "did=device-secret&accesstoken=network-secret&fbuid=42&fbname=n", [](Handler& h) { h.f_Public_ClientRequest_AuthenticationFacebook("n"); }},
    {"/auth/verify/google", "did=device-secret&accesstoken=games-secret&gguid=u&ggname=n", [](Handler& h) { h.f_Public_ClientRequest_AuthenticationGoogle("games-secret", "u", "n"); }},
    {"/auth/change/name", "name=a%26b&flag=1", [](Handler& h) { h.f_Public_ClientRequest_ChangeName("a&b", true); }},
    {"/auth/device/link/generate", "", [](Handler& h) { h.f_Public_ClientRequest_LinkDeviceGenerateCode(); }},
    {"/auth/device/link/verify", "key_code=code-secret&did=device-secret", [](Handler& h) { h.f_Public_ClientRequest_LinkDeviceVerifyCode("code-secret", "device-secret"); }},
    {"/reward/buy/gold", "type=2", [](Handler& h) { h.f_Public_ClientRequest_BuyGold(2); }},
    {"/auth/top/rank", "", [](Handler& h) { h.f_Public_ClientRequest_TopRank(); }},
    {"/reward/achievement/list", "", [](Handler& h) { h.f_Public_ClientRequest_GetAchievementsList(true); }},
    {"/reward/achievement/open", "achid=4", [](Handler& h) { h.f_Public_ClientRequest_ClaimAchievement(4); }},
    {"/reward/ibshop/buy/egg", "id=3", [](Handler& h) { h.f_Public_ClientRequest_BuyEgg(3); }},
    {"/reward/ibshop/view/egg", "id=1", [](Handler& h) { h.f_Public_ClientRequest_ViewBuyEgg(1); }},
    {"/reward/rank/egg/open", "rank_id=2", [](Handler& h) { h.f_Public_ClientRequest_GetRankRewardEgg(2); }},
    {"/card/suggest/list", "", [](Handler& h) { h.f_Public_ClientRequest_GetCardShopInfo(); }},
    {"/card/suggest/sell", "idx=3", [](Handler& h) { h.f_Public_ClientRequest_CardShopBuy(3); }},
};
// clang-format on

TEST_F(Requests, EachGoesToItsPathWithItsFieldsAndNoSecretIsLogged) {
    // Has to be in place before the Facebook call, whose access token and user id come from the
    // network and not from the caller.
    game.provide<platform::SocialNetwork>(std::make_shared<SignedInNetwork>());
    connector().f_SetUDID("device-secret");
    logIn();

    // Ids count up by one with each request. The 28 posts take 1 to 28, which leaves 29 for the
    // time request below.
    int requestID = 1;
    for (const Call& call : kPosts) {
        call.make(handler());
        const platform::http::Request request = http.sent().back();
        EXPECT_EQ(request.method, platform::http::Method::Post);
        EXPECT_EQ(request.url, fmt::format("http://127.0.0.1:1099{}?rid={}", call.path, requestID++));
        // The token's plus and slash must be escaped, as a bare plus in a form reads as a space.
        // The ampersand is needed only where a call has fields of its own.
        EXPECT_EQ(request.form.encode(),
                  fmt::format("{}{}tk=the%2Bsecret%2Ftoken", call.fields, *call.fields ? "&" : ""));
    }
    // A secret can also come in with an answer, so the generated code has to stay out of the log
    // too.
    answer("/auth/device/link/generate", R"({"code":200,"key_code":"new-secret","expired":60})");

    // The only GET here has no form: its token goes into the address, ahead of the id.
    cGlobalSettings::Instance()->m_UseHTTPS = true;
    handler().f_Public_ClientRequest_DateTime();
    EXPECT_EQ(http.sent().back().method, platform::http::Method::Get);
    EXPECT_EQ(http.sent().back().url,
              fmt::format("https://127.0.0.1:1099/auth/req/time?tk=the%2Bsecret%2Ftoken&rid={}", requestID));

    // Finding a harmless field proves that fields are logged at all; otherwise an empty log would
    // pass the checks below.
    EXPECT_TRUE(logged.contains("{fbuid = 42}"));
    EXPECT_FALSE(logged.contains("secret"));
    // The login's hkey does not contain the word "secret", so it is looked for by its value.
    EXPECT_FALSE(logged.contains(*http.sent("/auth/login").front().form.find("hkey")));
}

// Six bad answers to each post: text that is not JSON, nothing, an array, and three refusals. The
// one with code 999 carries gold that must not be taken.
TEST_F(Requests, RefusalsAndGarbageChangeNothingAndOnlyAnExpiredSessionIsShownAnywhere) {
    logIn();
    const std::string save = storedSave();
    for (const Call& call : kPosts) {
        for (const char* text :
             {"<html>", "", "[200]", R"({"code":999,"gold":1})", R"({"code":901})", R"({"code":1102})"}) {
            SCOPED_TRACE(testing::Message() << call.path << ' ' << text);
            call.make(handler());
            answer(call.path, text);
            // Code 1102 opens the dialog even outside the menu, except for the achievement list,
            // which stays silent.
            const bool isShown =
                std::string_view(text).ends_with("1102}") && !std::string_view(call.path).ends_with("achievement/list");
            EXPECT_EQ(topDialog(), isShown ? SESSION_EXPIRED : NO_DIALOG);
            dialogs().f_Public_RemoveAllDialog();
        }
    }
    data().f_Public_SaveDataToLocal();
    EXPECT_EQ(storedSave(), save);
}

// A success may lack all the data that a handler looks for. With the menu open this must neither
// log an error nor leave the menu.
TEST_F(Requests, TheMenuSurvivesASuccessThatHoldsNothing) {
    enterMenu();
    for (const Call& call : kPosts) {
        SCOPED_TRACE(call.path);
        call.make(handler());
        answer(call.path, R"({"code":200})");
        // Taking the errors in every round pins them to the call named by the trace.
        EXPECT_THAT(logged.takeErrors(), testing::IsEmpty());
        dialogs().f_Public_RemoveAllDialog();
    }
    EXPECT_EQ(connector()._aliasID(), "ALIAS1") << "a link without an alias must not take the player's own away";
    EXPECT_EQ(cMain::Instance()->m_CurrentGS, GAME_STATE::MAIN_MENU);
}

// Sent at once, the two requests would carry the old token. They are held back until the relogin
// is answered and then go out with the new one.
TEST_F(Requests, ARequestWaitsForALoginOnItsWayAndGoesWithTheTokenThatItBrings) {
    logIn();
    handler().f_Public_ClientRequest_ReloginToMasterServer();
    handler().f_Public_ClientRequest_GetDailyQuest();
    handler().f_Public_ClientRequest_DateTime();
    game.run(0.5);
    EXPECT_THAT(http.sent("/quest/get"), testing::IsEmpty());
    // The flag stands for requests that carry the token. The relogin does not count, and it turns
    // true only once the held requests are out.
    EXPECT_FALSE(connector()._isTokenRequestOnItsWay());

    answer("/auth/relogin", R"({"code": 200, "data": {"token_id": "new", "alias_id": "ALIAS1",
                                "login_time": "2031-07-04 09:10:00"}})");
    // Gives the held requests one more step to go out after the answer.
    game.step();
    ASSERT_THAT(http.sent("/quest/get"), testing::SizeIs(1));
    EXPECT_EQ(*http.sent("/quest/get")[0].form.find("tk"), "new");
    ASSERT_THAT(http.sent("/req/time"), testing::SizeIs(1));
    EXPECT_THAT(http.sent("/req/time")[0].url, testing::HasSubstr("tk=new&"));
    EXPECT_TRUE(connector()._isTokenRequestOnItsWay());
}

// The minute stands where a date has its month: 14:05 on 9 March gives 05, then day 09 and hour
// 02. Midnight and noon both read 12.
TEST(LoginProof, UsesTheMinuteForTheMonthAndTheTwelveHourClock) {
    const auto reading = [](const char* time) { return f_LoginClockReading(platform::parseDateTime(time).value()); };
    EXPECT_EQ(reading("2025-03-09 14:05:59"), "2025-05-09-02");
    EXPECT_EQ(reading("2025-03-09 00:30:00"), "2025-30-09-12");
    EXPECT_EQ(reading("2025-03-09 12:30:00"), "2025-30-09-12");
    // Pins the exact result for one reading and a text of twenty characters, so a change in how
    // the two are combined shows up.
    EXPECT_EQ(f_LoginProof("2025-05-09-02", "twenty-letters-long."), "a7b21d561ed6d647bef029086723e2b2");
}

// The first login has no alias to send. Its answer brings ALIAS1, so the next login and the
// relogin begin with "aid". The token's field "tk" is in none of them.
TEST_F(Requests, TheLoginsNameTheAliasOnceThereIsOneAndNeverCarryTheToken) {
    const auto fieldNames = [&] {
        std::string names;
        // The copy keeps the form alive for the loop, whatever sent() returns.
        const platform::Form form = http.sent().back().form;
        for (const auto& [name, value] : form) names += name + ' ';
        return names;
    };
    logIn();
    EXPECT_EQ(fieldNames(), "did version flag_version hkey ctdate odid_flag ");
    EXPECT_EQ(*http.sent().back().form.find("did"),
              platform::base64Encode(game.service<platform::Device>().uniqueId()));
    logIn();
    EXPECT_EQ(fieldNames(), "aid did version flag_version hkey ctdate odid_flag ");
    handler().f_Public_ClientRequest_ReloginToMasterServer();
    EXPECT_EQ(fieldNames(), "aid did ");
}

TEST_F(Requests, ASlowAnswerIsWarnedOfThenGivenUpOnAndStillCounts) {
    logIn();
    handler().f_Public_ClientRequest_BuyGold(1);
    // Stops the game's scaled time. The limits have to run on regardless, or a paused game would
    // never notice a dead connection.
    game.clock().setScale(0);
    game.run(2.9);
    // A second request of a type that is still open is dropped. It does not restart the timer
    // either, as the warning comes 3.1 seconds after the first.
    handler().f_Public_ClientRequest_BuyGold(1);
    EXPECT_EQ(topDialog(), NO_DIALOG);
    game.run(0.2);
    EXPECT_EQ(topDialog(), REQUEST_TRY_AGAIN_WARNING);
    game.run(3);
    EXPECT_EQ(topDialog(), REQUEST_DISCONNECTED);
    EXPECT_EQ(http.sent("/buy/gold").size(), 1u);

    // The answer comes after the client has given up, yet its figures are stored and the dialog
    // closes.
    answer("/buy/gold", R"({"code":200,"gold":1500,"ruby":10})");
    EXPECT_EQ(topDialog(), NO_DIALOG);
    EXPECT_EQ(data()._totalGold(), 1500);
}

// The first failure brings a warning and a resend, the second ends it. The resend keeps the
// address, and so the id, but takes the token that is valid by then.
TEST_F(Requests, AFailedTransferIsResentOnceUnderTheSameID) {
    logIn();
    handler().f_Public_ClientRequest_BuyGold(1);
    connector().f_SetAccessToken("renewed");
    fail("/buy/gold");
    EXPECT_EQ(topDialog(), REQUEST_TRY_AGAIN_WARNING);
    fail("/buy/gold");
    EXPECT_EQ(topDialog(), REQUEST_DISCONNECTED);
    // Ten seconds without another resend; the purchase after them is a new request with an id of
    // its own.
    game.run(10);
    handler().f_Public_ClientRequest_BuyGold(2);

    const auto sent = http.sent("/buy/gold");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].url, sent[0].url);
    EXPECT_EQ(sent[1].form.encode(), "type=1&tk=renewed");
    EXPECT_NE(sent[2].url, sent[0].url);
}

TEST_F(Requests, TheTimerOfAnAnsweredRequestLeavesTheNextOneAlone) {
    logIn();
    handler().f_Public_ClientRequest_TopRank();
    game.run(2);
    answer("/top/rank", R"({"code":200})");
    handler().f_Public_ClientRequest_TopRank();
    // The second request is 2.5 seconds old and within its limit. The first one's timer would have
    // run out 3 seconds after its start, one second into this wait.
    game.run(2.5);
    EXPECT_EQ(topDialog(), NO_DIALOG);
}

// With nothing sent yet, a retry does nothing. After a failure the reward is not resent by itself,
// even in ten seconds, and the retry then repeats it under the same address and id.
TEST_F(Requests, ABattleRewardIsResentOnlyByItsDialogsButton) {
    handler().f_Public_RetryLast();
    EXPECT_THAT(http.sent(), testing::IsEmpty());

    logIn();
    handler().f_Public_ClientRequest_RequestChestRewardWhenPlayingWithBot("key", true, "[]", "[]");
    fail("/bot/chest");
    game.run(10);
    EXPECT_EQ(topDialog(), AP_DISCONNECT_WHEN_END_GAME);
    EXPECT_EQ(http.sent("/bot/chest").size(), 1u);

    handler().f_Public_RetryLast();
    game.run(4);
    EXPECT_EQ(http.sent().back().url, http.sent("/bot/chest").front().url);
    answer("/bot/chest", R"({"code":2305,"trophy_score":150})");
    EXPECT_EQ(topDialog(), NO_DIALOG);
}

// Without a token nothing is sent, and the dialog comes with the game's next steps instead of
// inside the call.
TEST_F(Requests, NeitherAMissingTokenNorAServerThatNeverAnswersBlocksATypeForGood) {
    handler().f_Public_ClientRequest_TopRank();
    EXPECT_EQ(topDialog(), NO_DIALOG);
    game.run(0.1);
    EXPECT_EQ(topDialog(), REQUEST_DISCONNECTED);
    EXPECT_THAT(http.sent(), testing::IsEmpty());

    handler().f_Public_ClientRequest_LoginToMasterServer(false, false);
    // Long enough for the unanswered login to be given up, so that the next one is sent and not
    // dropped as a repeat.
    game.run(31);
    logIn();
    handler().f_Public_ClientRequest_TopRank();
    EXPECT_EQ(http.sent("/auth/login").size(), 2u);
    EXPECT_EQ(http.sent("/top/rank").size(), 1u);
}

// The request is 2 seconds old at the restart, so its limit passes while the splash screen waits
// for its own login. That login's answer must still lead to the menu.
TEST_F(Requests, OneThatTimesOutAfterARestartDoesNotHoldUpTheSplashScreen) {
    logIn();
    handler().f_Public_ClientRequest_TopRank();
    game.run(2);
    cMain::Instance()->f_Public_RestartGame();
    game.run(2.5);
    answer("/auth/login", loginAnswer());
    EXPECT_TRUE(game.runUntil([] { return cMain::Instance()->m_CurrentGS == GAME_STATE::MAIN_MENU; }));
}

}  // namespace
}  // namespace duskwend

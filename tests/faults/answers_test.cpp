// A master server that answers nonsense, to every type of request that a client sends. match_test.cpp has a room's.

#include "data/data_manager.h"
#include "faults/client_requests.h"
#include "faults/monkey.h"
#include "faults/rounds.h"
#include "net/master/request_handler.h"
#include "shell/main.h"

namespace duskwend {
namespace {

using enum REQUEST_PACKAGE_TYPE;

constexpr int kCodes[] = {200,  201,  203,  900,  901,  999,  1003, 1004, 1101, 1102, 2002,
                          2003, 2302, 2304, 2305, 2308, 2311, 2312, 2320, 2321, 2351, 2601,
                          2606, 2701, 2702, 2703, 2704, 2705, 2801, 3001, 3030, 3031, 3032};

/// The local master refuses these whatever the account, so their other answers are written out.
bool isAlwaysRefused(REQUEST_PACKAGE_TYPE type) {
    return type == HTTP_CR_AUTHENTICATION_GOOGLE || type == HTTP_CR_AUTHENTICATION_FACEBOOK ||
           type == HTTP_CR_LINK_DEVICE_VERIFY_CODE;
}

std::string nonsense(Mutator& dice, REQUEST_PACKAGE_TYPE type, const std::string& honestText) {
    Json answer = Json::parse(honestText);
    if (isAlwaysRefused(type)) {
        answer = Json::object({{"code", dice.pick({200, 2601, 2606})},
                               {"alias_id", "OTHER"},
                               {"name", "Ooga"},
                               {"level", 3},
                               {"rank", 120}});
    }
    if ((type == HTTP_CR_TRADE_SEARCH || type == HTTP_CR_THIEF_SEARCH) && dice.oneIn(3)) {
        // The address is left alone, so that nothing is sent beyond this machine.
        return dice.json(Json::object({{"code", 200}, {"port", 9}, {"map", 1}})).set("ip", "127.0.0.1").dump();
    }
    const Json code = dice.oneIn(5) ? Json(dice.pick(kCodes)) : answer["code"];
    Json changed = Json::parse(dice.jsonText(answer.dump()));
    if (!changed.isObject()) return dice.text(answer.dump());

    // A master that hands out an alias which it then refuses has locked the player out itself.
    const auto keepAlias = [](const Json& from, Json& to) {
        if (to.has("alias_id")) to.set("alias_id", from["alias_id"]);
    };
    keepAlias(answer, changed);
    if (changed["data"].isObject()) keepAlias(answer["data"], changed.edit("data"));
    const bool namesRoom = code == 200 && (type == HTTP_CR_TRADE_SEARCH || type == HTTP_CR_THIEF_SEARCH);
    if (namesRoom) changed.set("ip", "127.0.0.1");
    return changed.set("code", code).dump();
}

TEST(MutatedAnswers, LeaveAWayBackAndAreForgottenAtTheNextLogin) {
    forEachSeed(2, [](std::uint64_t seed) {
        Monkey monkey(seed, Monkey::Account::Spoilt);
        for (const REQUEST_PACKAGE_TYPE type : clientRequestTypes()) {
            SCOPED_TRACE(f_RequestName(type));
            std::string lie;
            monkey.master.misbehave = [&](const platform::http::Request& request) {
                TestMaster::Outcome outcome = monkey.master.honestly(request);
                if (TestMaster::received(request).path != f_RequestPath(type)) return outcome;
                outcome.transfer.text = lie = nonsense(monkey.dice, type, outcome.transfer.text);
                tally("mutated answers to clients");
                return outcome;
            };
            provoke(monkey, type);
            monkey.wait(1);
            SCOPED_TRACE(lie.substr(0, 2000));
            monkey.master.misbehave = nullptr;
            monkey.play(4);
            monkey.findWayBack();
            ASSERT_THAT(monkey.logged.takeErrors(), testing::IsEmpty());

            // What the lie said of the session or the collection would spoil the next request.
            if (type != HTTP_CR_LOGIN && type != HTTP_CR_RELOGIN) continue;
            for (const char* tab : {"btn_shop", "btn_troop", "btn_house", "btn_info"}) {
                monkey.tap(tab);
                monkey.play(1);
            }
            cMain::Instance()->f_Public_RestartGame();
            monkey.wait(1);
            monkey.findWayBack();
        }
        monkey.expectProgressToSurvive();
    });
}

/// Faults that the runs have found, and that the short round might miss.
TEST(StrangeAnswers, AreShownAsWellAsTheyCanBe) {
    Monkey monkey(1, Monkey::Account::Spoilt);
    const auto answerWith = [&](REQUEST_PACKAGE_TYPE type, const Json::Member& change) {
        monkey.master.misbehave = [&](const platform::http::Request& request) {
            return TestMaster::Outcome{
                {true, "", Json::parse(monkey.master.answer(request)).set(change.first, change.second).dump()}};
        };
        provoke(monkey, type);
        monkey.wait(1);
        monkey.master.misbehave = nullptr;
    };

    answerWith(HTTP_CR_GET_DAILY_QUEST, {"quest_id", 77});
    EXPECT_TRUE(monkey.game.shows(cDataManager::Instance()->m_DailyQuestManager.m_QuestDescription));
    answerWith(HTTP_CR_TRADE_SEARCH, {"map", 4});
    EXPECT_EQ(world().sceneName(), "action_phase_map01");
    monkey.findWayBack();
    answerWith(HTTP_CR_OPEN_EGG_FREE, {"open_time", "2031-07-04 09=:00:25"});
    EXPECT_THAT(monkey.logged.take(log::Level::Warning), testing::Contains(testing::HasSubstr("Not a date")));
}

TEST(StrangeAnswers, ThatStrandAGuidedStepOfferANewLogin) {
    Monkey monkey(1, Monkey::Account::New);
    // As if the first upgrade had been paid for, and its answer lost.
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_UpgradeCard(
        CHAR_CARD_ID::C001_BIG_CROOD);
    monkey.game.waitForDialog(DIALOG_TYPE::SESSION_EXPIRED);
}

}  // namespace
}  // namespace duskwend

/*
 * Calls the master handler as a room does and checks the requests that leave it, with scripted
 * HTTP in place of a master server. The first test compares the exact list of addresses and forms,
 * so a change in field order, numbering or encoding shows up there. The second fails requests by
 * path and follows what comes next, up to the exit of the process. Both start from the fixture's
 * fresh handler, whose request numbers begin at 0.
 */
#include "net/master/client_fixture.h"
#include "platform/core/settings.h"
#include "shell/global_settings.h"

namespace duskwend {
namespace {

using RoomRequests = MasterClientTest;

TEST_F(RoomRequests, GoToTheInternalPortWithThePasswordWhichIsNeverLogged) {
    game.service<platform::Settings>().set("internal_password", "room-requests-test-password-0123");
    game.service<platform::Settings>().set("internal_host", "10.0.0.5");
    handler().f_Public_GSRMS_HostConnected("r1");
    // Only the first host is reported: this call sends nothing and uses up no number, so
    // RequestBot gets rid=1.
    handler().f_Public_GSRMS_HostConnected("a duplicate");
    handler().f_Public_GSRMS_RequestBot("host", JOB_TYPE::PROTECTOR, "r1");
    handler().f_Public_GSRMS_SaveRecord(JOB_TYPE::ATTACKER, 2, "A+==", 1, 2, 3, 4, 5, 6, "7");
    handler().f_Public_GSRMS_QuestAndAchievement("q", "a");
    handler().f_Public_GSRMS_RequestChestReward(JOB_TYPE::PROTECTOR, 2, "r1", true, false);
    handler().f_Public_GSRMS_CountEnergySearch();
    // Switched on just before the last call, so only /room/remove goes to internal_host; the six
    // requests before it go to 127.0.0.1.
    cGlobalSettings::Instance()->m_UseHTTPS = true;
    handler().f_Public_GSRMS_ServerCloseInstance("r1");

    std::vector<std::string> sent;
    // A request without a form, such as /count/search, leaves the joining space at the end of its
    // text.
    for (const auto& request : http.sent()) sent.push_back(request.url + ' ' + request.form.encode());
    EXPECT_THAT(
        sent, testing::ElementsAre(
                  "http://127.0.0.1:1088/inter/room/reset/connect?rid=0 pwd=room-requests-test-password-0123&roomid=r1",
                  "http://127.0.0.1:1088/inter/record/reqbot?rid=1 "
                  "pwd=room-requests-test-password-0123&aid=host&bottype=trade&roomid=r1",
                  "http://127.0.0.1:1088/inter/record/save?rid=2 "
                  "pwd=room-requests-test-password-0123&winner=thief&mapid=2&rankid=7&rec=A%2B%3D%3D&roomid=&pt_cost=1&"
                  "at_cost=2&pt_"
                  "hdcount=3&at_hdcount=4&pt_ftroop=5&at_ftroop=6",
                  "http://127.0.0.1:1088/inter/quest/update?rid=3 "
                  "pwd=room-requests-test-password-0123&quest=q&achiev=a&roomid=",
                  "http://127.0.0.1:1088/inter/reward/chest/request?rid=4 "
                  "pwd=room-requests-test-password-0123&winner=trade&mapid=2&roomid=r1&th_dconnect=1&td_dconnect=0&"
                  "trade_aid=&thief_aid=",
                  "http://127.0.0.1:1088/inter/count/search?rid=5 ",
                  "http://10.0.0.5:1088/inter/room/remove?rid=6 pwd=room-requests-test-password-0123&roomid=r1"));
    // Looks for the password without its last part, so a shortened password in the log fails the
    // test too.
    EXPECT_FALSE(logged.contains("room-requests-test-password"));
}

TEST_F(RoomRequests, AFailedOneLeadsToTheNextStepUnlessItsLossWouldCostAPlayer) {
    handler().f_Public_GSRMS_RequestBot("host", JOB_TYPE::PROTECTOR, "r1");
    handler().f_Public_GSRMS_SaveRecord(JOB_TYPE::ATTACKER, 2, "A+==", 1, 2, 3, 4, 5, 6, "7");
    handler().f_Public_GSRMS_QuestAndAchievement("q", "a");
    // Of these three, only the quest update is sent again.
    for (const char* path : {"/reqbot", "/record/save", "/quest/update"}) fail(path);
    EXPECT_TRUE(game.runUntil([&] { return http.sent("/quest/update").size() == 2; }, 2)) << "sent again";
    EXPECT_TRUE(http.sent("/chest/request").empty());
    // With resending stopped, the next failure of the quest update moves on to the chest request,
    // which had been held back until now.
    handler().f_Public_GSRMS_StopResending();
    fail("/quest/update");
    EXPECT_EQ(http.sent("/chest/request").size(), 1u);

    handler().f_Public_GSRMS_ServerCloseInstance("r1");
    EXPECT_TRUE(game.runUntil([&] { return game.hasQuit(); }, 5));
    EXPECT_EQ(game.exitCode(), 0);
    // One bot request, one record, two quest updates, one chest request and one room removal make
    // 6.
    EXPECT_EQ(http.sent().size(), 6u) << "nothing else is resent";
    EXPECT_EQ(topDialog(), DIALOG_TYPE::NO_DIALOG);
}

}  // namespace
}  // namespace duskwend

/*
 * Follows eggs through their slots, the free egg through its daily wait, and the countdown both
 * depend on. The server time is fixed at 15:00 before each test, so the remaining seconds can be
 * worked out by hand. Time then passes either by stepping the game, which drives running
 * countdowns, or by giving a start in the past, as a save or a server answer does.
 */
#include "support/services_test.h"

namespace duskwend {
namespace {

using enum USER_SLOT_STATE;
using testing::ElementsAre;

class Eggs : public ServicesTest {
protected:
    Eggs() { setServerTime("2030-05-31 15:00:00"); }

    std::vector<USER_SLOT_STATE> states() {
        std::vector<USER_SLOT_STATE> all;
        for (const cUserSlotData& slot : slots.f_Public_GetAllEggs()) all.push_back(slot.m_SlotState);
        return all;
    }
    // The index counts from 0 and must name an existing slot, because the result is used without a
    // check. It gives -1 when nothing is being counted down.
    float secondsLeft(int index) {
        return slots.f_Public_GetEggInfo(index)->m_TimeHandler.f_Public_GetRemainWaitingTime();
    }

    cUserSlotDataManager& slots = data().m_UserSlotDataManager;
    cFreeEggManager& freeEgg = data().m_FreeEggManager;
};

TEST_F(Eggs, AnEggWaitsUntilStartedAndThenHatchesInRealTime) {
    // The arguments end with the duration in seconds, the map, and a slot number that counts from
    // 1, so this egg lands at index 1.
    ASSERT_TRUE(slots.f_Public_InsertNewSlot(7, "key", 60, 1, 2));
    game.step(86400);
    EXPECT_THAT(states(),
                ElementsAre(S1_NO_EGG, S2_EGG_IS_WAITING_TO_HATCH, S1_NO_EGG, S5_SLOT_FOR_SELL, S5_SLOT_FOR_SELL));

    // Stopping the game clock must not stop the egg. Nor may the jump in server time finish it: at
    // 59.5 of 60 seconds it is still hatching, and the last half second completes it.
    game.clock().setScale(0);
    slots.f_Public_GetEggInfo_UseEggKey("key")->f_Public_StartUnlockEgg();
    game.step(59);
    setServerTime("2031-01-01 00:00:00");
    game.step(0.5);
    EXPECT_EQ(states()[1], S3_EGG_IS_HATCHING);
    game.step(0.5);
    EXPECT_EQ(states()[1], S4_EGG_IS_WAITING_TO_OPEN);

    slots.f_Public_ResetSlot("key");
    EXPECT_EQ(states()[1], S1_NO_EGG);
}

TEST_F(Eggs, WhatFitsNoSlotIsWarnedAboutAndChangesNothing) {
    slots.f_Public_InsertNewSlot(7, "first", 60, 1, 1);
    const std::string before = slots.f_Public_GetSavingString();

    // An egg ID of -1 is an ordinary outcome, so it is refused without a warning.
    EXPECT_FALSE(slots.f_Public_InsertNewSlot(-1, "none won", 60, 1, 2));
    EXPECT_THAT(logged.take(log::Level::Warning), testing::IsEmpty());
    // Of these numbers, -1, 0 and 6 name no slot, 1 is occupied and 4 is still for sale.
    for (const int number : {-1, 0, 1, 4, 6}) EXPECT_FALSE(slots.f_Public_InsertNewSlot(7, "second", 60, 1, number));
    for (const int index : {-1, 5}) EXPECT_FALSE(slots.f_Public_GetEggInfo(index));
    for (const char* key : {"unknown", ""}) slots.f_Public_ResetSlot(key);
    slots.f_Public_BreakingDone("");
    // The ten calls since the last take leave nine warnings, so one of them is silent.
    EXPECT_EQ(logged.take(log::Level::Warning).size(), 9u);
    EXPECT_EQ(slots.f_Public_GetSavingString(), before);
}

TEST_F(Eggs, TheLoginAnswerReplacesEverySlot) {
    slots.f_Public_InsertNewSlot(7, "stale", 60, 1, 1)->f_Public_StartUnlockEgg();
    // Durations arrive in minutes and gain one second: 180 becomes 10801 seconds, 0.5 becomes 31.
    // Unlock number 9 and the egg for slot 0 match no slot and are dropped, and slot 5 stays for
    // sale because it is not listed.
    slots.f_Public_ChangeNewSlotData(Json::parse(R"({"data":{"slot_unlock":[1,2,3,4,9],"chest_reward":[
        {"slot":2,"chtid":27,"chtkey":"late","duration":180,"status":1,"date_unlock":"2030-05-31 14:00:00"},
        {"slot":3,"chtid":8,"chtkey":"done","duration":0.5,"status":1,"date_unlock":"2030-05-31 14:00:00"},
        {"slot":4,"chtid":9,"chtkey":"undated","duration":0.5,"status":1,"date_unlock":"soon"},
        {"slot":0,"chtid":9,"chtkey":"lost","duration":1,"status":0}]}})"));

    // The stale egg of slot 1 is gone because the answer does not mention it. In slot 4 the status
    // says started, but without a readable date the egg goes back to waiting.
    EXPECT_THAT(states(), ElementsAre(S1_NO_EGG, S3_EGG_IS_HATCHING, S4_EGG_IS_WAITING_TO_OPEN,
                                      S2_EGG_IS_WAITING_TO_HATCH, S5_SLOT_FOR_SELL));
    EXPECT_EQ(slots.f_Public_GetEggInfo(0)->m_EggKey, "");
    EXPECT_EQ(secondsLeft(0), -1);
    EXPECT_NEAR(secondsLeft(1), 10801 - 3600, 0.01);
    EXPECT_EQ(slots.f_Public_GetEggInfo(1)->m_MapID, 2);
    EXPECT_EQ(slots.f_Public_GetEggInfo(3)->m_Duration, 31);
}

TEST_F(Eggs, TheFreeEggIsDueAfterItsWaitOrWhenTheNextDayBegins) {
    constexpr float kHour = 3600;
    const struct {
        bool isJustOpened;
        int weight;
        const char* openedAt;
        int minutes;
        float secondsLeft;
    } cases[] = {
        {true, 1, "2030-05-31 14:59:00", 240, 4 * kHour},      // counts from the answer
        {false, 2, "2030-05-31 13:00:00", 240, 2 * kHour},     // counts from the opening
        {true, 1, "2030-05-31 15:00:00", 600, 9 * kHour + 1},  // would cross midnight
        {true, 4, "2030-05-31 09:00:00", 240, 9 * kHour + 1},  // the day's last
        {false, 1, "not a date", 1, 9 * kHour + 1},            // as it was
        {false, 4, "2030-05-30 23:30:00", 240, -1},
    };
    for (const auto& opening : cases) {
        if (opening.isJustOpened) {
            freeEgg.f_Public_OpenEgg(opening.weight, opening.openedAt, opening.minutes);
        } else {
            freeEgg.f_Public_ResetTime(opening.weight, opening.openedAt, opening.minutes);
        }
        EXPECT_NEAR(freeEgg.m_TimeHandler.f_Public_GetRemainWaitingTime(), opening.secondsLeft, 0.01)
            << opening.openedAt;
    }
}

TEST_F(Eggs, TheFreeEggIsReadyUnlessASaveSaysOtherwise) {
    game.step();
    freeEgg.f_Public_SetSavedString(Json::parse(R"({"ID":1,"T":"none","DT":5})"));
    EXPECT_FALSE(freeEgg.m_TimeHandler._isWaitingTime());
    // Without DT the wait is four hours and not the 5 of the previous save, so a start at 14:00
    // leaves three.
    freeEgg.f_Public_SetSavedString(Json::parse(R"({"T":"2030-05-31 14:00:00"})"));
    EXPECT_NEAR(freeEgg.m_TimeHandler.f_Public_GetRemainWaitingTime(), 3 * 3600, 0.1);
    freeEgg.f_Public_ResetTime_NewDay();
    EXPECT_FALSE(freeEgg.m_TimeHandler._isWaitingTime());
}

TEST_F(Eggs, ACountdownResumesFromItsSavedStartAndCompletesOnce) {
    int completions = 0;
    cTimeHandler countdown(3600, [&] { ++completions; });
    // 25 minutes of the hour have passed, leaving 2100 seconds. Text that is no date changes
    // nothing, but "none" stops the countdown without completing it.
    countdown.f_Public_SetSavedDateTime("2030-05-31 14:35:00");
    for (const char* ignored : {"", "garbage"}) countdown.f_Public_SetSavedDateTime(ignored);
    EXPECT_NEAR(countdown.f_Public_GetRemainWaitingTime(), 2100, 0.01);
    countdown.f_Public_SetSavedDateTime("none");
    EXPECT_FALSE(countdown._isWaitingTime());
    EXPECT_EQ(completions, 0);

    // This hour ended long ago, so the callback has run once after the update. The saved start
    // returns to "none", which a later load would read as not counting.
    countdown.f_Public_SetSavedDateTime("2030-05-31 13:00:00");
    countdown.f_Update();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(countdown.f_Public_GetSavingDateTime(), "none");
}

}  // namespace
}  // namespace duskwend

// The answers about eggs: those in the slots, and the free, quest, tutorial, rank and shop eggs.

#include "net/master/answer.h"
#include "shell/main.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/showing_menu.h"

namespace duskwend {
namespace {

using enum RESPONSE_TYPE;

// Only for the requests about slot eggs, which carry the key as their second argument. Other
// requests order their arguments differently.
const std::string& f_EggKey(const cRequestDataBase& request) {
    return request.m_Args[1]._string();
}

/// The end of every egg's opening: the menu, if it is showing, is redrawn and `present`s the egg, and the game is
/// saved.
template <class Present, class... Arguments>
void f_PresentAndSave(Present present, const cAnswer& answer, const Arguments&... arguments) {
    if (const auto menu = f_ShowingMenu()) {
        menu->f_Public_RefreshData();
        // `present` is a member function of the menu, so the menu goes first, then the whole
        // answer, then whatever else that function takes, such as the egg key.
        std::invoke(present, *menu, answer._root(), arguments...);
    }
    // Outside the branch, so a reward that arrives while no menu is showing is saved too.
    f_Data().f_Public_SaveDataToLocal();
}

// The reward is stored and the slot emptied before the menu is redrawn, so the redraw finds the
// new totals and the free slot. The key comes from the request and not from the slot, so it still
// names the egg after the reset.
void f_OpenSlotEgg(const cAnswer& answer, const std::string& eggKey) {
    f_StoreEggReward(answer);
    f_Data().m_UserSlotDataManager.f_Public_ResetSlot(eggKey);
    f_PresentAndSave(&GS_MainMenu::f_Public_House_OpenEgg, answer, eggKey);
}

}  // namespace

void Handler::f_CallBack_CR_ViewChestReward(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (!answer.f_Accept()) return;
    // Looking into an egg changes nothing in the data, so there is nothing to save here.
    if (const auto menu = f_ShowingMenu()) menu->f_Public_House_ViewEggInfo(answer._root(), f_EggKey(requestData));
}

void Handler::f_CallBack_CR_UnlockChest(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    cUserSlotDataManager& slots = f_Data().m_UserSlotDataManager;
    if (answer._code() == OTHER_EGG_IS_HATCHING_OR_WAITING_TO_OPEN) {
        // The code covers both cases, an egg still hatching and one ready to open, so the slots
        // kept on this device decide which dialog explains the refusal.
        const bool oneHasHatched = slots.f_Public_HasSlotState(USER_SLOT_STATE::S4_EGG_IS_WAITING_TO_OPEN);
        f_ShowMenuDialog(oneHasHatched ? DIALOG_TYPE::EGG_OPEN_FIRST : DIALOG_TYPE::EGG_IS_HATCHING);
    } else if (answer.f_Accept("Khong the unlock chest")) {
        const std::string& eggKey = f_EggKey(requestData);
        // Looked up by key only now, because the slots may have been rebuilt while the request was
        // under way. If the egg is gone the lookup warns and gives null, and no slot is started.
        if (cUserSlotData* slot = slots.f_Public_GetEggInfo_UseEggKey(eggKey)) slot->f_Public_StartUnlockEgg();
        if (const auto menu = f_ShowingMenu()) menu->f_Public_House_UnlockChest(eggKey);
    }
}

void Handler::f_CallBack_CR_OpenChest(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (answer.f_Accept("f_CallBack_CR_OpenChest result = " + result)) f_OpenSlotEgg(answer, f_EggKey(requestData));
}

void Handler::f_CallBack_CR_OpenChestUseRuby(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    // Tested ahead of f_Accept, whose policy would only write a warning line and leave the player
    // without an explanation.
    if (answer._code() == NOT_ENOUGH_RUBY) {
        if (const auto menu = f_ShowingMenu()) menu->f_Public_House_NotEnoughRubyToSkipTimeUnlockingEgg();
    } else if (answer.f_Accept("f_CallBack_CR_OpenChestUseRuby result = " + result)) {
        f_OpenSlotEgg(answer, f_EggKey(requestData));
    }
}

void Handler::f_CallBack_CR_OpenEggFree(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    // Both refusals are read on like a success, since their answers also bring the weight and the
    // times that put the local timer right. Any other refusal ends at the next line.
    const bool isNotDue = answer._code() == NOT_ENOUGHT_TIME_TO_OPEN || answer._code() == FULL_CHEST_ON_DAY;
    if (!isNotDue && !answer.f_Accept()) return;

    cDataManager& data = f_Data();
    const int weight = answer["free_weight"].asInt();
    const std::string openedAt = answer["open_time"].asString();
    const int minutesToNext = answer["next_time"].asInt();
    // The server's time is set before the egg manager gets the opening time and the wait, so
    // whatever it works out from the clock starts from this answer.
    data.m_TimeManager.f_Public_DateTime_SetServerTime(answer["datetime"].asString());
    if (isNotDue) {
        // No egg was opened, so only the timer is corrected: no money or cards are stored and no
        // egg is shown.
        data.m_FreeEggManager.f_Public_ResetTime(weight, openedAt, minutesToNext);
        f_RefreshMenu();
        data.f_Public_SaveDataToLocal();
    } else {
        data.m_FreeEggManager.f_Public_OpenEgg(weight, openedAt, minutesToNext);
        f_StoreEggReward(answer);
        f_PresentAndSave(&GS_MainMenu::f_Public_House_OpenEggFree, answer);
    }
}

void Handler::f_CallBack_CR_OpenEggDailyQuest(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (!answer.f_Accept()) return;
    f_StoreEggReward(answer);
    // An answer with a quest replaces the stored one. Without a quest id f_StoreQuest gives false,
    // and today's quests are marked as finished.
    if (!f_StoreQuest(answer["quest"])) f_Data().m_DailyQuestManager.f_Public_FinishedTodayQuest();
    f_PresentAndSave(&GS_MainMenu::f_Public_Battle_OpenEggDailyQuest, answer);
}

void Handler::f_CallBack_CR_OpenChestCampaign(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    // Too few wins: one was counted here that the master never paid, and a new login takes the master's count.
    if (answer._code() == CHEAT_REQUEST_EGG_REWARD_ON_TUTORIAL) return f_ShowMenuDialog(DIALOG_TYPE::SESSION_EXPIRED);
    // The egg was opened earlier, so the step is still completed but its reward must not be stored
    // again.
    const bool wasOpenedBefore = answer._code() == CHEAT_OPEN_FINAL_EGG_ON_TUTORIAL;
    if (!wasOpenedBefore && !answer.f_Accept()) return;

    // Taken on both paths, or a player whose egg was already opened would stay at this step.
    cTutorialController::Instance()->f_Public_TakeEgg();
    if (!wasOpenedBefore) {
        cMain::Instance()->f_Public_LogEvent_Common("PASSED_TUTORIAL");
        f_StoreEggReward(answer);
    }
    // The menu is told of a repeated opening by the last argument, as that answer's reward was not
    // stored.
    f_PresentAndSave(&GS_MainMenu::f_Public_Battle_OpenFinalTutorialEgg, answer, wasOpenedBefore);
}

void Handler::f_CallBack_CR_GetRankRewardEgg(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (answer._code() == GET_RANK_REWARD_EGG_CANT_GET_EGG)
        return f_ShowMenuDialog(DIALOG_TYPE::RANK_REWARD_NOT_ENOUGH);
    const bool wasOpenedBefore = answer._code() == GET_RANK_REWARD_EGG_ALREADY_OPEN;
    if (!wasOpenedBefore && !answer.f_Accept()) return;

    // The request counts ranks from 1, the flags from 0.
    f_Data().m_RankRewardDataManager.f_Public_AlreadyGetReward(requestData.m_Args[0]._int() - 1);
    // After the flag is set, so that an open rank dialog is redrawn with this reward as taken.
    if (f_ShowingMenu()) cDialogController::Instance()->f_Public_RefreshDialog_Rank();
    // An egg taken before ends here, so its money and cards are not stored by this answer. The
    // flag above is set in either case.
    if (wasOpenedBefore) return f_ShowMenuDialog(DIALOG_TYPE::RANK_REWARD_ALREADY_TOOK);
    f_StoreEggReward(answer);
    f_PresentAndSave(&GS_MainMenu::f_Public_OpenEgg_OpenUnknownEgg, answer);
}

// Shows what a shop egg offers before it is bought. The request's first argument is handed on to
// the menu with the answer, and nothing is stored.
void Handler::f_CallBack_CR_ViewBuyEgg(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (!answer.f_Accept()) return;
    if (const auto menu = f_ShowingMenu()) menu->f_Public_Shop_ViewBuyEgg(answer._root(), requestData.m_Args[0]._int());
}

void Handler::f_CallBack_CR_BuyEgg(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    // The player gets a dialog for this refusal; through f_Accept it would be no more than a line
    // in the log.
    if (answer._code() == NOT_ENOUGH_GEM_TO_BUY_EGG) return f_ShowMenuDialog(DIALOG_TYPE::NOT_ENOUGH_GEM_TO_BUY_EGG);
    if (!answer.f_Accept()) return;
    f_StoreEggReward(answer);
    f_PresentAndSave(&GS_MainMenu::f_Public_Shop_OpenEggBuyEgg, answer);
}

}  // namespace duskwend

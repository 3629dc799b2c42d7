#pragma once

#include <string>

#include "data/achievement_manager.h"
#include "data/buy_eggs_manager.h"
#include "data/card_manager.h"
#include "data/card_resource_upgrade_manager.h"
#include "data/daily_quest_manager.h"
#include "data/free_egg_manager.h"
#include "data/notification_manager.h"
#include "data/rank_data_manager.h"
#include "data/rank_reward_data_manager.h"
#include "data/rating_manager.h"
#include "data/record_data.h"
#include "data/user_account_manager.h"
#include "data/user_slot_data_manager.h"
#include "shell/battle_types.h"
#include "shell/language.h"
#include "shell/prelude.h"
#include "shell/time_manager.h"

namespace duskwend {

/// Where the player's data and the game's tables live between screens. OnInit reads the tables; saving is refused
/// until the local save has been loaded, so that defaults never overwrite it. A room never loads, and so never saves.
class cDataManager : public Component, public SceneSingleton<cDataManager> {
public:
    /// The storage key of the local save.
    static constexpr const char* k_SaveKey = "com.quelm.rts";

    cCardManager m_CardManager;
    cCardResourceUpgradeManager m_CardResourceUpgradeManager;
    cUserAccountManager m_UserAccountManager;
    cUserSlotDataManager m_UserSlotDataManager;
    cTimeManager m_TimeManager;
    cDailyQuestManager m_DailyQuestManager;
    cFreeEggManager m_FreeEggManager{m_TimeManager};
    cAchievementManager m_AchievementManager;
    cRankDataManager m_RankManager;
    cNotificationManager m_NotificationManager;
    cBuyEggsManager m_BuyEggsManager;
    cRatingManager m_RatingManager;
    cRankRewardDataManager m_RankRewardDataManager;
    /// The player's last battle, which is saved, and the bot opponent's, which is not.
    cRecordData m_ReplayData;
    cRecordData m_BotData;

    void OnInit();
    void f_Public_SaveDataToLocal();
    void f_Public_LoadDataFromLocal();

    // The account, as the master server last reported it
    int _totalGold() const { return m_TotalGold; }
    void set_totalGold(int value) { m_TotalGold = value; }
    int _totalGem() const { return m_TotalGem; }
    void set_totalGem(int value) { m_TotalGem = value; }
    int _totalRankPoints() const { return m_TotalRankPoints; }
    /// Also raises the highest rank, and reports to the games service when that is linked.
    void set_totalRankPoints(int value);
    const std::string& _userName() const { return m_UserName; }
    void set_userName(std::string value) { m_UserName = std::move(value); }
    bool _isLinkedFacebook() const { return m_IsLinkedFacebook; }
    void set_isLinkedFacebook(bool value) { m_IsLinkedFacebook = value; }
    bool _isLinkedGoogle() const { return m_IsLinkedGoogle; }
    void set_isLinkedGoogle(bool value) { m_IsLinkedGoogle = value; }
    bool _isAlreadyChangeName() const { return m_IsAlreadyChangeName; }
    void set_isAlreadyChangeName(bool value) { m_IsAlreadyChangeName = value; }
    bool _isAlreadyLinkedDevice() const { return m_IsAlreadyLinkedDevice; }
    void set_isAlreadyLinkedDevice(bool value) { m_IsAlreadyLinkedDevice = value; }
    /// The minutes of hatching that one gem buys.
    int _convertGemAndTime() const { return m_ConvertGemAndTime; }
    void set_convertGemAndTime(int value) { m_ConvertGemAndTime = value; }

    // The player's choices
    LANGUAGE _language() const { return m_Language; }
    void set_language(LANGUAGE value) { m_Language = value; }
    SORT_TYPE _sortType() const { return m_SortType; }
    void set_sortType(SORT_TYPE value) { m_SortType = value; }

    // The battle being searched for or played
    PLAY_IN_MODE _playingMode() const { return m_PlayingMode; }
    void set_playingMode(PLAY_IN_MODE value) { m_PlayingMode = value; }
    void f_Public_ResetPlayingMode() { m_PlayingMode = PLAY_IN_MODE::BATTLE_ON_GAME_SERVER; }
    JOB_TYPE _jobType() const { return m_JobType; }
    void set_jobType(JOB_TYPE value) { m_JobType = value; }
    /// Counts from 1.
    int _currentMapIndex() const { return m_CurrentMapIndex; }
    void set_currentMapIndex(int value) { m_CurrentMapIndex = value; }
    /// Proves to the master server which bot battle a reward is asked for.
    const std::string& _botKey() const { return m_BotKey; }
    void set_botKey(std::string value) { m_BotKey = std::move(value); }
    /// The account level of the trader's owner, which decides its hit points.
    int _traderUserLevel() const { return m_TraderUserLevel; }
    void set_traderUserLevel(int value) { m_TraderUserLevel = value; }

    // What one screen leaves for the next
    bool _isBackMainMenuScreen() const { return m_IsBackMainMenuScreen; }
    void set_isBackMainMenuScreen(bool value) { m_IsBackMainMenuScreen = value; }
    bool _isRankUp() const { return m_IsRankUp; }
    void set_isRankUp(bool value) { m_IsRankUp = value; }
    bool _isShowLevelUpDialog() const { return m_IsShowLevelUpDialog; }
    void set_isShowLevelUpDialog(bool value) { m_IsShowLevelUpDialog = value; }
    /// Unscaled time by which the room of an online battle that this device lost before its result has surely paid
    /// it; negative when there is no such battle. Until then the village cannot trust its own trophies and eggs.
    float _timeLostBattleIsPaid() const { return m_TimeLostBattleIsPaid; }
    void set_timeLostBattleIsPaid(float value) { m_TimeLostBattleIsPaid = value; }

    void configure(Fields& fields) override;
    void awake() override { node().keepAcrossScenes(); }
    void update() override;

private:
    std::string f_Private_RecordText();
    void f_Private_ApplyRecord(const Json& record);
    void f_Private_ApplyCards(const Json& record, bool isSameVersion);
    void f_Private_ApplyHistory(const Json& record);

    // The paths of the seven tables.
    std::string m_CharacterAsset;
    std::string m_SpellAsset;
    std::string m_CharacterUpgradeResourceAsset;
    std::string m_AccountUpgradeAsset;
    std::string m_AchievementAsset;
    std::string m_RankAsset;
    std::string m_BuyEggsAsset;

    int m_TotalGold = 0;
    int m_TotalGem = 0;
    int m_TotalRankPoints = 0;
    std::string m_UserName;
    bool m_IsLinkedFacebook = false;
    bool m_IsLinkedGoogle = false;
    bool m_IsAlreadyChangeName = false;
    bool m_IsAlreadyLinkedDevice = false;
    int m_ConvertGemAndTime = 0;
    LANGUAGE m_Language = LANGUAGE::ENGLISH;
    SORT_TYPE m_SortType = SORT_TYPE::S01_BY_CHAR;
    PLAY_IN_MODE m_PlayingMode = PLAY_IN_MODE::BATTLE_ON_GAME_SERVER;
    JOB_TYPE m_JobType = JOB_TYPE::PROTECTOR;
    int m_CurrentMapIndex = 1;
    std::string m_BotKey;
    int m_TraderUserLevel = 0;
    bool m_IsBackMainMenuScreen = false;
    bool m_IsRankUp = false;
    bool m_IsShowLevelUpDialog = false;
    float m_TimeLostBattleIsPaid = -1;
    bool m_IsAlreadyInitData = false;
    bool m_IsAlreadyLoadGameFromLocal = false;
};

}  // namespace duskwend

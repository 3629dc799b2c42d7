#pragma once

#include <string>
#include <vector>

#include "data/card_id.h"
#include "shell/prelude.h"

namespace duskwend {

struct USER_ACCOUNT_UPGRADE_INFO {
    int m_ExpToNextLevel = 0;
    int m_TraderHP = 0;
};

/// The account's level and statistics. Levels count from 0; those beyond the table use its last row.
class cUserAccountManager {
public:
    int m_AttackWins = 0;
    int m_ProtectWins = 0;
    int m_AttackLose = 0;
    int m_ProtectLose = 0;
    /// The most rank points ever held.
    int m_HighestRank = 0;
    int m_CardDonated = 0;
    int m_TroopDonated = 0;
    /// One record per card, in the order of first use.
    std::vector<CARD_USED_DATA> m_CardDic;

    void f_Public_Parsing(const Json& table);

    int _currentLevel() const { return m_CurrentLevel; }
    void set_currentLevel(int value) { m_CurrentLevel = value; }
    int _highestLevel() const { return static_cast<int>(m_UserAccountUpgradeInfoArray.size()) - 1; }
    int _currentEXP() const { return m_CurrentEXP; }
    void f_Public_SetLevelAndEXPFromServer(int level, int exp);
    USER_ACCOUNT_UPGRADE_INFO _currentUserAccountUpgradeInfo() const;
    /// The fill of the experience bar; full at the top level.
    float _sliderValue() const;
    int f_Public_GetTraderHP(int level) const;
    int _currentTraderHP() const { return f_Public_GetTraderHP(m_CurrentLevel); }

    int _totalMatches() const { return m_ProtectWins + m_AttackWins + m_AttackLose + m_ProtectLose; }
    /// These count a win or a loss for the side that the player is on.
    void f_Public_IncreaseWin();
    void f_Public_IncreaseLose();
    /// Counts the result for every card of the deck in play.
    void f_Public_SetCardUsed(bool isWin);

    std::string f_Public_GetSavingString_Others() const;
    void f_Public_SetSavedString_Others(const Json& node);
    std::string f_Public_GetSavingString_Favorite() const;
    void f_Public_SetSavedString_Favorit(const Json& node);

private:
    int m_CurrentLevel = 0;
    int m_CurrentEXP = 0;
    std::vector<USER_ACCOUNT_UPGRADE_INFO> m_UserAccountUpgradeInfoArray;
};

}  // namespace duskwend

/*
 * Holds the account's level, its win and loss statistics and a tally per card. The level table is
 * parsed from JSON, and lookups in it go through f_NearestRow, so a level outside the table still
 * gets a row. Statistics and card tallies are saved as two separate texts; level and experience
 * are in neither and are set from outside.
 */
#include "data/user_account_manager.h"

#include "data/data_manager.h"
#include "data/saved_form.h"
#include "data/table_row.h"

namespace duskwend {
namespace {

// Pairs each save key with its member. Saving and loading both walk this table, so a new statistic
// needs just one row here, and a changed key no longer matches existing saves.
constexpr std::pair<const char*, int cUserAccountManager::*> k_SavedStatistics[] = {
    {"AW", &cUserAccountManager::m_AttackWins},   {"PW", &cUserAccountManager::m_ProtectWins},
    {"HR", &cUserAccountManager::m_HighestRank},  {"CD", &cUserAccountManager::m_CardDonated},
    {"TD", &cUserAccountManager::m_TroopDonated}, {"AL", &cUserAccountManager::m_AttackLose},
    {"PL", &cUserAccountManager::m_ProtectLose},
};

}  // namespace

void cUserAccountManager::f_Public_Parsing(const Json& table) {
    m_UserAccountUpgradeInfoArray.clear();
    for (const Json& row : table.items())
        m_UserAccountUpgradeInfoArray.push_back({row["EXP"].asInt(), row["THP"].asInt()});
}

void cUserAccountManager::f_Public_SetLevelAndEXPFromServer(int level, int exp) {
    m_CurrentLevel = level;
    m_CurrentEXP = exp;
}

USER_ACCOUNT_UPGRADE_INFO cUserAccountManager::_currentUserAccountUpgradeInfo() const {
    return f_NearestRow(m_UserAccountUpgradeInfoArray, m_CurrentLevel);
}

// A need of zero, which an empty table also gives, counts as full and avoids a division by zero.
// Otherwise 30 of 120 points give 0.25. The result is not capped at 1.
float cUserAccountManager::_sliderValue() const {
    const int needed = _currentUserAccountUpgradeInfo().m_ExpToNextLevel;
    return needed > 0 ? static_cast<float>(m_CurrentEXP) / static_cast<float>(needed) : 1.0f;
}

int cUserAccountManager::f_Public_GetTraderHP(int level) const {
    return f_NearestRow(m_UserAccountUpgradeInfoArray, level).m_TraderHP;
}

// The conditional yields the member itself, not a copy, so the increment reaches it. The side is
// read at the time of the call.
void cUserAccountManager::f_Public_IncreaseWin() {
    ++(cDataManager::Instance()->_jobType() == JOB_TYPE::ATTACKER ? m_AttackWins : m_ProtectWins);
}

void cUserAccountManager::f_Public_IncreaseLose() {
    ++(cDataManager::Instance()->_jobType() == JOB_TYPE::ATTACKER ? m_AttackLose : m_ProtectLose);
}

void cUserAccountManager::f_Public_SetCardUsed(bool isWin) {
    for (const CARD_TOTAL_DATA& card : cDataManager::Instance()->m_CardManager.m_PlayingCards.f_Public_GetAllCards()) {
        auto used = std::ranges::find(m_CardDic, card.m_CardID, &CARD_USED_DATA::m_CardID);
        // Inserting can move the vector's storage, so the iterator must be taken from the insert's
        // result.
        if (used == m_CardDic.end()) used = m_CardDic.insert(used, {card.m_CardID, 0, 0});
        ++(isWin ? used->m_Total_Win : used->m_Total_Lose);
    }
}

std::string cUserAccountManager::f_Public_GetSavingString_Others() const {
    cSavedObject saved;
    for (const auto& [key, statistic] : k_SavedStatistics) saved.f_Int(key, this->*statistic);
    return saved._text();
}

void cUserAccountManager::f_Public_SetSavedString_Others(const Json& node) {
    for (const auto& [key, statistic] : k_SavedStatistics) this->*statistic = node[key].asInt();
}

std::string cUserAccountManager::f_Public_GetSavingString_Favorite() const {
    return f_SavedArray(m_CardDic, [](const CARD_USED_DATA& used) {
        return cSavedObject::f_ForCard(used.m_CardID)
            .f_Int("W", used.m_Total_Win)
            .f_Int("L", used.m_Total_Lose)
            ._text();
    });
}

// Replaces the tallies, keeping the saved order.
void cUserAccountManager::f_Public_SetSavedString_Favorit(const Json& node) {
    m_CardDic.clear();
    for (const Json& used : node.items())
        m_CardDic.push_back({f_SavedCardID(used), used["W"].asInt(), used["L"].asInt()});
}

}  // namespace duskwend

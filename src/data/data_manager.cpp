/*
 * Takes the table paths from the component's fields, has OnInit hand each parsed table to its
 * manager, and then updates the egg slots and the free egg through update.
 */
#include "data/data_manager.h"

#include "platform/assets/assets.h"
#include "platform/core/settings.h"
#include "platform/services/device.h"
#include "platform/services/games_service.h"

namespace duskwend {
namespace {

Json f_ReadTable(const std::string& path) {
    return path.empty() ? Json() : world().assets().readJson(path);
}

}  // namespace

void cDataManager::configure(Fields& fields) {
    fields.read("m_CharacterAsset", m_CharacterAsset);
    fields.read("m_SpellAsset", m_SpellAsset);
    fields.read("m_CharacterUpgradeResourceAsset", m_CharacterUpgradeResourceAsset);
    fields.read("m_AccountUpgradeAsset", m_AccountUpgradeAsset);
    fields.read("m_AchievementAsset", m_AchievementAsset);
    fields.read("m_RankAsset", m_RankAsset);
    fields.read("m_BuyEggsAsset", m_BuyEggsAsset);
}

void cDataManager::OnInit() {
    // Opens the gate for update and f_Public_LoadDataFromLocal, which both return at once while
    // this is false.
    m_IsAlreadyInitData = true;
    m_CardManager.f_Parsing(f_ReadTable(m_CharacterAsset), CARD_TYPE::CHAR);
    m_CardManager.f_Parsing(f_ReadTable(m_SpellAsset), CARD_TYPE::SPELL);
    m_CardManager.f_CreateTempLevel0Data();
    m_UserAccountManager.f_Public_Parsing(f_ReadTable(m_AccountUpgradeAsset));
    // Another device language leaves m_Language as it was, and a save loaded later overrides the
    // choice if it holds one.
    if (world().service<platform::Device>().language() == "vi") m_Language = LANGUAGE::VIETNAM;
    m_CardResourceUpgradeManager.f_Parsing(f_ReadTable(m_CharacterUpgradeResourceAsset));
    m_UserSlotDataManager = cUserSlotDataManager();
    m_FreeEggManager.OnInit();
    m_AchievementManager.f_Public_Parsing(f_ReadTable(m_AchievementAsset));
    m_RankManager.f_Public_Parsing(f_ReadTable(m_RankAsset));
    m_BuyEggsManager.f_Public_Parsing(f_ReadTable(m_BuyEggsAsset));
}

void cDataManager::update() {
    if (!m_IsAlreadyInitData) return;
    m_UserSlotDataManager.f_Update();
    m_FreeEggManager.f_Update();
}

void cDataManager::set_totalRankPoints(int value) {
    if (m_IsLinkedGoogle) {
        const std::string leaderboard = world().service<platform::Settings>().text("leaderboard_id");
        // The callback ignores the answer, so the local total changes whatever the service
        // returns.
        world().service<platform::GamesService>().reportScore(leaderboard, value, [](bool) {});
    }
    m_TotalRankPoints = value;
    // With a highest rank of 900, a drop to 850 leaves 900, while a rise to 920 makes it 920.
    m_UserAccountManager.m_HighestRank = std::max(m_UserAccountManager.m_HighestRank, value);
}

}  // namespace duskwend

// The local save: one JSON object, enciphered and kept under one storage key. Stored saves rely on the names and the
// order of its members.

#include "data/data_manager.h"

#include "data/saved_form.h"
#include "data/string_cipher.h"
#include "net/master/request_connector.h"
#include "platform/storage/storage.h"
#include "shell/global_settings.h"
#include "shell/log.h"
#include "shell/sound_controller.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

using platform::Storage;

/// Calls `visit` with the member name, the content and the kind of each deck, in the order in which they are saved.
template <class Visit>
void f_ForEachDeck(cCardManager& cards, Visit visit) {
    for (const CARD_TYPE type : {CARD_TYPE::CHAR, CARD_TYPE::SPELL}) {
        for (int index = 0; index < cCardManager::k_TotalDecks; ++index) {
            visit(fmt::format("card_{}_da_chon{}", type == CARD_TYPE::CHAR ? "char" : "spell", index),
                  cards.f_Public_SelectedCards_GetSelectedCards(index, type), type);
        }
    }
}

/// A deck has places for only so many cards, and only for those of its own kind.
void f_DropMisfits(cCardTotalDataManager& deck, CARD_TYPE type) {
    const cGlobalSettings& settings = *cGlobalSettings::Instance();
    int places = type == CARD_TYPE::CHAR ? settings.m_TotalCharType : settings.m_TotalSpellType;
    for (const CARD_TOTAL_DATA& card : deck.f_Public_GetAllCards()) {
        if (card.m_CardID.m_CardType != type || --places < 0) deck.f_Public_Remove_CardID_AllCards(card.m_CardID, true);
    }
}

/// A member that is absent leaves its data as it was.
template <class Reader>
void f_Restore(const Json& member, Reader& reader) {
    if (!member.isNull()) reader.f_Public_SetSavedString(member);
}

/// The next save would overwrite a value that cannot be read, and it may only need the right pass string. So it gets a
/// key of its own, and one that holds no earlier find.
void f_KeepUnreadable(Storage& storage, const std::string& value) {
    const std::string firstKey = fmt::format("{}.unreadable", cDataManager::k_SaveKey);
    std::string key = firstKey;
    for (int number = 2; storage.get(key).value_or(value) != value; ++number)
        key = fmt::format("{}{}", firstKey, number);
    storage.set(key, value);
    storage.flush();
    log::warning("The local save cannot be read. It is kept as {}, and the game starts afresh", key);
}

void f_RestoreSound(const Json& record) {
    cSoundController& sound = *cSoundController::Instance();
    if (record.has("music"))
        record["music"].asBool() ? sound.f_Public_TurnOnBGMusic() : sound.f_Public_TurnOffBGMusic();
    if (record.has("sfx")) record["sfx"].asBool() ? sound.f_Public_TurnOnSFX() : sound.f_Public_TurnOffSFX();
}

}  // namespace

void cDataManager::f_Public_SaveDataToLocal() {
    if (!m_IsAlreadyLoadGameFromLocal) return;
    const std::string record = f_Private_RecordText();
    Storage& storage = world().service<Storage>();
    storage.set(k_SaveKey, StringCipher::Instance()->Encrypt(record));
    // Never the record itself: its device id and alias id are enough to log in.
    cLog::Instance()->f_Debug(fmt::format("Saving data to local = {} bytes", record.size()));
    storage.flush();
}

void cDataManager::f_Public_LoadDataFromLocal() {
    if (!m_IsAlreadyInitData) return;
    m_IsAlreadyLoadGameFromLocal = true;
    Storage& storage = world().service<Storage>();
    const std::optional<std::string> stored = storage.get(k_SaveKey);
    if (!stored) return;

    const std::string text = StringCipher::Instance()->Decrypt(*stored).value_or("");
    cLog::Instance()->f_Debug(fmt::format("Loading data From Local = {} bytes", text.size()));
    const Json record = Json::parse(text);
    if (record.isObject()) {
        f_Private_ApplyRecord(record);
    } else {
        f_KeepUnreadable(storage, *stored);
    }
}

std::string cDataManager::f_Private_RecordText() {
    const auto connector = cNetworkMasterServerRequestConnector::Instance();
    cSavedObject record;
    record.f_String("phien_ban", cGlobalSettings::Instance()->m_GameVersionServer);
    record.f_String("id_thiet_bi", connector->_UDID());
    record.f_String("aid_thiet_bi", connector->_aliasID());
    record.f_Int("tong_so_vang", m_TotalGold);
    record.f_Int("tong_so_ngoc", m_TotalGem);
    record.f_Int("tong_so_cup", m_TotalRankPoints);
    f_ForEachDeck(m_CardManager, [&](const std::string& key, const cCardTotalDataManager& deck, CARD_TYPE) {
        record.f_Raw(key, deck.f_Public_GetSavingString());
    });
    record.f_Int("deck_index", m_CardManager._deckIndex());
    record.f_Raw("card_cua_nguoi_choi", m_CardManager.m_UserCards.f_Public_GetSavingString());
    record.f_Raw("huong_dan", cTutorialController::Instance()->f_Public_GetSavingString());
    record.f_Raw("ruong_cua_nguoi_choi", m_UserSlotDataManager.f_Public_GetSavingString());
    record.f_Enum("sap_xep", m_SortType);
    record.f_Raw("trung_mien_phi", m_FreeEggManager.f_Public_GetSavingString());
    record.f_Enum("ngon_ngu", m_Language);
    record.f_Raw("thong_tin_yeu_thich", m_UserAccountManager.f_Public_GetSavingString_Favorite());
    record.f_Raw("thong_tin_khac", m_UserAccountManager.f_Public_GetSavingString_Others());
    record.f_Raw("thong_tin_danh_gia_v2", m_RatingManager.f_Public_GetSavingString());
    record.f_Raw("thong_bao_card_moi", m_NotificationManager.f_Public_GetSavingString());
    record.f_Raw("phan_thuong_len_cap", m_RankRewardDataManager.f_Public_GetSavingString());
    if (!m_UserName.empty()) record.f_String("ten_nguoi_choi", m_UserName);
    if (m_ReplayData.m_HasRecord) record.f_Raw("du_lieu_xem_lai", m_ReplayData.f_Public_GetSavingString());
    record.f_Bool("doi_ten", m_IsAlreadyChangeName);
    record.f_Bool("lien_ket_thiet_bi", m_IsAlreadyLinkedDevice);
    record.f_Bool("lien_ket_facebook", m_IsLinkedFacebook);
    record.f_Bool("lien_ket_google", m_IsLinkedGoogle);
    record.f_Bool("music", !cSoundController::Instance()->isPauseBGMusic());
    record.f_Bool("sfx", !cSoundController::Instance()->isStopSFX());
    return record._text();
}

void cDataManager::f_Private_ApplyRecord(const Json& record) {
    // Money, trophies, collection and eggs of another version are left to the login answer.
    const std::string& version = cGlobalSettings::Instance()->m_GameVersionServer;
    const bool isSameVersion = record["phien_ban"].asString(version) == version;

    if (record.has("ngon_ngu")) m_Language = f_SavedEnum(record["ngon_ngu"], LANGUAGE::VIETNAM);
    m_UserName = record["ten_nguoi_choi"].asString(m_UserName);
    f_Restore(record["trung_mien_phi"], m_FreeEggManager);
    if (record.has("sap_xep")) m_SortType = f_SavedEnum(record["sap_xep"], SORT_TYPE::S03_BY_RARITY);
    const auto connector = cNetworkMasterServerRequestConnector::Instance();
    if (record.has("id_thiet_bi")) connector->f_SetUDID(record["id_thiet_bi"].asString());
    if (record.has("aid_thiet_bi")) connector->f_SetAliasID(record["aid_thiet_bi"].asString());
    if (isSameVersion) {
        m_TotalGem = record["tong_so_ngoc"].asInt(m_TotalGem);
        m_TotalGold = record["tong_so_vang"].asInt(m_TotalGold);
        m_TotalRankPoints = record["tong_so_cup"].asInt(m_TotalRankPoints);
    }
    f_Private_ApplyCards(record, isSameVersion);
    if (isSameVersion) f_Restore(record["ruong_cua_nguoi_choi"], m_UserSlotDataManager);
    f_Restore(record["du_lieu_xem_lai"], m_ReplayData);
    // After the collection and the slots, from which the tutorial works out where to resume.
    f_Restore(record["huong_dan"], *cTutorialController::Instance());
    f_Private_ApplyHistory(record);
    m_IsLinkedFacebook = record["lien_ket_facebook"].asBool(m_IsLinkedFacebook);
    m_IsLinkedGoogle = record["lien_ket_google"].asBool(m_IsLinkedGoogle);
    m_IsAlreadyChangeName = record["doi_ten"].asBool(m_IsAlreadyChangeName);
    m_IsAlreadyLinkedDevice = record["lien_ket_thiet_bi"].asBool(m_IsAlreadyLinkedDevice);
    f_RestoreSound(record);
}

void cDataManager::f_Private_ApplyCards(const Json& record, bool isSameVersion) {
    f_ForEachDeck(m_CardManager, [&](const std::string& key, cCardTotalDataManager& deck, CARD_TYPE type) {
        f_Restore(record[key], deck);
        f_DropMisfits(deck, type);
    });
    m_CardManager.f_Public_SelectedCards_ChangeDeckIndex(record["deck_index"].asInt(m_CardManager._deckIndex()));
    if (isSameVersion && record.has("card_cua_nguoi_choi")) {
        m_CardManager.m_UserCards.f_Public_SetSavedString(record["card_cua_nguoi_choi"]);
        m_CardManager.f_Public_Common_SyncSelectedCardDataWithUserCardData();
    }
}

void cDataManager::f_Private_ApplyHistory(const Json& record) {
    if (record.has("thong_tin_yeu_thich"))
        m_UserAccountManager.f_Public_SetSavedString_Favorit(record["thong_tin_yeu_thich"]);
    if (record.has("thong_tin_khac")) m_UserAccountManager.f_Public_SetSavedString_Others(record["thong_tin_khac"]);
    f_Restore(record["thong_tin_danh_gia_v2"], m_RatingManager);
    // Older saves counted their prompts under another name.
    if (record["thong_tin_danh_gia"]["CSR"].asInt() >= cRatingManager::k_MaxPrompts)
        m_RatingManager.f_Public_FinishRating();
    f_Restore(record["thong_bao_card_moi"], m_NotificationManager);
    f_Restore(record["phan_thuong_len_cap"], m_RankRewardDataManager);
}

}  // namespace duskwend

/*
 * Tests the encrypted local save from the setters that fill it, through the file on disk, to a new
 * process that reads it back. The fixture keeps one profile folder and replaces the whole game
 * world on it, which stands for quitting and starting again. A test either plays to a known state
 * and compares the record text exactly, or encrypts a record of its own and loads that. Loading
 * must come before saving, since a save made earlier writes nothing.
 */
#include <cstdio>

#include "data/string_cipher.h"
#include "net/master/request_connector.h"
#include "platform/core/settings.h"
#include "platform/crypto/base64.h"
#include "platform/services/device.h"
#include "platform/storage/storage.h"
#include "shell/log.h"
#include "shell/sound_controller.h"
#include "support/services_test.h"
#include "support/temp_folder.h"

namespace duskwend {
namespace {

using enum CHAR_CARD_ID;
using platform::Storage;

// Both key and initialisation vector are taken from the front of this text, 32 and 16 characters,
// so they overlap. The characters after the 32nd do not take part.
constexpr std::string_view kPass = "0123456789abcdefFEDCBA9876543210+/=";

// The exact text that play() must produce, including member order and escaping. Changing what is
// saved means changing this record and play() together. Enumerations are stored as numbers from 0,
// so S 2 is a hatching egg and S 4 a slot for sale, and countdowns are stored by their start, not
// by the time left.
constexpr std::string_view kFullRecord =
    R"({"phien_ban":"1.0.0","id_thiet_bi":"ZGV2aWNl","aid_thiet_bi":"alias\"7","tong_so_vang":1200,"tong_so_ngoc":35,)"
    R"("tong_so_cup":140,"card_char_da_chon0":[],"card_char_da_chon1":[{"ID":2,"T":0,"LV":3,"RM":5}],)"
    R"("card_char_da_chon2":[],"card_spell_da_chon0":[],"card_spell_da_chon1":[{"ID":1,"T":1,"LV":0,"RM":1}],)"
    R"("card_spell_da_chon2":[],"deck_index":1,)"
    R"("card_cua_nguoi_choi":[{"ID":2,"T":0,"LV":3,"RM":5},{"ID":1,"T":1,"LV":0,"RM":1}],)"
    R"("huong_dan":{"STEP":0,"CRRID":0},"ruong_cua_nguoi_choi":[)"
    R"({"ID":7,"A":"blue\\egg","M":1,"D":3600,"S":2,"T":"2030-05-31 15:00:00"},)"
    R"({"ID":8,"A":"quick","M":2,"D":60,"S":2,"T":"2030-05-31 15:00:00"},)"
    R"({"ID":9,"A":"cold","M":3,"D":60,"S":1,"T":"none"},)"
    R"({"ID":-1,"A":"","M":-1,"D":0,"S":4,"T":"none"},{"ID":-1,"A":"","M":-1,"D":0,"S":4,"T":"none"}],)"
    R"("sap_xep":2,"trung_mien_phi":{"ID":1,"T":"2030-05-31 15:00:00","DT":240},"ngon_ngu":1,)"
    R"("thong_tin_yeu_thich":[{"ID":2,"T":0,"W":1,"L":1},{"ID":1,"T":1,"W":1,"L":1}],)"
    R"("thong_tin_khac":{"AW":1,"PW":0,"HR":140,"CD":0,"TD":0,"AL":0,"PL":0},)"
    R"("thong_tin_danh_gia_v2":{"CW":1,"CWN":10,"CSR":0},"thong_bao_card_moi":[{"ID":2,"T":0}],)"
    R"("phan_thuong_len_cap":[1,1,0,0,0,0,0,0],"ten_nguoi_choi":"Tù \"Trưởng\"",)"
    R"("du_lieu_xem_lai":{"winner":1,"mapid":2,"data":"AAE+/w=="},"doi_ten":true,"lien_ket_thiet_bi":false,)"
    R"("lien_ket_facebook":true,"lien_ket_google":false,"music":false,"sfx":true})";

class LocalSave : public testing::Test {
protected:
    LocalSave() { restart(); }

    /// A new process on the same profile, so many seconds after the record above was made. It has not loaded yet.
    void restart(int secondsLater = 0,
                 std::shared_ptr<platform::Device> device = std::make_shared<platform::Device>()) {
        // emplace destroys the old world before building the new one, and only the profile folder
        // carries over.
        game.emplace();
        game->provide<Storage>(std::make_shared<Storage>(profile.path()));
        // The device and the pass have to be in place before the services start, because the
        // language is already taken from the device then.
        game->provide<platform::Device>(std::move(device));
        game->service<platform::Settings>().set("save_pass", std::string(kPass));
        startServices();
        // The server time is set on each restart, so the seconds passed here are the time the game
        // was closed.
        const DateTime now = platform::parseDateTime("2030-05-31 15:00:00").value() + Seconds(secondsLater);
        data().m_TimeManager.f_Public_DateTime_SetServerTime(platform::formatDateTime(now));
    }

    void play() {
        // Without this load the save at the end would write nothing.
        data().f_Public_LoadDataFromLocal();
        cNetworkMasterServerRequestConnector::Instance()->f_SetUDID("ZGV2aWNl");
        cNetworkMasterServerRequestConnector::Instance()->f_SetAliasID("alias\"7");
        data().set_totalGold(1200);
        data().set_totalGem(35);
        data().set_totalRankPoints(140);
        data().set_userName("Tù \"Trưởng\"");
        data().set_isAlreadyChangeName(true);
        data().set_isLinkedFacebook(true);
        data().set_language(LANGUAGE::VIETNAM);
        data().set_sortType(SORT_TYPE::S03_BY_RARITY);
        cSoundController::Instance()->f_Public_TurnOffBGMusic();

        cCardManager& cards = data().m_CardManager;
        cards.m_UserCards.f_Public_Remove_AllCards();
        cards.m_UserCards.f_Public_AddCard(C003_GOLEM, 5, 3);
        cards.m_UserCards.f_Public_AddCard(SPELL_CARD_ID::S002_METEOR, 1, 0);
        // The deck index comes first, since the two selected sets are those of the current deck.
        // The playing cards are then copied from them.
        cards.f_Public_SelectedCards_ChangeDeckIndex(1);
        cards._selectedCharCards().f_Public_Set_CardDataFromUserCard(C003_GOLEM);
        cards._selectedSpellCards().f_Public_Set_CardDataFromUserCard(SPELL_CARD_ID::S002_METEOR);
        cards.f_Public_Common_CreatePlayingCards();
        // Announcing the same card twice must leave one entry in the record.
        for (int twice = 0; twice < 2; ++twice) data().m_NotificationManager.f_Public_Army_AddNewCard(C003_GOLEM);

        // The side has to be known before the win is counted: as attacker it goes to AW, and PW
        // stays 0.
        data().set_jobType(JOB_TYPE::ATTACKER);
        data().m_UserAccountManager.f_Public_IncreaseWin();
        // One win and one loss go to each card now in play, which gives W 1 and L 1 for both. The
        // playing cards must therefore exist by this point.
        for (const bool isWin : {true, false}) data().m_UserAccountManager.f_Public_SetCardUsed(isWin);
        data().m_RatingManager.f_Public_AddWin();
        data().m_RankRewardDataManager.f_Public_AlreadyGetReward(1);
        data().m_ReplayData.f_Public_SetRecordData(JOB_TYPE::ATTACKER, 2, "AAE+/w==");
        // A replay without data must not replace the one stored just before it.
        data().m_ReplayData.f_Public_SetRecordData(JOB_TYPE::PROTECTOR, 3, "");

        data().m_UserSlotDataManager.f_Public_InsertNewSlot(7, "blue\\egg", 3600, 1, 1)->f_Public_StartUnlockEgg();
        data().m_UserSlotDataManager.f_Public_InsertNewSlot(8, "quick", 60, 2, 2)->f_Public_StartUnlockEgg();
        data().m_UserSlotDataManager.f_Public_InsertNewSlot(9, "cold", 60, 3, 3);
        data().m_FreeEggManager.f_Public_OpenEgg(1, "2030-05-31 15:00:00", 240);
        data().f_Public_SaveDataToLocal();
    }

    // Loads into the world as it stands, without a restart, so whatever the record leaves out
    // keeps the value it had.
    void load(std::string_view record) {
        game->service<Storage>().set(cDataManager::k_SaveKey, StringCipher::Instance()->Encrypt(record));
        data().f_Public_LoadDataFromLocal();
    }

    // Opens the folder with a storage of its own, so it sees what has reached the disk and not
    // what the running game holds in memory. The result is empty when the key was never written.
    std::optional<std::string> onDisk(const std::string& suffix = "") {
        return Storage(profile.path()).get(cDataManager::k_SaveKey + suffix);
    }
    static cDataManager& data() { return *cDataManager::Instance(); }

    // Members are destroyed in reverse order: the world goes first, while its folder and the log
    // still exist.
    StrictLog logged;
    TempFolder profile;
    std::optional<TestWorld> game;
};

std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    // The character stays an int until it has been compared with EOF, otherwise a byte of 255
    // could be taken for the end.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
    ::pclose(pipe);
    return output;
}

TEST_F(LocalSave, OpenSslDeciphersItToTheExactRecord) {
    play();
    const auto hex = [](std::size_t count) { return platform::toHex(platform::bytesOf(kPass.substr(0, count))); };
    const std::filesystem::path file = profile.path() / "storage" / cDataManager::k_SaveKey;
    // An independent program proves the format: AES-256 in CBC mode, stored as Base64 on a single
    // line. The openssl command must be installed for this test.
    EXPECT_EQ(outputOf(fmt::format("openssl enc -d -aes-256-cbc -a -A -K {} -iv {} -in '{}'", hex(32), hex(16),
                                   file.string())),
              kFullRecord);
}

TEST_F(LocalSave, EverythingSurvivesARestart) {
    play();
    // Ten seconds is less than the shortest egg needs, so no state changes. As starts are saved,
    // the second record must equal the first to the letter.
    restart(10);
    data().f_Public_LoadDataFromLocal();
    data().f_Public_SaveDataToLocal();
    EXPECT_EQ(StringCipher::Instance()->Decrypt(onDisk().value()), kFullRecord);
}

TEST_F(LocalSave, EggsGoOnHatchingWhileTheGameIsClosed) {
    play();
    restart(1500);
    data().f_Public_LoadDataFromLocal();
    const auto& slots = data().m_UserSlotDataManager.f_Public_GetAllEggs();
    // The 3600-second egg has used up 1500, and the 60-second one finished while the game was
    // closed. The free egg's 240 minutes are 14400 seconds.
    EXPECT_NEAR(slots[0].m_TimeHandler.f_Public_GetRemainWaitingTime(), 2100, 1);
    EXPECT_EQ(slots[1].m_SlotState, USER_SLOT_STATE::S4_EGG_IS_WAITING_TO_OPEN);
    EXPECT_NEAR(data().m_FreeEggManager.m_TimeHandler.f_Public_GetRemainWaitingTime(), 14400 - 1500, 1);
    // One second more than the 2100 left, to cover the tolerance allowed above.
    game->step(2101);
    EXPECT_EQ(slots[0].m_SlotState, USER_SLOT_STATE::S4_EGG_IS_WAITING_TO_OPEN);
}

TEST_F(LocalSave, NothingIsWrittenBeforeTheLoad) {
    data().f_Public_SaveDataToLocal();
    EXPECT_FALSE(onDisk());
    data().f_Public_LoadDataFromLocal();
    data().f_Public_SaveDataToLocal();
    const Json record = Json::parse(StringCipher::Instance()->Decrypt(onDisk().value()).value());
    EXPECT_EQ(record["card_cua_nguoi_choi"].size(), 20);
    // The player's name and the replay are left out while they are unset, instead of being written
    // empty. The 20 cards are the starting collection.
    EXPECT_FALSE(record.has("ten_nguoi_choi"));
    EXPECT_FALSE(record.has("du_lieu_xem_lai"));
}

TEST_F(LocalSave, AnotherVersionKeepsChoicesButNotPossessions) {
    Json record = Json::parse(kFullRecord);
    // Language and deck survive a different version, but gold, gems, points, cards and eggs go
    // back to their starting values.
    load(record.set("phien_ban", "0.9").dump());
    EXPECT_EQ(data()._language(), LANGUAGE::VIETNAM);
    EXPECT_TRUE(data().m_CardManager.f_Public_SelectedCards_CheckExist(C003_GOLEM));
    EXPECT_EQ(data()._totalGold() + data()._totalGem() + data()._totalRankPoints(), 0);
    EXPECT_EQ(data().m_CardManager.m_UserCards.f_Public_GetTotalCardType(), 20);
    EXPECT_FALSE(data().m_UserSlotDataManager.f_Public_HasSlotState(USER_SLOT_STATE::S3_EGG_IS_HATCHING));

    // A record with no version at all is accepted in full, unlike one with a different version.
    record.erase("phien_ban");
    load(record.dump());
    EXPECT_EQ(data()._totalGold(), 1200);
}

TEST_F(LocalSave, AbsentMembersStayAndWildOnesFallBack) {
    load(kFullRecord);
    // The second record is laid over the first. Its values outside the valid range become the
    // first choice of each kind. The rating member without _v2 is also read, and only its CSR
    // changes because CW and CWN are absent.
    load(R"({"deck_index":7,"ngon_ngu":9,"sap_xep":-1,"thong_tin_danh_gia":{"CSR":3}})");
    EXPECT_EQ(data().m_CardManager._deckIndex(), 0);
    EXPECT_EQ(data()._language(), LANGUAGE::ENGLISH);
    EXPECT_EQ(data()._sortType(), SORT_TYPE::S01_BY_CHAR);
    EXPECT_EQ(data().m_RatingManager.f_Public_GetSavingString(), R"({"CW":1,"CWN":10,"CSR":3})");
    EXPECT_EQ(data()._totalGold(), 1200);
    EXPECT_TRUE(cSoundController::Instance()->isPauseBGMusic());
}

// A hatching egg whose start cannot be read hatches from now on; a free egg's, as if none had been opened yet.
TEST_F(LocalSave, ACountdownWhoseStartIsNoDateStartsAfresh) {
    // Taken before anything is loaded, as the text of a free egg that was never opened.
    const std::string unopened = data().m_FreeEggManager.f_Public_GetSavingString();
    Json record = Json::parse(kFullRecord);
    record.edit("ruong_cua_nguoi_choi").editItems()[0].set("T", "2030-05-31 15:0 :00");
    record.edit("trung_mien_phi").set("T", "2031-07-04 09=:00:25");
    // Thirty seconds must pass for the difference to show: an egg that starts afresh has 3600 left
    // instead of 3570, while its undamaged neighbour has 30 of 60.
    restart(30);
    load(record.dump());
    const auto& slots = data().m_UserSlotDataManager.f_Public_GetAllEggs();
    EXPECT_NEAR(slots[0].m_TimeHandler.f_Public_GetRemainWaitingTime(), 3600, 1);
    EXPECT_NEAR(slots[1].m_TimeHandler.f_Public_GetRemainWaitingTime(), 30, 1);
    EXPECT_EQ(data().m_FreeEggManager.f_Public_GetSavingString(), unopened);
    EXPECT_THAT(logged.take(log::Level::Warning), testing::Contains(testing::HasSubstr("Not a date")).Times(2));
}

TEST_F(LocalSave, ADamagedSaveIsKeptAndTheGameStartsAfresh) {
    play();
    const std::string good = onDisk().value();
    // Each value fails at a later stage. 101 characters are not whole Base64 groups; 128 decode to
    // six whole cipher blocks, but the final padding is cut off; a changed start garbles the first
    // block while the padding still fits; the empty text holds nothing; and the last one deciphers
    // to valid JSON that is not an object.
    const std::string damaged[] = {good.substr(0, 101), good.substr(0, 128), "AAAA" + good.substr(4), "",
                                   StringCipher::Instance()->Encrypt("[1]")};
    for (const std::string& value : damaged) {
        restart();
        game->service<Storage>().set(cDataManager::k_SaveKey, value);
        // The second load must not store another copy, or the numbered copies checked at the end
        // would shift.
        for (int twice = 0; twice < 2; ++twice) data().f_Public_LoadDataFromLocal();
        EXPECT_EQ(data()._totalGold(), 0);
        EXPECT_THAT(logged.take(log::Level::Warning), testing::Contains(testing::HasSubstr("cannot be read")));
        data().f_Public_SaveDataToLocal();
    }
    // The first find gets the plain suffix and later ones count from 2, so an earlier copy is not
    // overwritten. Copy 2 is therefore damaged[1], and copy 5 is damaged[4].
    EXPECT_EQ(onDisk(".unreadable"), damaged[0]);
    for (int find = 2; find <= 5; ++find) EXPECT_EQ(onDisk(fmt::format(".unreadable{}", find)), damaged[find - 1]);
}

TEST_F(LocalSave, TheDebugLogDoesNotShowIt) {
    cLog::Instance()->isDebug = true;
    play();
    data().f_Public_LoadDataFromLocal();
    // Both log lines must be there, otherwise the absence of the two IDs would prove nothing.
    EXPECT_TRUE(logged.contains("Saving data to local = ") && logged.contains("Loading data From Local = "));
    EXPECT_FALSE(logged.contains("ZGV2aWNl") || logged.contains("alias"));
}

TEST_F(LocalSave, ASavedLanguageWinsOverTheDevices) {
    struct VietnameseDevice : platform::Device {
        std::string language() const override { return "vi"; }
    };
    restart(0, std::make_shared<VietnameseDevice>());
    // With no save loaded, the device decides. The saved 0 is a real choice of English and must
    // not be taken for a missing value.
    EXPECT_EQ(data()._language(), LANGUAGE::VIETNAM);
    load(R"({"ngon_ngu":0})");
    EXPECT_EQ(data()._language(), LANGUAGE::ENGLISH);
}

}  // namespace
}  // namespace duskwend

// A local save that has been damaged: its cipher text, or the JSON inside.

#include "data/data_manager.h"
#include "data/string_cipher.h"
#include "faults/monkey.h"
#include "faults/rounds.h"
#include "platform/storage/storage.h"

namespace duskwend {
namespace {

constexpr int kSavesInRun = 5;

platform::Storage& storage() {
    return world().service<platform::Storage>();
}

std::string damaged(Mutator& dice, const std::string& stored) {
    StringCipher& cipher = *StringCipher::Instance();
    // One save in five is damaged as cipher text. For the others the JSON inside is damaged and
    // encrypted again, so that it gets past the cipher.
    if (dice.oneIn(5)) return dice.text(stored);

    const std::string sound = cipher.Decrypt(stored).value();
    const std::string text = dice.jsonText(sound);
    Json record = Json::parse(text);
    // What is no longer an object has no credentials to restore and is stored just as the damage
    // left it.
    if (!record.isObject()) return cipher.Encrypt(text);
    // With other credentials it would be somebody else's save, and the master is right to turn it away.
    for (const char* credential : {"id_thiet_bi", "aid_thiet_bi"}) {
        // A credential that the damage has dropped stays missing. One that was changed gets its
        // sound value back.
        if (record.has(credential)) record.set(credential, Json::parse(sound)[credential]);
    }
    return cipher.Encrypt(record.dump());
}

// Looks through the names under which unreadable saves are set aside: the first ends in
// .unreadable, the next in .unreadable2, and so on. One save is damaged per round, so kSavesInRun
// names are enough.
bool isKept(const std::string& value) {
    for (int number = 1; number <= kSavesInRun; ++number) {
        const std::string suffix = number == 1 ? "" : std::to_string(number);
        if (storage().get(fmt::format("{}.unreadable{}", cDataManager::k_SaveKey, suffix)) == value) return true;
    }
    return false;
}

TEST(MutatedSaves, NeitherStopTheGameNorCostTheAccount) {
    forEachSeed(2, [](std::uint64_t seed) {
        Monkey monkey(seed, Monkey::Account::Spoilt);
        // A battle leaves a replay, favourite cards and counts in the save.
        monkey.startBattle();
        monkey.play(10);
        monkey.findWayBack();
        cDataManager::Instance()->f_Public_SaveDataToLocal();
        const std::string sound = storage().get(cDataManager::k_SaveKey).value();

        for (int round = 0; round < kSavesInRun; ++round) {
            // Each round damages the same sound save, so damage does not pile up from one round to
            // the next.
            const std::string save = damaged(monkey.dice, sound);
            const std::string inside = StringCipher::Instance()->Decrypt(save).value_or("");
            SCOPED_TRACE(inside.substr(0, 4000));
            storage().set(cDataManager::k_SaveKey, save);
            // The game is killed without a chance to write, so the save has to be in place before
            // that.
            storage().flush();
            monkey.game.killAndRestart();
            monkey.reachMenu();
            tally("mutated saves");

            // A save that cannot be read as an object must still be kept unchanged, and not be
            // lost when the game writes a new one.
            if (!Json::parse(inside).isObject()) {
                EXPECT_TRUE(isKept(save));
            }
            for (const char* button : {"btn_troop", "btn_house", "btn_info",
                                       monkey.dice.pick({"btn_replay", "btn_thief", "btn_rank_info"})}) {
                monkey.findWayBack();
                monkey.tap(button);
                monkey.play(2);
            }
            monkey.findWayBack();
            // Checked in every round, while the trace still shows the save that caused the error.
            ASSERT_THAT(monkey.logged.takeErrors(), testing::IsEmpty());
        }
        monkey.expectProgressToSurvive();
    });
}

}  // namespace
}  // namespace duskwend

// The plaintext record inside the local save. A player who has the pass string can write any record, and the game
// must load it as well as it can and save it again.

#include "data/data_manager.h"
#include "data/string_cipher.h"
#include "fuzz/support/fuzz_world.h"
#include "platform/storage/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const duskwend::fuzz::QuietLog quiet;
    using namespace duskwend;
    TestWorld& world = fuzz::servicesWorld();
    platform::Storage& storage = world.service<platform::Storage>();
    storage.set(cDataManager::k_SaveKey, StringCipher::Instance()->Encrypt(fuzz::textOf(data, size)));
    cDataManager& manager = *cDataManager::Instance();
    manager.f_Public_LoadDataFromLocal();
    manager.f_Public_SaveDataToLocal();
    world.step();
    return 0;
}

// Battle records played out: as a bot's battle, or as a replay. The input is the record's bytes, as for the record
// target; its length says how it is played, and its map byte on which map. Each input plays some seconds of battle.

#include "fuzz/support/fuzz_world.h"
#include "platform/crypto/base64.h"
#include "support/test_battle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskwend;
    const fuzz::QuietLog quiet;
    // Never destroyed at exit, where it would outlive the services that it uses.
    static TestBattle* const battle = new TestBattle;
    constexpr std::size_t kMapOffset = 5;
    const bool isReplay = size % 2 == 0;
    battle->start({.mode = isReplay ? PLAY_IN_MODE::REPLAY_ON_CLIENT : PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT,
                   .side = size % 4 < 2 ? JOB_TYPE::PROTECTOR : JOB_TYPE::ATTACKER,
                   .map = size > kMapOffset ? 1 + data[kMapOffset] % 3 : 1,
                   .record = platform::base64Encode(platform::ByteView(data, size))});
    for (int frame = 0; frame < 100; ++frame) battle->step(0.08);
    return 0;
}

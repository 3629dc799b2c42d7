#include "platform/assets/assets.h"
#include "platform/device/device.h"
#include "platform/render/stage.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

/// Every card is in the fight on both sides and every tenth frame is drawn, so a clip, model or effect that reaches
/// nothing logs an error. The pictures, one a second, are for a person to judge.
TEST_F(BattleTest, AFightOfAllCardsIsDrawnWithoutAnError) {
    constexpr int kTroops = static_cast<int>(CHAR_CARD_ID::TOTAL);
    constexpr int kSpells = static_cast<int>(SPELL_CARD_ID::TOTAL);
    platform::device::Device device({.offscreen = true});
    battle.start({.map = 1});
    battle.run(8);
    const Vec3 trader = battle.trader().node().position();
    for (int card = 0; card < kTroops; ++card) {
        const Vec3 place(card % 6 * 3 - 7.5f, 0, card / 6 * 3);
        battle.spawn(JOB_TYPE::PROTECTOR, static_cast<CHAR_CARD_ID>(card), trader + place + Vec3(0, 0, -4));
        battle.spawn(JOB_TYPE::ATTACKER, static_cast<CHAR_CARD_ID>(card), trader - place + Vec3(0, 0, 18));
    }
    std::vector<platform::device::Bitmap> pictures;
    for (int second = 0; second <= kSpells; ++second) {
        const JOB_TYPE side = second % 2 == 0 ? JOB_TYPE::PROTECTOR : JOB_TYPE::ATTACKER;
        const Vec3 place = trader + Vec3(second % 3 * 6 - 6, 0, second * 5 % 7 * 3 - 2);
        if (second > 0) battle.spawn(side, static_cast<SPELL_CARD_ID>(second - 1), place);
        for (int sixth = 0; sixth < 6; ++sixth) {
            battle.run(1.0 / 6);
            battle.service<platform::Stage>().collect();
            if (sixth == 2) pictures.push_back(device.snapshot(battle));
        }
    }
    platform::device::Bitmap::sheet(pictures, 4).savePng(platform::programFolder() / "../screens/all_cards.png");
    EXPECT_GT(battle.service<platform::Stage>().collect().models.size(), 10u);
}

}  // namespace
}  // namespace duskwend

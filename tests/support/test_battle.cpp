/*
 * Brings up a battle for tests by filling the data hub and changing to the battle's scene, as
 * enterBattle does. TestBattle adds the waiting: load runs until the new screen exists, and start
 * runs on until there is a trader. Both waits have a limit and throw when it passes, so a battle
 * that fails to come up ends the test early.
 */
#include "support/test_battle.h"

#include "data/data_manager.h"
#include "platform/core/error.h"
#include "shell/main.h"

namespace duskwend {

void enterBattle(const BattleSetup& setup) {
    const Handle<cDataManager> data = cDataManager::Instance();
    data->set_playingMode(setup.mode);
    data->set_jobType(setup.side);
    data->m_CardManager.f_Public_Common_ResetPlayingCards();
    for (const CARD_ID card : setup.deck) data->m_CardManager.m_PlayingCards.f_Public_AddCard(card, 1, 0);
    // The record belongs to the side opposite the player's, and goes to the replay data in replay
    // mode, to the bot's data in any other.
    cRecordData& record = setup.mode == PLAY_IN_MODE::REPLAY_ON_CLIENT ? data->m_ReplayData : data->m_BotData;
    record.f_Public_SetRecordData(f_OtherSide(setup.side), setup.map, setup.record);
    cMain::Instance()->f_Public_ChangeToActionPhase(setup.map);
}

DECODED_DATA recordedDrop(Vec3 traderAt, JOB_TYPE side, CARD_ID card, Vec3 position, int level) {
    return {traderAt, side, RECORD_COMMAND_TYPE::CMD_SPAWN, {{card, level}, position, Vec3(0)}, {}};
}

TestBattle::TestBattle(std::uint64_t seed) : TestWorld(seed), http(ScriptedHttp::install()) {}

void TestBattle::load(const BattleSetup& setup) {
    makeCurrent();
    // On a second load the old screen still exists at first. Waiting for this handle to empty
    // keeps the old screen from being taken for the new one.
    const Handle<GS_ActionPhase> previous = GS_ActionPhase::Instance();
    if (std::exchange(hasBooted_, true)) {
        enterBattle(setup);
    } else {
        loadSceneNow("start");
        cMain::Instance()->f_Public_SelectFirstScreen([setup] { enterBattle(setup); });
    }
    if (!runUntil([&] { return !previous && GS_ActionPhase::Instance(); }, 1)) throw platform::Error("no battle loads");
    screen().m_SwitchJobType = setup.side;
}

void TestBattle::start(const BattleSetup& setup) {
    load(setup);
    if (!runUntil([&] { return bool(screen().m_TraderController); }, 5)) throw platform::Error("no trader sets out");
}

NodeRef TestBattle::spawn(JOB_TYPE side, CARD_ID card, Vec3 position, int level) {
    screen().f_Public_Replay_Spawn(side, {card, level}, position, true);
    // Taken before the frame runs, while the spawned node is still the root's last child.
    const NodeRef newest = scene().root().children().back();
    step();
    return card._isTroop() ? newest : nullptr;
}

}  // namespace duskwend

#pragma once

#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "support/game_test.h"
#include "support/scripted_http.h"

namespace duskwend {

struct BattleSetup {
    PLAY_IN_MODE mode = PLAY_IN_MODE::DEBUG_ON_CLIENT;
    JOB_TYPE side = JOB_TYPE::PROTECTOR;
    int map = 0;
    std::vector<CARD_ID> deck = {
        CHAR_CARD_ID::C001_BIG_CROOD, CHAR_CARD_ID::C002_MONKEY,      CHAR_CARD_ID::C003_GOLEM, CHAR_CARD_ID::C006_DODO,
        CHAR_CARD_ID::C014_KONDRILL,  SPELL_CARD_ID::S001_STONE_RAIN, SPELL_CARD_ID::S003_HEAL};
    /// The bot's battle, or the one to replay.
    std::string record = {};
};

/// Sets the data hub up as the main menu would, and changes to the battle's scene.
void enterBattle(const BattleSetup& setup);

/// A recorded drop, released when the trader gets to `traderAt`.
DECODED_DATA recordedDrop(Vec3 traderAt, JOB_TYPE side, CARD_ID card, Vec3 position, int level = 0);

/// The started game in a battle, with the real content and without a window. Web requests wait in `http`.
class TestBattle : public TestWorld {
public:
    explicit TestBattle(std::uint64_t seed = 1);

    /// Starts the game, or leaves the battle it is in, and runs until the new battle's screen is there.
    void load(const BattleSetup& setup = {});
    /// The same, and on until the trader has set out.
    void start(const BattleSetup& setup = {});

    GS_ActionPhase& screen() { return *GS_ActionPhase::Instance(); }
    cTraderController& trader() { return *screen().m_TraderController; }

    /// Puts a card on the field as a record would, for free and anywhere, and runs the frame in which it starts. Gives
    /// the troop; absent for a spell.
    NodeRef spawn(JOB_TYPE side, CARD_ID card, Vec3 position, int level = 0);

    ScriptedHttp& http;

private:
    bool hasBooted_ = false;
};

class BattleTest : public testing::Test {
protected:
    StrictLog logged;
    TestBattle battle;
};

}  // namespace duskwend

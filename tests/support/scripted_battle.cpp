/*
 * Plays whole battles without a person, each in a world of its own, and reports the winner, the
 * length and every drop. A `Seat` joins a `ScriptedPlayer`, which only decides, to its side's
 * account in the battle, which pays. `play` steps the world frame by frame and gives each seat a
 * move at fixed intervals, until the trader dies, gets through or the time is up. `playAll`
 * spreads such battles over threads, and `percentWonByNovice` builds a series for it and counts
 * the wins.
 */
#include "support/scripted_battle.h"

#include <atomic>
#include <future>
#include <thread>

#include "battle/session/battle_context.h"
#include "battle/session/drop_rules.h"
#include "data/data_manager.h"
#include "platform/animation/animator.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

constexpr int kFramesPerSecond = 60;
// 10800 frames, which is three minutes of battle.
constexpr int kLongestBattle = 180 * kFramesPerSecond;
/// A person needs about this long for each drop, and a new player longer.
constexpr int kFramesPerMove = 36;
// One move a second, against one every 0.6 seconds for a seasoned player.
constexpr int kFramesPerNoviceMove = 60;

/// One side's player with its books.
class Seat {
public:
    // The account has to know the deck before the first cool-down of its spells is started.
    Seat(JOB_TYPE side, const std::vector<CARD_ID>& deck, int level, std::uint64_t seed, Skill skill)
        : side_(side), level_(level), player_(side, deck, seed, skill) {
        cCardTotalDataManager cards;
        for (const CARD_ID card : deck) cards.f_Public_AddCard(card, 1, level);
        account().f_Public_LoadDeck(cards);
        account().f_Public_Spell_FirstCoolDown();
    }

    // The account is brought up to date first, so that the player decides on current energy and
    // cool-downs. A move is paid for once, however many members of a group it then spawns.
    void move(float time, std::vector<ScriptedBattle::Drop>& drops) {
        account().f_Update();
        const std::optional<Move> move = player_.choose(account());
        if (!move) return;
        pay(move->card);
        const Vec3 point = *f_Drop_SpawnPoint(move->card, move->ground);
        const bool isGroup = move->card == CHAR_CARD_ID::C014_KONDRILL;
        for (const Vec3& place :
             isGroup ? screen().f_Public_Find_GroupPosition(move->card, point) : std::vector{point}) {
            spawn(move->card, place);
            drops.push_back({time, side_, move->card, place});
        }
    }

private:
    static GS_ActionPhase& screen() { return *GS_ActionPhase::Instance(); }
    cAPCostData& account() const { return screen().m_APCostSupporter.f_Public_GetAPCostData(side_); }

    // Only a troop has its `m_Cost` charged here; a spell is just reported to the account as cast.
    void pay(CARD_ID card) {
        if (card._isTroop()) {
            account().f_Public_PayForTroop(card, f_Battle_Card(card).m_Cost);
        } else {
            account().f_Public_Spell_CastSpell(card);
        }
    }

    void spawn(CARD_ID card, Vec3 place) {
        screen().f_Public_Replay_Spawn(side_, {card, level_}, place, true);
        // That counts a troop as the opponent's, and paying has counted it already.
        if (!card._isTroop()) return;
        screen().m_APCostSupporter.m_APCostData_Enemy.f_Public_Head_DecreaseHead(
            cAPCostData::f_Public_Head_CountOf(card));
    }

    JOB_TYPE side_;
    int level_;
    ScriptedPlayer player_;
};

// Lost health is looked at first: a trader that is both dead and done counts as the attacker's
// win.
std::optional<JOB_TYPE> winnerSoFar(const cTraderController& trader) {
    if (trader._currentHP() <= 0) return JOB_TYPE::ATTACKER;
    if (trader._detailState() == cTraderController::DETAIL_STATE::DONE) return JOB_TYPE::PROTECTOR;
    return std::nullopt;
}

}  // namespace

std::vector<CARD_ID> starterDeck() {
    using enum CHAR_CARD_ID;
    return {C001_BIG_CROOD, C002_MONKEY, C003_GOLEM, C004_CHUN_RIDER, C005_SPEAR_LADY, SPELL_CARD_ID::S001_STONE_RAIN};
}

// Drawn cards leave the pile, so a deck never holds one twice. A pile of three troops for five
// places gives just those three.
std::vector<CARD_ID> drawDeck(platform::Random& random, int rank) {
    std::vector<CARD_ID> deck;
    for (const auto& [type, places] : {std::pair(CARD_TYPE::CHAR, 5), std::pair(CARD_TYPE::SPELL, 2)}) {
        std::vector<CARD_ID> pile;
        for (const auto& [card, info] : cDataManager::Instance()->m_CardManager.m_CardPropertiesInfoDictionary) {
            if (card.m_CardType == type && info.m_UnlockLocation <= rank) pile.push_back(card);
        }
        for (int place = 0; place < places && !pile.empty(); ++place) {
            // The upper bound has to be exclusive here: with three cards left, the index may be 0,
            // 1 or 2.
            const auto drawn = pile.begin() + random.range(0, static_cast<int>(pile.size()));
            deck.push_back(*drawn);
            pile.erase(drawn);
        }
    }
    return deck;
}

ScriptedBattle::Result ScriptedBattle::play() const {
    const bool isAgainstBot = !bot.empty();
    TestBattle battle(seed);
    battle.service<platform::AnimationSystem>().setPosing(false);
    if (isAgainstBot) {
        battle.load({.mode = PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT,
                     .side = f_OtherSide(botSide),
                     .map = map,
                     .deck = deck,
                     .record = bot});
    } else {
        battle.load({.map = map, .deck = {}});
    }
    // A bot that protects brings its own trader.
    if (!isAgainstBot || botSide == JOB_TYPE::ATTACKER) cDataManager::Instance()->set_traderUserLevel(level);
    // The players and `winnerSoFar` use the trader without asking whether it exists, so the battle
    // must have made it first.
    battle.runUntil([&] { return bool(battle.screen().m_TraderController); });
    // Comes before the seats, since each loads its deck into its side's account as it is built.
    if (!isAgainstBot) battle.screen().f_Public_OpenOpponentAccount();

    Result result;
    // Decks and players draw from their own stream, seeded apart from the battle's. The order of
    // the draws is part of what a seed means: both decks, then one seed for each seat. A given
    // deck takes no draws.
    platform::Random random(~seed);
    result.protectorDeck = deck.empty() ? drawDeck(random, rank) : deck;
    result.attackerDeck = deck.empty() ? drawDeck(random, rank) : deck;
    // Both seats are built even if one stays idle or belongs to the bot, so the other gets the
    // same seed either way.
    Seat protector(JOB_TYPE::PROTECTOR, result.protectorDeck, cardLevel(), random.next(), protectorSkill);
    Seat attacker(JOB_TYPE::ATTACKER, result.attackerDeck, cardLevel(), random.next(), attackerSkill);
    const bool protectorPlays = idleSide != JOB_TYPE::PROTECTOR && !(isAgainstBot && botSide == JOB_TYPE::PROTECTOR);
    const bool attackerPlays = idleSide != JOB_TYPE::ATTACKER && !(isAgainstBot && botSide == JOB_TYPE::ATTACKER);
    const auto isTurnOf = [](Skill skill, int frame) {
        // Both sides count the same frames: a seasoned player moves at 36, 72, 108 and a novice at
        // 60, 120, 180. When both are due, as at 180 with mixed skills, the protector goes first.
        return frame % (skill == Skill::Novice ? kFramesPerNoviceMove : kFramesPerMove) == 0;
    };

    // The winner is looked for last, so the deciding frame still has its moves and its call of
    // `watch`. If the frames run out, `winner` stays empty and `seconds` is 180.
    for (int frame = 1; frame <= kLongestBattle && !result.winner; ++frame) {
        battle.step();
        result.seconds = static_cast<float>(frame) / kFramesPerSecond;
        if (protectorPlays && isTurnOf(protectorSkill, frame)) protector.move(result.seconds, result.drops);
        if (attackerPlays && isTurnOf(attackerSkill, frame)) attacker.move(result.seconds, result.drops);
        if (watch) watch(battle);
        result.winner = winnerSoFar(battle.trader());
    }
    return result;
}

std::vector<ScriptedBattle::Result> playAll(const std::vector<ScriptedBattle>& battles) {
    // Sized beforehand, so that each worker writes to slots of its own and needs no lock. The
    // atomic counter hands out each index once, which also keeps the results in the order of the
    // battles.
    std::vector<ScriptedBattle::Result> results(battles.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < battles.size(); i = next++) results[i] = battles[i].play();
    };
    // `hardware_concurrency` may return 0 when it cannot tell, and one worker is needed at least.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Waits for the worker and rethrows what a battle threw. The futures are destroyed before the
    // counter and the results, and their destructors wait too, so no worker outlives what it
    // refers to.
    for (auto& worker : workers) worker.get();
    return results;
}

double percentWonByNovice(const std::string& bot, JOB_TYPE botSide, int battles, std::uint64_t firstSeed) {
    std::vector<ScriptedBattle> series;
    for (int i = 0; i < battles; ++i) {
        series.push_back({.map = 1,
                          .seed = firstSeed + static_cast<std::uint64_t>(i),
                          .deck = starterDeck(),
                          .protectorSkill = Skill::Novice,
                          .attackerSkill = Skill::Novice,
                          .bot = bot,
                          .botSide = botSide});
    }
    const std::vector<ScriptedBattle::Result> results = playAll(series);
    // A battle without a winner equals neither side and so counts as not won: 7 wins, 3 undecided
    // and 10 losses give 35.
    const auto won = std::ranges::count(results, f_OtherSide(botSide), &ScriptedBattle::Result::winner);
    return 100.0 * static_cast<double>(won) / static_cast<double>(battles);
}

}  // namespace duskwend

#pragma once

#include <functional>

#include "support/scripted_player.h"

namespace duskwend {

class TestBattle;

/// Five troops and two spells, or as many as there are, of the cards that a player of this rank (from 1) can have.
/// `kEveryCard` adds those that no player gets.
inline constexpr int kTopRank = 7;
inline constexpr int kEveryCard = 1000;
std::vector<CARD_ID> drawDeck(platform::Random& random, int rank);
/// What a new account plays once the guided battles are over: the cards that their eggs brought, at level 0.
std::vector<CARD_ID> starterDeck();

/// A whole battle between two scripted players, who pay with real energy and wait for real cool-downs.
struct ScriptedBattle {
    struct Drop {
        float time;  ///< Seconds since the trader set out.
        JOB_TYPE side;
        CARD_ID card;
        Vec3 position;
    };
    struct Result {
        /// None when the battle has not ended in the time that a room allows.
        std::optional<JOB_TYPE> winner;
        float seconds = 0;
        std::vector<CARD_ID> protectorDeck, attackerDeck;
        /// Each member of a group by itself, as in a record.
        std::vector<Drop> drops;
    };

    int map = 1;
    std::uint64_t seed = 1;
    /// The decks are drawn for this rank.
    int rank = kTopRank;
    /// Both players' account level, from 0 to 12, which sets the trader's health and the level of all cards.
    int level = 0;
    /// A side that drops nothing.
    std::optional<JOB_TYPE> idleSide = {};
    /// Called after every frame.
    std::function<void(TestBattle&)> watch = {};
    /// Both players' deck, or else each draws one for the rank.
    std::vector<CARD_ID> deck = {};
    Skill protectorSkill = Skill::Seasoned;
    Skill attackerSkill = Skill::Seasoned;
    /// A bot's record, which then plays its side against a single scripted player, as in a battle against a bot.
    std::string bot = {};
    JOB_TYPE botSide = JOB_TYPE::ATTACKER;

    /// Cards top out at 9, when accounts do at 12.
    int cardLevel() const { return level * 3 / 4; }
    /// In a world of its own. The same settings give the same battle.
    Result play() const;
};

/// Plays them on all cores; the results are in the same order.
std::vector<ScriptedBattle::Result> playAll(const std::vector<ScriptedBattle>& battles);

/// The share in percent of so many battles on map 1, with seeds from `firstSeed` on, that a new player with the
/// starter deck wins against a packed bot's record.
double percentWonByNovice(const std::string& bot, JOB_TYPE botSide, int battles, std::uint64_t firstSeed);

}  // namespace duskwend

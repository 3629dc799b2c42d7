#pragma once

#include <optional>
#include <vector>

#include "data/card_id.h"
#include "platform/core/random.h"
#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace duskwend {

class cAPCostData;
class cCharacterController;

/// A card and the point of the ground to drop it on.
struct Move {
    CARD_ID card;
    Vec3 ground{0};
};

/// How well a scripted player plays.
enum class Skill {
    /// Knows the rules: saves up for waves and lies in wait.
    Seasoned,
    /// Has just left the guided battles: drops whatever it can pay for, wherever the trader is.
    Novice,
};

/// Plays one side of the running battle about as well as a person who knows the rules. It only decides: whoever asks
/// makes the move, by pointer or directly, and pays for it.
///
/// As the attacker it saves up, and then springs a whole wave from the next bush or from beside the road. As the
/// protector it keeps an escort and answers what comes, brawlers in front and throwers behind. It does not see hidden
/// enemies, and casts a spell only where that is worth it.
///
/// A novice neither saves up nor lies in wait: it drops each troop as soon as it can pay for it, as the attacker beside
/// the road a little ahead of the trader, as the protector by the trader.
class ScriptedPlayer {
public:
    ScriptedPlayer(JOB_TYPE side, std::vector<CARD_ID> deck, std::uint64_t seed, Skill skill = Skill::Seasoned);

    /// A move that the rules allow and the account can pay for now, or nothing when it would rather wait.
    std::optional<Move> choose(const cAPCostData& account);

private:
    using Troops = std::vector<const cCharacterController*>;

    bool isAttacker() const { return side_ == JOB_TYPE::ATTACKER; }
    Troops troopsOf(JOB_TYPE side) const;

    std::optional<Move> chooseSpell(CARD_ID spell) const;
    float worthOf(CARD_ID spell, Vec3 centre) const;

    std::optional<Move> chooseTroop(float energy);
    CARD_ID drawTroop();
    Vec3 chooseWaveSite();
    Vec3 chooseEscortPlace(CARD_ID troop) const;
    std::optional<Vec3> legalGroundNear(CARD_ID troop, Vec3 wanted);

    JOB_TYPE side_;
    Skill skill_;
    std::vector<CARD_ID> troops_;
    std::vector<CARD_ID> spells_;
    platform::Random random_;

    /// The troop that it is saving for.
    std::optional<CARD_ID> nextTroop_;
    /// Where the wave that it is dropping gathers.
    std::optional<Vec3> waveSite_;
    NodeRef dropZone_;
};

}  // namespace duskwend

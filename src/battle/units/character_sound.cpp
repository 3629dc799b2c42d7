/*
 * Picks a troop's sound for an animation code and plays it in place of the troop's last one.
 * Spawn, attack, death and skill sounds come from a table with a row for each card, while the
 * footsteps are the same for all cards. An empty name means silence.
 */
#include <array>

#include "battle/units/character_controller.h"
#include "shell/sound_controller.h"

namespace duskwend {
namespace {

using Code = cCharacterController::GENERAL_ANIMATION_CODE;

// A row may leave fields out, and they stay empty. The minion's row, for example, names only an
// attack, so its spawn and death are silent.
struct TROOP_SOUNDS {
    std::string_view m_Spawn{};
    std::string_view m_Attack{};
    std::string_view m_Dead{};
    std::string_view m_Skill{};
};

/// In CHAR_CARD_ID order.
constexpr std::array<TROOP_SOUNDS, static_cast<std::size_t>(CHAR_CARD_ID::TOTAL)> k_Sounds{{
    {"big_crood_appear", "big_crood_attack", "big_crood_dead"},
    {"monkey_appear", "monkey_attack", "monkey_dead"},
    {"golem_appear", "golem_attack", "golem_dead"},
    {"chun_rider_appear", "chun_rider_attack", "chun_rider_dead"},
    {"spear_appear", "spear_attack", "spear_dead"},
    {"dodo_appear", "dodo_attack", "dodo_dead"},
    {"shaman_appear", "shaman_attack", "shaman_dead", "shaman_skill"},
    {"sousou_appear", "sousou_attack", "sousou_dead"},
    {"hunter_appear", "hunter_attack", "hunter_dead"},
    {"conca_appear", "conca_attack", "conca_dead"},
    {.m_Attack = "minion_attack"},
    {.m_Attack = "concacon_attack"},
    {"turtle_appear", "turtle_attack", "turtle_dead"},
    {"kondrill_appear", "kondrill_attack", "kondrill_dead"},
    {"bulba_appear", "bulba_attack", "bulba_dead", "bulba_skill"},
    {"ewe_appear", "ewe_attack", "ewe_dead"},
    {"pok_pom_appear", "pok_pom_attack", "pok_pom_dead", "pok_pom_skill"},
    {"dada_appear", "dada_attack", "dada_dead"},
}};

// The card's number is the row's index, so a new card needs its row in the same place as its id. A
// row forgotten at the end would still build and just be silent, while a number outside the table
// makes at() throw.
std::string_view f_SoundName(CARD_ID cardID, Code code) {
    const TROOP_SOUNDS& sounds = k_Sounds.at(static_cast<std::size_t>(cardID.m_CardIDNumber));
    switch (code) {
        case Code::RUN: return "big_crood_run";
        case Code::PROTECT: return "big_crood_walk";
        case Code::SPAWN: return sounds.m_Spawn;
        case Code::ATTACK_1: return sounds.m_Attack;
        case Code::DEAD: return sounds.m_Dead;
        case Code::CAST_SKILL_1: return sounds.m_Skill;
        default: return {};
    }
}

}  // namespace

void cCharacterController::f_Protected_Common_PlaySound(GENERAL_ANIMATION_CODE generalAnimationCode) {
    const auto sound = cSoundController::Instance();
    // The stop comes before the lookup, so a code that has no sound of its own still silences the
    // last one.
    if (!m_SoundFileName.empty()) sound->f_Public_StopSound(m_SoundFileName);

    const std::string_view name = f_SoundName(m_CardProperties.m_CardID, generalAnimationCode);
    if (name.empty()) return;
    m_SoundFileName = name;
    // All the troops on the move share one loop of footsteps.
    const bool isFootsteps = generalAnimationCode == Code::RUN || generalAnimationCode == Code::PROTECT;
    sound->f_Public_PlaySound(m_SoundFileName, !isFootsteps, isFootsteps);
}

}  // namespace duskwend

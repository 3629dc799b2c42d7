#pragma once

#include <string>

#include "data/card_properties_info.h"
#include "data/card_total_data_manager.h"
#include "shell/battle_types.h"

// Short ways to what the battle's code asks of the data hub and the shell all the time.

namespace duskwend {

JOB_TYPE f_Battle_PlayerSide();
bool f_Battle_IsPlayerAttacker();
PLAY_IN_MODE f_Battle_Mode();
bool f_Battle_IsOnline();
bool f_Battle_IsTutorial();
/// A match that counts in the player's statistics: online or against a bot.
bool f_Battle_IsRanked();
/// A battle whose result comes from the master server or the room, with rank points and perhaps an egg.
bool f_Battle_IsRewarded();

const CARD_PROPERTIES_INFO& f_Battle_Card(CARD_ID cardID);
/// The player's deck in play.
cCardTotalDataManager& f_Battle_Deck();
/// In the room: a side's deck, reduced to what the rules allow.
cCardTotalDataManager& f_Battle_RoomDeck(JOB_TYPE jobType);
/// Takes the level that a player or a record claims for the trader, as far as there is such a level.
void f_Battle_SetTraderLevel(int level);
/// The sprite that stands for the rank of so many points.
std::string f_Battle_RankIcon(int rankPoints);
/// The sprite that shows a level, which counts from 0. Records and peers may claim any; they get the nearest there is.
std::string f_Battle_LevelIcon(int level);

/// The marker of where a side may put its troops, switched off. It belongs at the trader's feet.
NodeRef f_Battle_CreateDropZone(JOB_TYPE jobType);
void f_Battle_PlaySound(const std::string& soundName);

}  // namespace duskwend

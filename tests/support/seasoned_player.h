#pragma once

namespace duskwend {

class Journey;
class LocalMaster;

/// Gives the journey's account a few weeks of play, and logs in again: a name, the third rank, fourteen cards, a
/// finished quest and an egg in each stage of hatching. It ends on the house tab.
void makeSeasonedPlayer(const LocalMaster& master, Journey& journey);

}  // namespace duskwend

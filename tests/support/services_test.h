#pragma once

#include "data/data_manager.h"
#include "support/game_test.h"

namespace duskwend {

/// Loads the start scene into the current world and sets up its catalogue, texts and tables, but holds the start-up
/// steps back: no save is loaded, no screen is shown and nothing is sent.
void startServices();

class ServicesTest : public GameTest {
protected:
    ServicesTest() { startServices(); }

    static cDataManager& data() { return *cDataManager::Instance(); }
    static void setServerTime(std::string_view time) { data().m_TimeManager.f_Public_DateTime_SetServerTime(time); }
};

}  // namespace duskwend

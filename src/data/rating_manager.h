#pragma once

#include <string>

#include "data/card_id.h"
#include "shell/prelude.h"

namespace duskwend {

/// Asks the player to rate the game, at a happy moment: at most three times, each ten wins after the last.
class cRatingManager {
public:
    static constexpr int k_MaxPrompts = 3;

    void f_Public_AddWin() { ++m_CountWin; }
    /// Notes whether an egg has just granted one of the troops that players hope for.
    void f_Public_OpenCard(CARD_ID cardID);

    void f_Public_CheckAndShowRating();
    /// Checks only when such a troop was granted since the last check.
    void f_Public_CheckAndShowRating_EpicCard();
    void f_Public_FinishRating() { m_CountShowRating = k_MaxPrompts; }

    std::string f_Public_GetSavingString() const;
    void f_Public_SetSavedString(const Json& node);

private:
    static constexpr int k_WinsBetweenPrompts = 10;

    int m_CountShowRating = 0;
    int m_CountWin = 0;
    int m_CountWinNextToRate = k_WinsBetweenPrompts;
    bool m_HasEpicCard = false;
};

}  // namespace duskwend

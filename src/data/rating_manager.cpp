/*
 * Counts wins and prompts to decide when the rating dialog appears, and saves those counters but
 * not the note about a prized troop.
 */
#include "data/rating_manager.h"

#include "data/saved_form.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {

// Only ever raises the flag, so an ordinary card that follows a prized one does not cancel it.
void cRatingManager::f_Public_OpenCard(CARD_ID cardID) {
    using enum CHAR_CARD_ID;
    for (const CARD_ID prized : {C007_SHAMAN, C013_CAPTAIN_TURTLE, C015_BULBA, C017_POC_POM}) {
        if (cardID == prized) m_HasEpicCard = true;
    }
}

// The flag is used up even if no prompt is due. The next goal counts from the present wins: a
// prompt at 12 wins sets it to 22.
void cRatingManager::f_Public_CheckAndShowRating() {
    m_HasEpicCard = false;
    if (m_CountWin < m_CountWinNextToRate || m_CountShowRating >= k_MaxPrompts) return;
    ++m_CountShowRating;
    m_CountWinNextToRate = m_CountWin + k_WinsBetweenPrompts;
    cDialogController::Instance()->f_Public_ShowDialog(DIALOG_TYPE::RATING);
}

void cRatingManager::f_Public_CheckAndShowRating_EpicCard() {
    if (m_HasEpicCard) f_Public_CheckAndShowRating();
}

std::string cRatingManager::f_Public_GetSavingString() const {
    return cSavedObject()
        .f_Int("CW", m_CountWin)
        .f_Int("CWN", m_CountWinNextToRate)
        .f_Int("CSR", m_CountShowRating)
        ._text();
}

void cRatingManager::f_Public_SetSavedString(const Json& node) {
    m_CountWin = node["CW"].asInt();
    m_CountWinNextToRate = node["CWN"].asInt();
    m_CountShowRating = node["CSR"].asInt();
}

}  // namespace duskwend

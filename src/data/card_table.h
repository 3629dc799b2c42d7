#pragma once

#include <vector>

#include "data/card_id.h"

namespace duskwend {

/// The entries of a card set, in the order in which they are saved: a new entry takes the place of the one removed
/// last, or else goes to the end. So a card swapped into a deck is restored where the old one stood.
class cCardTable {
public:
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }

    /// Null when the card is absent.
    const CARD_TOTAL_DATA* f_Find(CARD_ID cardID) const;
    /// Replaces the card's entry or adds one; true when it was added.
    bool f_Set(const CARD_TOTAL_DATA& entry);
    void f_Remove(CARD_ID cardID);

private:
    std::vector<CARD_TOTAL_DATA> m_Entries;
    /// The place of each entry, ascending.
    std::vector<std::size_t> m_Places;
    /// Places that were vacated and not refilled, the latest last.
    std::vector<std::size_t> m_FreePlaces;
};

}  // namespace duskwend

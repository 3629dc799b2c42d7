/*
 * Keeps the entries beside an ascending list of their place numbers. Both vectors share one index,
 * so an insertion or removal must change them together. A removal frees its place number, and the
 * next new entry takes the one freed last.
 */
#include "data/card_table.h"

#include <algorithm>

namespace duskwend {

const CARD_TOTAL_DATA* cCardTable::f_Find(CARD_ID cardID) const {
    const auto found = std::ranges::find(m_Entries, cardID, &CARD_TOTAL_DATA::m_CardID);
    return found == m_Entries.end() ? nullptr : &*found;
}

bool cCardTable::f_Set(const CARD_TOTAL_DATA& entry) {
    const auto found = std::ranges::find(m_Entries, entry.m_CardID, &CARD_TOTAL_DATA::m_CardID);
    if (found != m_Entries.end()) {
        *found = entry;
        return false;
    }

    std::size_t place = m_Entries.size();
    if (!m_FreePlaces.empty()) {
        place = m_FreePlaces.back();
        m_FreePlaces.pop_back();
    }
    // With places 0, 2 and 3 in use and 1 free, this gives index 1, so the entry lands between
    // those at 0 and 2.
    const auto position = std::ranges::lower_bound(m_Places, place) - m_Places.begin();
    m_Places.insert(m_Places.begin() + position, place);
    m_Entries.insert(m_Entries.begin() + position, entry);
    return true;
}

void cCardTable::f_Remove(CARD_ID cardID) {
    const auto found = std::ranges::find(m_Entries, cardID, &CARD_TOTAL_DATA::m_CardID);
    if (found == m_Entries.end()) return;
    const auto place = m_Places.begin() + (found - m_Entries.begin());
    m_FreePlaces.push_back(*place);
    m_Places.erase(place);
    m_Entries.erase(found);
}

}  // namespace duskwend

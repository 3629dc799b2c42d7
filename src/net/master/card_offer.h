#pragma once

#include "data/card_id.h"
#include "shell/prelude.h"

namespace duskwend {

/// One of the shop's card offers, which the master server sends as [card number, 1 for a troop, -, -, copies, price,
/// bought].
struct CARD_OFFER {
    explicit CARD_OFFER(const Json& row)
        : m_CardID(row[0].asInt(-1), row[1].asInt() == 1 ? CARD_TYPE::CHAR : CARD_TYPE::SPELL),
          m_Copies(row[4].asInt()),
          m_Price(row[5].asInt()),
          m_IsBought(row[6].asInt() == 1) {}

    CARD_ID m_CardID;
    int m_Copies;
    int m_Price;
    bool m_IsBought;
};

}  // namespace duskwend

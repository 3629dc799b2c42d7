#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/card_properties_info.h"
#include "shell/prelude.h"

/// What the card dialogs say about a card.
namespace duskwend {

/// One row of a card's figures.
struct CARD_FIGURE {
    /// The card info dialog leaves gaps where rows are skipped.
    int m_Row = 0;
    std::string m_Icon;
    /// A text id, or with `m_IsPlainTitle` the words themselves.
    std::string m_Title;
    std::string m_Value;
    /// What the next level adds, for a figure that grows.
    std::optional<std::string> m_Gain;
    bool m_IsPlainTitle = false;
};

std::vector<CARD_FIGURE> f_CardFigures(const CARD_PROPERTIES_INFO& card, int level);

/// None for the spells that have no title of their own.
std::optional<std::string> f_CardTitle(const CARD_PROPERTIES_INFO& card);

/// Shows a row with its icon, title and value. The gain is written but neither shown nor hidden.
void f_ShowFigure(NodeRef row, const CARD_FIGURE& figure);
}  // namespace duskwend

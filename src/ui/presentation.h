#pragma once

#include <string>
#include <string_view>

#include "data/card_id.h"
#include "shell/prelude.h"

/// How the menu and the dialogs alike present rarities, bars and times.
namespace duskwend {

struct RARITY_LOOK {
    /// Of a card's level number.
    Color m_LevelColor;
    const char* m_TextID;
    /// The child that glows behind a card of this rarity.
    const char* m_EffectName;
};

const RARITY_LOOK& f_RarityLook(RARITY_TYPE rarity);
/// Switches on that rarity's effect among the children of `holder`, and the other three off.
void f_ShowRarityEffect(NodeRef holder, RARITY_TYPE rarity);

/// Fills a bar's "slider", and writes "held/needed" into its "txt_value".
void f_DrawBar(NodeRef bar, int held, int needed);

/// A countdown as "01:02:05". Hours take as many digits as they need, and a time that is up shows as zero.
std::string f_TimeText(float remainingSeconds);

}  // namespace duskwend

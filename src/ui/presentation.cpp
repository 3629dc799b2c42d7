/*
 * Turns rarities, amounts and seconds into what the screens show, with one table behind both the
 * rarity looks and the switching of their effects.
 */
#include "ui/presentation.h"

#include "shell/ui_helpers.h"

namespace duskwend {
namespace {

// Indexed by the rarity's number, so the rows must keep that order.
const std::array<RARITY_LOOK, 4> k_RarityLooks = {{
    {f_Rgb(210, 234, 255), "txt_rarity_common1", "fx_common"},
    {f_Rgb(164, 255, 91), "txt_rarity_rare1", "fx_rare"},
    {f_Rgb(243, 70, 255), "txt_rarity_epic1", "fx_epic"},
    {f_Rgb(237, 160, 46), "txt_rarity_legendary1", "fx_legendary"},
}};

}  // namespace

const RARITY_LOOK& f_RarityLook(RARITY_TYPE rarity) {
    const auto index = static_cast<std::size_t>(rarity);
    // A negative rarity wraps to a huge index and so also gets the first row.
    return index < k_RarityLooks.size() ? k_RarityLooks[index] : k_RarityLooks.front();
}

void f_ShowRarityEffect(NodeRef holder, RARITY_TYPE rarity) {
    for (const RARITY_LOOK& look : k_RarityLooks) {
        // Comparing addresses works because f_RarityLook returns a reference into this same table.
        holder->find(look.m_EffectName)->setActive(&look == &f_RarityLook(rarity));
    }
}

void f_DrawBar(NodeRef bar, int held, int needed) {
    f_SetSlider(bar, "slider", f_FillRatio(held, needed));
    f_SetText(bar, "txt_value", fmt::format("{}/{}", held, needed));
}

std::string f_TimeText(float remainingSeconds) {
    // 3725.9 is cut to 3725, which reads 01:02:05.
    const int seconds = static_cast<int>(std::max(remainingSeconds, 0.0f));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace duskwend

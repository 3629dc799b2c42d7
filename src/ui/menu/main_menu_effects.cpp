// Flying coins and gems, counters that run up, and the warnings that show for a few seconds.

#include <functional>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/effect_gold.h"
#include "shell/sound_controller.h"
#include "shell/ui_helpers.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using platform::lerpClamped;

// Upper bound on the icons of one gain, however large it is.
constexpr int k_MostFlyingIcons = 10;
constexpr float k_CountingSeconds = 0.5f;
// Number of waits in a card count. The loop makes one more pass after the last wait to write the
// exact end value.
constexpr int k_CardEffectSteps = 10;
constexpr float k_SelectDeckWarningSeconds = 4;
constexpr float k_DeckFullWarningSeconds = 3;

struct FLIGHT {
    /// From the start to the point that the icon curves around.
    Vec2 m_Swerve;
    float m_Seconds;
};

/// Icons scatter to both sides, and those that swing out further take longer.
FLIGHT f_RandomFlight(platform::Random& random) {
    // At least 50 is added to this below, so no icon flies straight up; the side is then picked
    // with even odds.
    const auto sideways = static_cast<float>(random.range(0, 200));
    const auto upwards = static_cast<float>(random.range(-50, 50));
    const auto seconds = [](float fraction) { return lerpClamped(0.5f, 1.5f, fraction); };
    const float side = random.unit() < 0.5f ? 1 : -1;
    return {side * Vec2(sideways + 50, upwards),
            seconds((seconds(sideways / 200) + seconds((upwards + 50) / 100)) / 3)};
}

// Interpolates in double, since a float cannot hold every whole number above 16,777,216. The
// fraction is dropped: from 100 to 250 at 0.33 gives 149.
int f_CountBetween(int from, int to, float fraction) {
    return static_cast<int>(lerpClamped<double>(from, to, fraction));
}

void f_Pulse(NodeRef element) {
    platform::Animator& animator = *element->get<platform::Animator>();
    if (animator.integer() == 1) {
        animator.play("clip");
    } else {
        animator.setInteger("switch", 1);
    }
}

/// False when the warning is showing already, and has only had its end put off.
bool f_Raise(float& endTime, float seconds) {
    // Stores the new end time and judges by the old one. Raised for 3 seconds at 10, a warning
    // ends at 13; raised again at 12, it ends at 15 and the result is false, so the caller starts
    // no second routine.
    return std::exchange(endTime, world().clock().now() + seconds) <= 0;
}

}  // namespace

void GS_MainMenu::f_Public_EffectGem(Vec2 fromPosition, int oldValue, int newValue) {
    f_Private_Currency_Fly(m_GemCounter, &GS_MainMenu::f_Private_Callback_Gem, fromPosition, oldValue, newValue);
}

void GS_MainMenu::f_Public_EffectGold(Vec2 fromPosition, int oldValue, int newValue) {
    f_Private_Currency_Fly(m_GoldCounter, &GS_MainMenu::f_Private_Callback_Gold, fromPosition, oldValue, newValue);
}

// Runs as an icon lands. The first landing starts the count, and those that land while it is
// running just pulse the counter.
void GS_MainMenu::f_Private_Callback_Gem(int oldValue, int newValue) {
    if (f_Private_Currency_Arrive(m_GemCounter)) startRoutine(f_Coroutine_GemValue(oldValue, newValue));
}

void GS_MainMenu::f_Private_Callback_Gold(int oldValue, int newValue) {
    if (f_Private_Currency_Arrive(m_GoldCounter)) startRoutine(f_Coroutine_GoldValue(oldValue, newValue));
}

Routine GS_MainMenu::f_Coroutine_GemValue(int oldValue, int newValue) {
    // Passes the counter's address, because the routine must clear the flag on the member itself
    // when it is through.
    return f_Coroutine_CurrencyValue(&m_GemCounter, oldValue, newValue);
}

Routine GS_MainMenu::f_Coroutine_GoldValue(int oldValue, int newValue) {
    return f_Coroutine_CurrencyValue(&m_GoldCounter, oldValue, newValue);
}

void GS_MainMenu::f_Private_Currency_Fly(const CURRENCY_COUNTER& counter, ARRIVAL onArrival, Vec2 fromPosition,
                                         int oldValue, int newValue) {
    // Losses and unchanged amounts get no icons and no sound, and the counter's text is not
    // touched.
    if (oldValue >= newValue) return;
    // Puts the old amount back, so that the counter does not show the gain before the icons
    // arrive.
    f_SetText(m_GUITopMenu, counter.m_TextPath, oldValue);
    const Vec2 target = m_GUITopMenu->find(counter.m_IconPath)->position();

    // At 5 per icon, a gain of 3 divides to 0 and is raised to 1, so even a small gain has an icon
    // to land; a gain of 1000 gives 200 and is cut to 10. The amount per icon must not be 0, as it
    // divides an integer.
    const int icons = std::clamp((newValue - oldValue) / counter.m_AmountPerIcon, 1, k_MostFlyingIcons);
    for (int icon = 0; icon < icons; ++icon) {
        const FLIGHT flight = f_RandomFlight(m_EffectRandom);
        const auto effect = world().instantiate(counter.m_FlyingIconPrefab)->find("icon")->get<cEffectGold>();
        // Every icon carries the same old and new values, so whichever lands first can start the
        // count.
        effect->f_Public_SetArgs(fromPosition, fromPosition + flight.m_Swerve, target, flight.m_Seconds,
                                 std::bind_front(onArrival, this), oldValue, newValue);
    }
    cSoundController::Instance()->f_Public_PlaySound("gold_effect");
}

bool GS_MainMenu::f_Private_Currency_Arrive(CURRENCY_COUNTER& counter) {
    f_Pulse(m_GUITopMenu->find(counter.m_IconPath));
    f_Pulse(m_GUITopMenu->find(counter.m_TextPath));
    // True for the landing that finds no count running. The flag is set in the same step and stays
    // set until f_Coroutine_CurrencyValue clears it.
    return !std::exchange(counter.m_IsCounting, true);
}

Routine GS_MainMenu::f_Coroutine_CurrencyValue(CURRENCY_COUNTER* counter, int oldValue, int newValue) {
    const float start = world().clock().now();
    // Progress follows the clock and not the number of frames, so a slow frame makes the figures
    // jump further instead of lengthening the count.
    for (float elapsed = 0; elapsed < k_CountingSeconds; elapsed = world().clock().now() - start) {
        f_SetText(m_GUITopMenu, counter->m_TextPath, f_CountBetween(oldValue, newValue, elapsed / k_CountingSeconds));
        co_await nextFrame();
    }
    counter->m_IsCounting = false;
    // The loop ends before a fraction of 1 is drawn, so the closing figure is left to this
    // refresh.
    f_Public_RefreshData();
}

Routine GS_MainMenu::f_Coroutine_IncreaseCardEffect(Handle<platform::ui::Slider> slider, float valueSlider1,
                                                    float valueSlider2, Handle<platform::ui::Text> textValue,
                                                    int valueCard1, int valueCard2, int totalCard) {
    co_await nextFrame();
    // A gain below 5 has too few figures to show for a full second: from 3 to 6 takes a tenth of a
    // second, from 3 to 23 a whole one.
    const float duration = valueCard2 - valueCard1 < 5 ? 0.1f : 1.0f;
    const float start = world().clock().now();
    // The player may close the dialog before the count is through.
    for (int step = 0; slider && textValue; ++step) {
        // The last pass uses exactly 1 instead of the clock, so the slider and the text end on
        // their targets whatever the waits really took.
        const float fraction = step < k_CardEffectSteps ? (world().clock().now() - start) / duration : 1;
        slider->setValue(lerpClamped(valueSlider1, valueSlider2, fraction));
        textValue->setText(fmt::format("{}/{}", f_CountBetween(valueCard1, valueCard2, fraction), totalCard));
        if (step == k_CardEffectSteps) break;
        co_await waitSeconds(duration / k_CardEffectSteps);
    }
}

void GS_MainMenu::f_Private_ShowWarning(WARNING_TYPE warningType) {
    switch (warningType) {
        case WARNING_TYPE::W01_SELECT_TROOP:
            // Each warning has its own end time, so different ones can show together, while a
            // repeat prolongs the one already showing.
            if (f_Raise(m_WarningSelectDeckEndTime, k_SelectDeckWarningSeconds)) {
                startRoutine(f_Coroutine_WarningSelectDeck());
            }
            return;
        case WARNING_TYPE::W05_FULL_TROOP:
            if (f_Raise(m_WarningSlotCharEndTime, k_DeckFullWarningSeconds)) {
                startRoutine(f_Coroutine_WarningSlotChar(m_GUITroop->find("bg_deck/char_deck_zone/txt_warning")));
            }
            return;
        case WARNING_TYPE::W06_FULL_SPELL:
            if (f_Raise(m_WarningSlotSpellEndTime, k_DeckFullWarningSeconds)) {
                startRoutine(f_Coroutine_WarningSlotSpell(m_GUITroop->find("bg_deck/spell_deck_zone/txt_warning")));
            }
            return;
        default: return;
    }
}

// Shared by all the warnings. It reads the end time through the pointer after each wait, so a
// later f_Raise keeps it going: woken at 13 with the end moved to 15, it waits 2 seconds more.
// Once through, it resets the time so that the next f_Raise starts a new routine.
Routine GS_MainMenu::f_Coroutine_Warning(float* endTime, NodeRef textGO, NodeRef usualCostGO, NodeRef warningCostGO) {
    const auto show = [=](bool isWarning) {
        textGO->setActive(isWarning);
        // The cost nodes are optional. Where they are given, the usual cost and the warning one
        // change places for as long as the text shows.
        if (usualCostGO) usualCostGO->setActive(!isWarning);
        if (warningCostGO) warningCostGO->setActive(isWarning);
    };
    show(true);
    while (world().clock().now() < *endTime) co_await waitSeconds(*endTime - world().clock().now());
    *endTime = k_NoWarning;
    show(false);
}

Routine GS_MainMenu::f_Coroutine_WarningSelectDeck() {
    return f_Coroutine_Warning(&m_WarningSelectDeckEndTime, m_GUIBattle->find("bg_deck/warning_dummy"));
}

Routine GS_MainMenu::f_Coroutine_WarningSlotChar(NodeRef textGO) {
    return f_Coroutine_Warning(&m_WarningSlotCharEndTime, textGO);
}

Routine GS_MainMenu::f_Coroutine_WarningSlotSpell(NodeRef textGO) {
    return f_Coroutine_Warning(&m_WarningSlotSpellEndTime, textGO);
}

Routine GS_MainMenu::f_Coroutine_WarningCostChar(NodeRef costGO1, NodeRef costGO2, NodeRef textGO) {
    return f_Coroutine_Warning(&m_WarningCostCharEndTime, textGO, costGO1, costGO2);
}

Routine GS_MainMenu::f_Coroutine_WarningCostSpell(NodeRef costGO1, NodeRef costGO2, NodeRef textGO) {
    return f_Coroutine_Warning(&m_WarningCostSpellEndTime, textGO, costGO1, costGO2);
}

}  // namespace duskwend

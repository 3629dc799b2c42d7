/*
 * Types by rewriting the label with ever longer prefixes of the text, kept as UTF-32 so that a cut
 * cannot split a character's bytes. f_SetText stores the text and starts the typing routine.
 * f_Public_FullText shows the whole at once and clears m_StartToShow, which ends a routine still
 * waiting.
 */
#include "tutorial/tutorial_text_controller.h"

#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace duskwend {
namespace {

namespace ui = platform::ui;

constexpr float k_SecondsPerCharacter = 0.05f;
constexpr const char* k_TypingRun = "f_Private_CoolDown_Show";

}  // namespace

void cTutorialTextController::configure(Fields& fields) {
    fields.read("m_Text", m_Text);
}

void cTutorialTextController::expose(Actions& actions) {
    actions.add("f_Public_FullText", [this] { f_Public_FullText(); });
}

void cTutorialTextController::start() {
    // An f_SetText before start has bound the label too, so its text is not replaced here.
    if (m_Text) return;
    m_Text = node().get<ui::Text>();
    if (m_Text) f_SetText(m_Text->text());
}

void cTutorialTextController::f_SetText(std::string_view text) {
    if (!m_Text) m_Text = node().get<ui::Text>();
    std::u32string characters = ui::decodeUtf8(text);
    if (!m_Text || characters == m_OldText) return;

    m_OldText = std::move(characters);
    // Two runs at once would share m_Count and m_OldText.
    cancel(k_TypingRun);
    startRoutine(f_Private_CoolDown_Show(), k_TypingRun);
}

/// The first two characters come together, so a shorter text is whole at once.
Routine cTutorialTextController::f_Private_CoolDown_Show() {
    m_StartToShow = true;
    // For 4 characters it shows 2, then 3, and f_Public_FullText the last. Subtracting 1 from the
    // size instead would wrap round on an empty text.
    for (m_Count = 1; m_Count + 1 < m_OldText.size(); ++m_Count) {
        f_Private_Show(m_Count + 1);
        co_await waitSeconds(k_SecondsPerCharacter);
        if (!m_StartToShow) co_return;
    }
    f_Public_FullText();
}

void cTutorialTextController::f_Public_FullText() {
    m_StartToShow = false;
    f_Private_Show(m_OldText.size());
}

bool cTutorialTextController::f_Public_IsFullText() const {
    return !m_StartToShow && m_Text && ui::decodeUtf8(m_Text->text()).size() == m_OldText.size();
}

void cTutorialTextController::f_Private_Show(std::size_t characters) {
    if (m_Text) m_Text->setText(ui::encodeUtf8(std::u32string_view(m_OldText).substr(0, characters)));
}

}  // namespace duskwend

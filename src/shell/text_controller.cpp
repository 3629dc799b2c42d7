/*
 * Looks up a text by id, with or without a value filled in, and passes it to the Text on the same
 * node. Every change goes through f_SetText, which remembers what was shown last and skips a
 * repeat. Reloading repeats the lookup with the stored id and value.
 */
#include "shell/text_controller.h"

#include "data/data_manager.h"
#include "platform/ui/text.h"
#include "shell/language_controller.h"

namespace duskwend {
namespace {

using platform::ui::Text;

std::string f_LocalisedWithValue(std::string_view textID, std::string_view value) {
    return cLanguageController::Instance()->f_GetStringWithValue(textID, value, cDataManager::Instance()->_language());
}

}  // namespace

void cTextController::start() {
    f_Private_UseDefaultID();
    // onEnable reloads without filling in the default id, so the text is looked up again now that
    // the id is set. A value filled in earlier is already showing.
    if (!m_AlreadyChange) f_ReloadText();
}

void cTextController::f_SetText(std::string_view text) {
    Text* label = node().tryGet<Text>();
    // m_OldText holds nothing until a text is shown or read, so a first text is set even when it
    // is empty.
    if (!label || m_OldText == text) return;
    m_OldText = text;
    label->setText(*m_OldText);
}

void cTextController::f_SetTextWithID(std::string textID) {
    m_TextID = std::move(textID);
    f_Private_ShowIfAny(f_Localised(m_TextID));
}

void cTextController::f_SetValue(std::string value) {
    f_Private_UseDefaultID();
    const std::string text = f_LocalisedWithValue(m_TextID, value);
    // Leaves before the value is stored, so a failed lookup does not alter what later reloads
    // show.
    if (text.empty()) return;
    f_SetText(text);
    m_Value = std::move(value);
    m_AlreadyChange = true;
}

void cTextController::f_ReloadText() {
    f_Private_ShowIfAny(m_AlreadyChange ? f_LocalisedWithValue(m_TextID, m_Value) : f_Localised(m_TextID));
}

std::string cTextController::f_GetText() {
    // Until something is remembered, the text comes from the element itself, as the layout set it.
    if (const Text* label = node().tryGet<Text>(); label && !m_OldText) m_OldText = label->text();
    return m_OldText.value_or("");
}

void cTextController::f_Private_UseDefaultID() {
    if (m_TextID.empty()) m_TextID = node().name();
}

void cTextController::f_Private_ShowIfAny(const std::string& text) {
    if (!text.empty()) f_SetText(text);
}

}  // namespace duskwend

/*
 * Watches a text field and reacts according to its type. A CODE field only has its caret moved to
 * the end. NAME and CONFIRM fields listen for changes and decide which of two buttons beside the
 * field is visible. The bad-word patterns are compiled once, in awake, and then applied to every
 * change of a name.
 */
#include "shell/input_text_controller.h"

#include <algorithm>

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/ui/text_input.h"
#include "shell/ui_helpers.h"

namespace duskwend {

void cInputTextController::configure(Fields& fields) {
    fields.read("m_TextAsset", m_TextAsset);
    fields.read("m_InputTextType", m_InputTextType, {"CODE", "NAME", "CONFIRM"});
}

void cInputTextController::expose(Actions& actions) {
    actions.add("OnFocus", [this] { OnFocus(); });
}

void cInputTextController::awake() {
    m_InputField = node().get<platform::ui::TextInput>();
    switch (m_InputTextType) {
        case INPUT_TEXT_TYPE::CODE: m_InputField->moveCaretToEnd(); break;
        case INPUT_TEXT_TYPE::NAME:
            // The patterns are loaded before the listener is connected, so no change is checked
            // against an empty list.
            f_Private_ReadBadWords();
            m_InputField->changed.connect(*this, [this](const std::string& text) { f_Private_NameChanged(text); });
            break;
        case INPUT_TEXT_TYPE::CONFIRM:
            m_InputField->changed.connect(*this, [this](const std::string& text) { f_Private_ConfirmChanged(text); });
            break;
    }
}

void cInputTextController::OnFocus() {
    // In a NAME or CONFIRM field that held text, this counts as a change too, so the listener puts
    // the dummy button back.
    m_InputField->setText("");
}

void cInputTextController::f_Private_ReadBadWords() {
    const Json expressions = world().assets().readJson(m_TextAsset);
    for (const Json& expression : expressions.items()) {
        const auto pattern = platform::Pattern::compile(expression.asString());
        // One bad expression stops the loading with an error that names the list and the entry,
        // rather than leaving a word unfiltered.
        if (!pattern) throw platform::Error("{}: {} is no regular expression", m_TextAsset, expression.dump());
        m_BadWords.push_back(*pattern);
    }
}

// Takes a copy because it edits the text. The calls end once a pass removes nothing, since setting
// the same text is no change.
void cInputTextController::f_Private_NameChanged(std::string text) {
    for (const platform::Pattern& badWord : m_BadWords) text = badWord.replaceAll(text, "");
    f_Private_ShowButton("btn_use_new_name", !text.empty());
    // A change calls back in here, which catches a bad word that the removal of another has put together.
    m_InputField->setText(text);
}

// The whole text has to match, in either case: "Confirm" shows the real button, "confirm " with a
// space does not.
void cInputTextController::f_Private_ConfirmChanged(const std::string& text) {
    const auto lowerCase = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    f_Private_ShowButton("btn_confirm_use_new_name",
                         std::ranges::equal(text, std::string_view("confirm"), {}, lowerCase));
}

// Relies on the naming of the siblings: the dummy has the button's name plus "_dummy", and exactly
// one of the two is active.
void cInputTextController::f_Private_ShowButton(const std::string& buttonName, bool isUsable) {
    f_SetActive(node().parent(), buttonName, isUsable);
    f_SetActive(node().parent(), buttonName + "_dummy", !isUsable);
}

std::string f_KeepLettersAndDigits(std::string_view before, std::string text) {
    // Sizes are in bytes. From "ab" to "ab-1" the text has grown and becomes "ab1". Bytes above
    // 0x7F are dropped before isalnum sees them, so a UTF-8 letter outside ASCII vanishes whole.
    if (text.size() > before.size()) std::erase_if(text, [](unsigned char c) { return c > 0x7F || !std::isalnum(c); });
    return text;
}

}  // namespace duskwend

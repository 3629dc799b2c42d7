#pragma once

#include <string>
#include <vector>

#include "platform/core/pattern.h"
#include "shell/prelude.h"

namespace platform::ui {
class TextInput;
}

namespace duskwend {

enum class INPUT_TEXT_TYPE { CODE, NAME, CONFIRM };

/// What a text field of the name and link dialogs does while the player types. A name loses its bad words; a name
/// that is left, or the word "confirm", swaps the dummy button beside the field for the real one.
class cInputTextController : public Component {
public:
    /// Clears the field.
    void OnFocus();

    void configure(Fields& fields) override;
    void expose(Actions& actions) override;
    void awake() override;

private:
    void f_Private_ReadBadWords();
    void f_Private_NameChanged(std::string text);
    void f_Private_ConfirmChanged(const std::string& text);
    void f_Private_ShowButton(const std::string& buttonName, bool isUsable);

    /// The path of the bad-word list.
    std::string m_TextAsset;
    INPUT_TEXT_TYPE m_InputTextType = INPUT_TEXT_TYPE::CODE;
    Handle<platform::ui::TextInput> m_InputField;
    std::vector<platform::Pattern> m_BadWords;
};

/// Only the ASCII letters and digits of a text that has grown; one that has not is left as it is.
std::string f_KeepLettersAndDigits(std::string_view before, std::string text);

}  // namespace duskwend

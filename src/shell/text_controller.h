#pragma once

#include <optional>
#include <string>

#include "shell/prelude.h"

namespace duskwend {

/// A label that shows the text of its id, by default its node's name, and keeps up with the player's language. A text
/// that is missing from the table leaves the label as it was.
class cTextController : public Component {
public:
    std::string m_TextID;

    /// Shows a text as it stands.
    void f_SetText(std::string_view text);
    void f_SetTextWithID(std::string textID);
    /// Shows the label's own text with the value in place of "#i#".
    void f_SetValue(std::string value);
    void f_ReloadText();
    /// The text last shown.
    std::string f_GetText();

    void configure(Fields& fields) override { fields.read("m_TextID", m_TextID); }
    void onEnable() override { f_ReloadText(); }
    void start() override;

private:
    void f_Private_UseDefaultID();
    void f_Private_ShowIfAny(const std::string& text);

    std::optional<std::string> m_OldText;
    std::string m_Value;
    /// Code has filled in a value, which the label keeps from then on.
    bool m_AlreadyChange = false;
};

}  // namespace duskwend

#pragma once

#include <string>

#include "shell/prelude.h"

namespace platform::ui {
class Text;
}

namespace duskwend {

/// Types a label's text out, character by character. It runs on game time, so it does not suit a step that holds the
/// battle.
class cTutorialTextController : public Component {
public:
    /// The same text is not typed twice in a row.
    void f_SetText(std::string_view text);
    void f_Public_FullText();
    bool f_Public_IsFullText() const;

    void configure(Fields& fields) override;
    void expose(Actions& actions) override;
    /// Unless content has named a label, it types what its own node's label holds.
    void start() override;

private:
    Routine f_Private_CoolDown_Show();
    void f_Private_Show(std::size_t characters);

    Handle<platform::ui::Text> m_Text;
    std::u32string m_OldText;
    bool m_StartToShow = false;
    /// The index of the last character shown.
    std::size_t m_Count = 0;
};

}  // namespace duskwend

#pragma once

#include <string>

#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace platform {
struct InputEvent;
}

namespace platform::ui {

class Text;

/// One line of text that the player can edit. A click gives it the keyboard; Enter or a press elsewhere takes it away.
class TextInput final : public Element, public PressHandler {
public:
    std::string text() const;
    /// Keeps only what could have been typed, and tells the listeners if that is a change.
    void setText(std::string_view text);
    void moveCaretToEnd() { caret_ = letters_.size(); }

    bool hasFocus() const;
    void takeFocus();
    void dropFocus();
    /// Acts on an event while it has the keyboard.
    void handle(const InputEvent& event);

    /// A listener may call `setText` to correct what was typed.
    Signal<const std::string&> changed;
    /// It got the keyboard. The node is also sent the action "focusAction".
    Signal<> focused;

    void configure(Fields& fields) override;
    void arrange() override;
    void onDisable() override { dropFocus(); }
    void onPointerClick(const PointerEvent& event) override;

private:
    enum class Accepts { Anything, LettersAndDigits, Digits };

    std::u32string acceptable(std::string_view text, std::size_t room) const;
    void replace(std::size_t from, std::size_t count, const std::u32string& letters);
    Vec2 penAt(std::size_t index) const;

    Handle<Text> label_;
    NodeRef placeholder_;
    NodeRef caretMark_;
    int limit_ = 64;
    Accepts accepts_ = Accepts::Anything;
    std::string focusAction_;

    std::u32string letters_;
    std::size_t caret_ = 0;
    /// The caret's blinking starts over with every key.
    float lastTouched_ = 0;
};

}  // namespace platform::ui

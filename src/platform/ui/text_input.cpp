/*
 * Edits a line of text held as UTF-32, so that caret and limit count characters and not bytes.
 * Typed text and setText both pass through acceptable and then replace, which updates letters,
 * caret and label before it tells the listeners. Who has the keyboard is kept by the Interface
 * service, which hasFocus asks. From this state arrange shows the placeholder and the blinking
 * caret, placed with the label's layout.
 */
#include "platform/ui/text_input.h"

#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace platform::ui {
namespace {

constexpr float kBlinkSeconds = 1;

bool isDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

bool isPlainLetter(char32_t letter) {
    return (letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z');
}

bool isControl(char32_t letter) {
    return letter < U' ' || (letter >= 0x7F && letter < 0xA0);
}

}  // namespace

std::string TextInput::text() const {
    return encodeUtf8(letters_);
}

void TextInput::setText(std::string_view text) {
    const std::u32string letters = acceptable(text, limit_);
    // Replacing everything puts the caret at the end; an equal text leaves it where it is.
    if (letters != letters_) replace(0, letters_.size(), letters);
}

std::u32string TextInput::acceptable(std::string_view text, std::size_t room) const {
    std::u32string letters = decodeUtf8(text);
    std::erase_if(letters, [this](char32_t letter) {
        if (accepts_ == Accepts::Anything) return isControl(letter);
        return !isDigit(letter) && (accepts_ == Accepts::Digits || !isPlainLetter(letter));
    });
    // Cut after filtering, so refused characters use up no room: for digits and a room of 3,
    // "a1b2c3" gives "123".
    return letters.substr(0, room);
}

void TextInput::replace(std::size_t from, std::size_t count, const std::u32string& letters) {
    const std::u32string before = letters_;
    letters_.replace(from, count, letters);
    caret_ = from + letters.size();
    // Nothing is announced without a change, so a listener that sets the same text again does not
    // start an endless round.
    if (letters_ == before) return;
    const std::string now = text();
    label_->setText(now);
    changed.emit(now);
}

bool TextInput::hasFocus() const {
    return world().service<Interface>().focus().get() == this;
}

void TextInput::takeFocus() {
    // Comes before the focus check, so a click on an input that already has the keyboard still
    // restarts the blinking.
    lastTouched_ = world().clock().unscaledNow();
    if (hasFocus()) return;
    world().service<Interface>().setFocus(this);
    moveCaretToEnd();
    focused.emit();
    if (!focusAction_.empty()) node().send(focusAction_);
}

void TextInput::dropFocus() {
    // onDisable calls this with or without the keyboard; the check keeps it from clearing another
    // element's focus.
    if (hasFocus()) world().service<Interface>().setFocus({});
}

void TextInput::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::PointerDown && pressTargetAt(event.position).get() != &node()) dropFocus();
    if (event.kind != Kind::Text && event.kind != Kind::KeyDown) return;

    lastTouched_ = world().clock().unscaledNow();
    // Only the start of a text that is too long goes in: with 62 letters and a limit of 64, two
    // more.
    if (event.kind == Kind::Text) replace(caret_, 0, acceptable(event.text, limit_ - letters_.size()));
    switch (event.key) {
        case Key::Backspace:
            if (caret_ > 0) replace(caret_ - 1, 1, {});
            break;
        // With the caret at the end this removes nothing, as replace accepts a position equal to
        // the length.
        case Key::Delete: replace(caret_, 1, {}); break;
        // The comparison counts as 0 or 1, so the caret stops at the start, and likewise at the
        // end for Right.
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < letters_.size(); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: moveCaretToEnd(); break;
        case Key::Enter: dropFocus(); break;
        default: break;
    }
}

void TextInput::configure(Fields& fields) {
    Element::configure(fields);
    if (!fields.read("label", label_)) fields.reject("label", "must name the Text that shows what is typed");
    fields.read("placeholder", placeholder_);
    fields.read("caret", caretMark_);
    if (fields.read("limit", limit_) && limit_ < 1) fields.reject("limit", "must be at least 1");
    fields.read("accepts", accepts_, {"anything", "letters-and-digits", "digits"});
    fields.read("focusAction", focusAction_);
}

Vec2 TextInput::penAt(std::size_t index) const {
    const TextLayout& layout = label_->layout();
    // The caret may stand behind the last letter, which has no entry of its own; the layout's end
    // serves there.
    const Vec2 pen = index < layout.letters.size() ? layout.letters[index].pen : layout.end;
    const Vec2 middle = pen + Vec2(0, layout.size * FontMetrics::kCapHeight / 2);
    return label_->node().toWorld(Vec3(label_->rect().box().min + middle, 0));
}

void TextInput::arrange() {
    if (placeholder_) placeholder_->setActive(letters_.empty() && !hasFocus());
    if (!caretMark_) return;
    // Seconds into the current blink. The caret shows during the first half, so it is visible
    // right after a key or click.
    const float blink = std::fmod(world().clock().unscaledNow() - lastTouched_, kBlinkSeconds);
    caretMark_->setActive(hasFocus() && blink < kBlinkSeconds / 2);
    if (hasFocus()) caretMark_->setPosition(Vec3(penAt(caret_), 0));
}

void TextInput::onPointerClick(const PointerEvent& event) {
    takeFocus();
    const auto distanceTo = [&](std::size_t index) { return std::abs(penAt(index).x - event.position.x); };
    // Overrides the caret set by takeFocus. It walks right while the next place is at least as
    // near: with pens at 0, 10 and 20 and a click at 12, the distances 12, 2 and 8 stop it at 1.
    for (caret_ = 0; caret_ < letters_.size() && distanceTo(caret_ + 1) <= distanceTo(caret_);) ++caret_;
}

}  // namespace platform::ui

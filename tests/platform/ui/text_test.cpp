/*
 * Checks the way from bytes to readable text: decoding, letter widths, line breaking with
 * shrinking, the search for unreadable texts, and editing in a field. The layout tests call the
 * layout function directly with a box and the interface font, while the later ones show nodes in a
 * world and send it text, keys and taps. Keys reach the field after a tap inside it and stop with
 * a tap elsewhere.
 */
#include "platform/ui/text.h"

#include "platform/ui/font_metrics.h"
#include "platform/ui/interface_test.h"
#include "platform/ui/text_input.h"
#include "platform/ui/utf8.h"

namespace platform::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> linesOf(const TextLayout& layout) {
    // Letters belong to one line when their pen heights are exactly equal. As y points up, the
    // descending order lists the top line first. Within a line the letters keep the order in which
    // the layout holds them.
    std::map<float, std::string, std::greater<>> byBaseline;
    for (const PlacedLetter& placed : layout.letters) byBaseline[placed.pen.y] += encodeUtf8({&placed.letter, 1});
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
    return lines;
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("Đội ngũ 😀")), "Đội ngũ 😀");
    // A broken sequence yields one replacement however many bytes it has: the stray continuation
    // byte, the overlong pair, the encoded surrogate and the letter cut short give one each.
    EXPECT_EQ(decodeUtf8("a\x80z\xC0\xAF\xED\xA0\x80\xE1\xBB"), U"a\uFFFDz\uFFFD\uFFFD\uFFFD");
}

TEST(FontMetricsTest, TheFontHasEveryVietnameseLetterAndADamagedOneHasNone) {
    const FontMetrics& font = FontMetrics::interfaceFont();
    // This range is one unbroken block of code points. The letters in the next loop lie outside it
    // and are checked singly.
    for (char32_t letter = U'Ạ'; letter <= U'ỹ'; ++letter) EXPECT_GT(font.advance(letter), 0.2f);
    for (const char32_t letter : std::u32string_view(U"ăĂđĐĩĨũŨơƠưƯ")) EXPECT_TRUE(font.has(letter));
    EXPECT_GT(font.advance(U'W'), 2 * font.advance(U'i'));
    // The length is passed because the data starts with a zero byte, which would otherwise end the
    // string at once.
    EXPECT_FALSE(FontMetrics(std::string("\0\1\0\0\xFF\xFFhead", 10)).has(U'A'));
}

TEST(TextLayoutTest, WrapsAtBlanksThenShrinksAndOnlyThenSplitsWords) {
    const auto layOut = [](std::string_view text, Vec2 box) {
        return layOutText(text, {.size = 40, .minSize = 20}, box, FontMetrics::interfaceFont());
    };
    const TextLayout wrapped = layOut("Bảo vệ thương nhân\nnhé", {310, 200});
    // Blanks and line breaks stay at the end of the line they close, so no letter of the input is
    // lost.
    EXPECT_THAT(linesOf(wrapped), ElementsAre("Bảo vệ thương ", "nhân\n", "nhé"));
    EXPECT_EQ(wrapped.size, 40);

    const TextLayout shrunk = layOut("Achievements", {200, 200});
    EXPECT_THAT(linesOf(shrunk), ElementsAre("Achievements"));
    EXPECT_NEAR(shrunk.extent.x, 196, 5);
    // Equal gaps on both sides: the first pen stands as far from the left edge as the end of the
    // text does from the right edge at 200.
    EXPECT_NEAR(shrunk.letters[0].pen.x, 200 - shrunk.end.x, 0.01) << "centred";

    // In a width of 90 the word does not fit even at the smallest size, so it is split in two.
    // That is no overflow while the height suffices; a height of 30 is too little for both lines.
    EXPECT_EQ(linesOf(layOut("Achievements", {90, 200})).size(), 2);
    EXPECT_FALSE(layOut("Achievements", {90, 200}).overflows);
    EXPECT_TRUE(layOut("Achievements", {90, 30}).overflows);
    EXPECT_FALSE(layOut("", {0, 0}).overflows);
}

using TextTest = InterfaceTest;

TEST_F(TextTest, OnlyVisibleTextsThatCannotBeReadAreProblems) {
    // The first of these texts is readable and the next three are not. The last two would be as
    // bad as "spilt", but one is fully transparent and the other is centred at x 540 + 900 = 1440,
    // off the screen, so neither is reported.
    show(R"("fine": {"Rect": {"size": [300, 50]}, "Text": {"text": "Battle"}},
            "tiny": {"Rect": {"size": [130, 30]}, "Text": {"text": "Achievements"}},
            "spilt": {"Rect": {"size": [40, 20]}, "Text": {"text": "Achievements"}},
            "foreign": {"Text": {"text": "→"}},
            "faded": {"Rect": {"size": [40, 20]}, "Group": {"opacity": 0}, "Text": {"text": "Achievements"}},
            "away": {"Rect": {"pos": [900, 0], "size": [40, 20]}, "Text": {"text": "Achievements"}})");
    EXPECT_THAT(textProblems(), ElementsAre(HasSubstr("tiny"), HasSubstr("spilt"), HasSubstr("foreign")));

    // A larger box cures "tiny" and an empty text cures "spilt". The letter in "foreign" is
    // missing from the font, whatever the box.
    get<Rect>("tiny").setSize({300, 50});
    get<Text>("spilt").setText("");
    EXPECT_THAT(textProblems(), ElementsAre(HasSubstr("foreign")));
}

class TextInputTest : public InterfaceTest {
protected:
    TextInput& showField(std::string_view settings) {
        // The settings follow a comma, so they must hold at least one JSON member.
        show(fmt::format(R"("field": {{"Rect": {{"size": [600, 100]}}, "TextInput": {{"label": "label", {}}},
                            "children": {{"label": {{"Text": {{}}}}}}}})",
                         settings));
        return get<TextInput>("field");
    }
    void type(std::string text) { send({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }
    void press(Key key) { send({.kind = InputEvent::Kind::KeyDown, .key = key}); }
};

TEST_F(TextInputTest, EditsWholeLettersWhileItHasTheKeyboard) {
    TextInput& field = showField(R"("limit": 5)");
    type("ignored");
    tap({540, 960});
    type("Việt\nNam");
    // The line break is dropped before the limit of 5 applies, and an accented letter counts as
    // one.
    EXPECT_EQ(field.text(), "ViệtN");

    // The caret starts behind the N. Left and Delete remove the N, the second Delete finds
    // nothing, Left steps before the t, and Backspace takes the whole accented letter. That leaves
    // "Vit" with the caret after the i, where the new letter goes in.
    for (const Key key : {Key::Left, Key::Delete, Key::Delete, Key::Left, Key::Backspace}) press(key);
    type("ế");
    EXPECT_EQ(get<Text>("label").text(), "Viết");

    // The field begins at x 240, so this tap puts the caret before the first letter, where
    // Backspace has nothing to remove. The tap at (10, 10) takes the keyboard away and the Delete
    // after it is ignored.
    tap({260, 960});
    press(Key::Backspace);
    type("<");
    tap({10, 10});
    press(Key::Delete);
    EXPECT_EQ(field.text(), "<Viết");
}

TEST_F(TextInputTest, AListenerMayCorrectWhatWasTyped) {
    TextInput& field = showField(R"("accepts": "digits")");
    // The listener sets the text from inside the signal, so setText must not set it off again
    // without end. When "13" is absent, find returns npos and substr keeps the whole text.
    field.changed.connect(field, [&](const std::string& text) { field.setText(text.substr(0, text.find("13"))); });
    tap({540, 960});
    // The x is refused, "713" is cut back to "7", and the 4 then makes "74". The field must go on
    // from the corrected text and not from what was typed.
    for (const char* key : {"7", "x", "1", "3", "4"}) type(key);
    EXPECT_EQ(get<Text>("label").text(), "74");
}

}  // namespace
}  // namespace platform::ui

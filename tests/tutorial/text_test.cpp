/*
 * Checks how a text is typed out onto a label. The tests hand a string to the label or its
 * controller, let frames or game seconds pass, and compare what the label shows and whether the
 * controller calls it full.
 */
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "tutorial/tutorial_text_controller.h"

namespace duskwend {
namespace {

class Typing : public GameTest {
protected:
    const NodeRef node = game.createNode("words");
    const Handle<platform::ui::Text> label = node->add<platform::ui::Text>();
    const Handle<cTutorialTextController> typist = node->add<cTutorialTextController>();
};

TEST_F(Typing, ShowsTwoLettersAtOnceAndWholeLettersFromThenOn) {
    label->setText("Trứng");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 20; ++frame) {
        game.step();
        if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
        EXPECT_EQ(typist->f_Public_IsFullText(), label->text() == "Trứng");
    }
    EXPECT_THAT(shown, testing::ElementsAre("Tr", "Trứ", "Trứn", "Trứng"));

    // Setting a text that already stands there whole must not start the typing again.
    typist->f_SetText("Trứng");
    EXPECT_EQ(label->text(), "Trứng");
}

TEST_F(Typing, AShortTextIsWholeAtOnce) {
    // The opening pair of letters covers all three; "Ơ" is one letter but two bytes.
    for (const char* text : {"ab", "Ơ", ""}) {
        typist->f_SetText(text);
        EXPECT_EQ(label->text(), text);
        EXPECT_TRUE(typist->f_Public_IsFullText());
    }
}

TEST_F(Typing, WaitsForGameTimeAndCanBeCutShortOrReplaced) {
    typist->f_SetText("A long speech");
    game.clock().setScale(0);
    game.run(1);
    EXPECT_EQ(label->text(), "A ");
    game.clock().setScale(1);

    typist->f_SetText("Another speech");
    game.run(0.125);
    EXPECT_EQ(label->text(), "Anot");
    typist->f_Public_FullText();
    // Time goes on after the cut, so any typing left over would show.
    game.run(0.125);
    EXPECT_EQ(label->text(), "Another speech");
    EXPECT_TRUE(typist->f_Public_IsFullText());
}

}  // namespace
}  // namespace duskwend

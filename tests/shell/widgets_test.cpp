/*
 * Builds small node trees from JSON descriptions and checks the behaviour of the widgets attached
 * to them: labels, text fields, layouts, the flying coin and particle effects. A description is
 * parsed, instantiated and stepped once before a test touches it, so components have had a frame
 * to set themselves up. Tests then change text, screen size or time and read back the visible
 * result. Widgets that end themselves are watched through node handles, which turn false once the
 * node is gone.
 */
#include "platform/assets/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "shell/effect_gold.h"
#include "shell/fix_layouts.h"
#include "shell/language_controller.h"
#include "shell/particle_controller.h"
#include "shell/ui_helpers.h"
#include "support/services_test.h"

namespace duskwend {
namespace {

using platform::ui::Rect;

class Widgets : public ServicesTest {
protected:
    NodeRef make(std::string_view description) {
        const NodeRef root = game.instantiate(Template::parse(game.assets(), "test", description));
        game.step();
        return root;
    }
    /// A canvas with these children.
    NodeRef screen(std::string_view children) {
        // Doubled braces are literal ones in fmt. The children are placed inside a pair of them,
        // so callers pass the members without outer braces.
        return make(fmt::format(R"({{"Canvas": {{}}, "children": {{{}}}}})", children));
    }

    NodeRef form(std::string_view kind, std::string_view button) {
        // Puts a field beside a button and its "_dummy" twin, the pair of which one is shown
        // depending on the text. Argument 0 is the kind of field and argument 1 the button name,
        // used twice.
        return screen(fmt::format(R"("field": {{"extends": "text_field", "cInputTextController":
            {{"m_InputTextType": "{0}", "m_TextAsset": "tables/bad_words.json"}}}}, "{1}": {{}}, "{1}_dummy": {{}})",
                                  kind, button));
    }
};

TEST_F(Widgets, LabelsKeepTheirTextAndValueThroughALanguageChange) {
    game.assets().define("text/test.json", R"({"txt_test_level": {"EN": "Level #i# of #i#", "VN": "Cấp #i#"},
                                               "txt_test_hello": {"EN": "Hello", "VN": "Chào"}})");
    // The language controller has to be initialised again to pick up the texts defined just above.
    cLanguageController::Instance()->OnInit();
    // The three labels cover three cases: the text id is the node's name, the id is given by
    // "$text" on an inactive node, and there is no known id.
    const NodeRef root = screen(R"("txt_test_hello": {"extends": "label_body"},
        "level": {"extends": "label_body", "$text": "txt_test_level", "active": false},
        "unknown": {"extends": "label_body", "Text": {"text": "as laid out"}})");
    const auto shown = [&](const char* path) { return root->find(path)->get<platform::ui::Text>()->text(); };

    // The value is set while the label is inactive and contains the placeholder itself. Each #i#
    // of the text is replaced once and the inserted text is not searched again, giving "#i#5"
    // twice.
    f_SetValue(root, "level", "#i#5");
    f_SetActive(root, "level", true);
    game.step();
    EXPECT_EQ(shown("txt_test_hello"), "Hello");
    EXPECT_EQ(shown("level"), "Level #i#5 of #i#5");

    f_SetValue(root, "level", 5);
    data().set_language(LANGUAGE::VIETNAM);
    // Labels are refreshed within this call, with no step before the checks. The value 5 was
    // stored apart from the text, so it goes into the new language's wording: "Cấp #i#" becomes
    // "Cấp 5".
    cLanguageController::Instance()->f_Public_ChangeLanguage();
    EXPECT_EQ(shown("txt_test_hello"), "Chào");
    EXPECT_EQ(shown("level"), "Cấp 5");

    f_SetText(root, "txt_test_hello", "plain");
    f_SetTextID(root, "txt_test_hello", "txt_test_hello");
    EXPECT_EQ(shown("txt_test_hello"), "Chào");
    // A value for a label without a known id leaves its text alone and logs the id.
    f_SetValue(root, "unknown", 1);
    EXPECT_EQ(shown("unknown"), "as laid out");
    EXPECT_THAT(logged.takeErrors(), testing::ElementsAre("Khong the thay the ID = unknown"));
}

TEST_F(Widgets, ANameLosesItsBadWordsAndOnlyThose) {
    const NodeRef root = form("NAME", "btn_use_new_name");
    const auto field = root->find("field")->get<platform::ui::TextInput>();
    // Matching ignores case, for Vietnamese letters too, but not accents. Removal repeats: taking
    // the middle four letters out of the fourth entry leaves the same word again, which also goes.
    // Spaces around a removed word stay, as in "Big ".
    for (const auto& [typed, left] :
         std::vector<std::pair<std::string, std::string>>{{"Big SHIT", "Big "},
                                                          {"ĐỊT", ""},
                                                          {"Cá Đĩa Đụng Lồng", "Cá Đĩa Đụng Lồng"},
                                                          {"shshitit", ""},
                                                          {"Scunthorpe", "Scunthorpe"}}) {
        field->setText(typed);
        EXPECT_EQ(field->text(), left);
        // The real button shows only when some text is left; otherwise its dummy takes its place.
        EXPECT_EQ(root->find("btn_use_new_name")->isActive(), !left.empty()) << typed;
        EXPECT_EQ(root->find("btn_use_new_name_dummy")->isActive(), left.empty()) << typed;
    }
    // The field still holds the last entry, "Scunthorpe", so the empty text afterwards comes from
    // gaining focus.
    field->node().send("OnFocus");
    EXPECT_EQ(field->text(), "");
}

TEST_F(Widgets, OnlyTheWordConfirmConfirms) {
    const NodeRef root = form("CONFIRM", "btn_confirm_use_new_name");
    // The loop variable is a std::string, so the comparison below is by content and not by
    // pointer.
    for (const std::string typed : {"confir", "CONFIRM", "confirm "}) {
        root->find("field")->get<platform::ui::TextInput>()->setText(typed);
        EXPECT_EQ(root->find("btn_confirm_use_new_name")->isActive(), typed == "CONFIRM") << typed;
    }
}

TEST_F(Widgets, TheTabBarSharesOutAnyWidth) {
    const NodeRef root = screen(R"("tabs": {"Rect": {"anchor": "fill"}, "cFixHorizonalLayoutGroup": {}, "children": {
        "dummy_battle": {"Rect": {"anchor": "left", "size": 50}}, "dummy_clan": {"Rect": {"anchor": "left", "size": 50}}}})");
    // Position and width are read together, because a tab's place depends on the widths of the
    // tabs before it.
    const auto span = [&](const char* path) {
        const Rect& rect = Rect::of(*root->find(path));
        return std::pair(rect.anchoredPosition().x, rect.size().x);
    };
    // The numbers fit a row of four tabs of 190 and a battle tab of 320, 1080 in all. Battle comes
    // third, at 2 x 190 = 380, and clan last, at 380 + 320 + 190 = 890.
    EXPECT_EQ(span("tabs/dummy_battle"), std::pair(380.0f, 320.0f));
    EXPECT_EQ(span("tabs/dummy_clan"), std::pair(890.0f, 190.0f));

    game.setScreenSize({720, 960});
    game.step();
    // The last tab now ends at 1186 + 254 = 1440, so the added width is shared out instead of
    // being left at the edge.
    EXPECT_EQ(span("tabs/dummy_clan"), std::pair(1186.0f, 254.0f));
}

TEST_F(Widgets, AListStacksItsActiveChildren) {
    const NodeRef list =
        screen(R"("list": {"Rect": {"anchor": "fill-top"}, "cFixVerticalScrollView": {"m_Top": 10, "m_Bottom": 5},
        "children": {"row{i}": {"repeat": [0, 2], "Rect": {"anchor": "top", "pos": [7, 0], "size": 100}}}})")
            ->find("list");
    // Three rows of 100, as the repeat includes both of its ends, plus 10 above and 5 below.
    EXPECT_EQ(Rect::of(*list).size().y, 315);
    f_SetActive(list, "row1", false);
    // Hiding a row needs a new fix to close the gap. Row 2 then starts below the top margin and
    // one row, at -(10 + 100) = -110, and keeps its own x of 7.
    list->get<cFixVerticalScrollView>()->f_Public_Fix();
    EXPECT_EQ(Rect::of(*list->find("row2")).anchoredPosition(), Vec2(7, -110));
    EXPECT_EQ(Rect::of(*list).size().y, 215);
}

TEST_F(Widgets, ACoinFliesToItsCounterReportsOnceAndGoes) {
    const NodeRef root = screen(R"("icon": {"Rect": {"anchor": "bottom-left", "size": 9}, "cEffectGold": {}})");
    const NodeRef icon = root->find("icon");
    std::vector<Vec3> arrivals;
    // Game time stands still, yet the coin must arrive, so it flies in real time.
    game.clock().setScale(0);
    const auto arrive = [&](int oldValue, int newValue) {
        EXPECT_EQ(std::pair(oldValue, newValue), std::pair(3, 8));
        // Reads the icon's position inside the callback, so the report has to come before the
        // nodes are destroyed.
        arrivals.push_back(icon->position());
    };
    icon->get<cEffectGold>()->f_Public_SetArgs({100, 100}, {0, 400}, {400, 900}, 1.5f, arrive, 3, 8);
    game.run(0.85);
    EXPECT_TRUE(arrivals.empty());
    game.run(0.15);
    EXPECT_THAT(arrivals, testing::ElementsAre(Vec3(400, 900, 0)));
    // The whole tree that holds the icon is destroyed, not just the icon.
    EXPECT_FALSE(root);
}

TEST_F(Widgets, AnEffectEndsWithItsLifeTimeOrItsLastParticle) {
    game.assets().define("particles/test_puff.json", R"({"emitters": [{"life": 0.8}]})");
    // Without a life time of its own, this one lasts as long as its particles, 0.8 seconds.
    const NodeRef untimed = make(R"({"ParticleSystem": {"effect": "test_puff"}, "cParticleController": {}})");
    const NodeRef timed = make(R"({"cParticleController": {"m_LifeTime": 0.2}})");
    const NodeRef extended = make(R"({"cParticleController": {"m_LifeTime": 0.2}})");
    int endings = 0;
    extended->get<cParticleController>()->f_SetCallbackFunction([&] { ++endings; });
    // Replaces the 0.2 from the description, so this one outlives its twin.
    extended->get<cParticleController>()->f_Public_SetLifeTime(0.9f);

    // At 0.7 seconds only the 0.2 life time is over. At 1.1 both the 0.8 and the 0.9 have passed,
    // and the callback has run once.
    game.run(0.7);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(untimed && extended);
    game.run(0.4);
    EXPECT_FALSE(untimed || extended);
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace duskwend

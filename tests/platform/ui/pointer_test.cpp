/*
 * Follows presses, drags and wheel turns from the input queue to the component that ends up
 * handling them. Test components write what they receive into a list kept as a service of the
 * world, and the tests compare that list with the expected order of calls. Reading the list
 * empties it, so an expectation covers what happened since the last reading. The later tests drag
 * and wheel a scrolling list and check its position and the value it announces.
 */
#include "platform/scene/actions.h"
#include "platform/ui/button.h"
#include "platform/ui/interface_test.h"
#include "platform/ui/scroll_view.h"

namespace platform::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Heard = std::vector<std::string>;

void hear(std::string what) {
    world().service<Heard>().push_back(std::move(what));
}

class Router : public Component {
public:
    // The button in the test style names the action "click" and the Router beside it provides it,
    // so a click is recorded under the name of the clicked node.
    void expose(Actions& actions) override {
        actions.add("click", [this] { hear(node().name()); });
    }
};

class Card : public Component, public PressHandler, public DragHandler {
public:
    void onPointerDown(const PointerEvent&) override { hear("down"); }
    void onPointerUp(const PointerEvent&) override { hear("up"); }
    void onPointerClick(const PointerEvent&) override { hear("click"); }
    void onDragBegin(const PointerEvent&) override { hear("begin"); }
    void onDrag(const PointerEvent&) override { hear("drag"); }
    void onDragEnd(const PointerEvent&) override { hear("end"); }
};

const Vec2 kMiddle(540, 960);

class PointerTest : public InterfaceTest {
protected:
    // The base constructor has already registered the interface components. These types and the
    // style have to be in place before a template that uses them is shown.
    PointerTest() {
        world.componentTypes().add<Router, Card>();
        world.assets().define("styles/test.json", R"({"test_button":
            {"Rect": {"size": 200}, "Button": {"action": "click"}, "Router": {}}})");
    }

    Heard heard() { return std::exchange(world.service<Heard>(), {}); }

    /// Ten rows of 200 in a view of 600, in the middle of the screen.
    ScrollView& showList() {
        // The rows make the content 2000 high, so it can scroll by 2000 - 600 = 1400. The view
        // reaches from y 660 to 1260. At rest row1 covers 860 to 1060, with kMiddle at its centre,
        // and row3 begins just below the view.
        show(R"("list": {"Rect": {"size": 600}, "Mask": {}, "ScrollView": {"content": "content"}, "children": {
            "content": {"Rect": {"anchor": "fill-top"}, "ColumnLayout": {"fit": true},
                        "children": {"row{i}": {"repeat": [0, 9], "extends": "test_button"}}}}})");
        return get<ScrollView>("list");
    }
};

TEST_F(PointerTest, TheTopmostCatcherGetsThePressAndItRisesToAHandler) {
    // "upper" is shown first but has the higher order, so it wins over "lower". The flag lies
    // outside its parent's box, from x 690 to 790, and has no handler, so a tap on it must rise to
    // the button. The decoration covers the whole canvas but does not block, so taps pass through
    // it.
    show(R"("upper": {"extends": "test_button", "children": {"flag": {"Rect": {"pos": [200, 0], "size": 100},
            "Image": {"blocks": true}}}}, "decoration": {"Image": {}})",
         1);
    show(R"("lower": {"extends": "test_button"})");
    tap(kMiddle);
    tap(kMiddle + Vec2(200, 0));
    EXPECT_THAT(heard(), ElementsAre("upper", "upper"));
    EXPECT_THAT(elementsAt(kMiddle), ElementsAre(world.find("upper"), world.find("lower")));

    const NodeRef dialog = show(R"("dimmer": {"Image": {"blocks": true}})", 2);
    tap(kMiddle);
    EXPECT_THAT(heard(), IsEmpty());
    // Being covered does not make a node invisible; it merely leaves no point where a tap would
    // reach it.
    EXPECT_TRUE(isVisible(world.find("upper")));
    EXPECT_FALSE(tapPoint(world.find("upper")));

    dialog->get<Canvas>()->setOrder(-1);
    EXPECT_EQ(tapPoint(world.find("upper")), kMiddle);
}

TEST_F(PointerTest, ANestedCanvasRisesAboveLaterOnesAndOutOfItsMask) {
    // The offsets 500 and -500 cancel out, which puts "lifted" at the centre of the screen, well
    // outside its mask. Its own order of 5 lifts it above the dimmer at 4. The ghost at 6 lies
    // higher still but lets touches through.
    show(R"("mask": {"Rect": {"pos": [0, 500], "size": 100}, "Mask": {}, "children": {
            "lifted": {"extends": "test_button", "Rect": {"pos": [0, -500]}, "Canvas": {"order": 5}}}})");
    show(R"("dimmer": {"Image": {"blocks": true}})", 4);
    show(R"("ghost": {"extends": "test_button", "Group": {"touchable": false}})", 6);
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("lifted"));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenReleasedOverItWhileItWorks) {
    show(R"("button": {"extends": "test_button"})");
    // Four ways to lose a click: a release 300 to the side of a button that reaches 100 from its
    // centre, a button deactivated during the press, one that is not interactable, and one
    // destroyed during the press.
    down(kMiddle);
    up(kMiddle + Vec2(300, 0));

    down(kMiddle);
    world.find("button")->setActive(false);
    up(kMiddle);
    world.find("button")->setActive(true);

    get<Button>("button").setInteractable(false);
    tap(kMiddle);
    get<Button>("button").setInteractable(true);

    down(kMiddle);
    world.find("button")->destroy();
    world.step();
    up(kMiddle);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(PointerTest, ADragOnOneNodeEndsAfterItsPress) {
    show(R"("card": {"Rect": {"size": 200}, "Card": {}})");
    down(kMiddle);
    // A move of about 7 units is too short to begin a drag, so the release still clicks.
    move(kMiddle + Vec2(5, 5));
    up(kMiddle + Vec2(5, 5));
    EXPECT_THAT(heard(), ElementsAre("down", "up", "click"));

    down(kMiddle);
    // The card gets the release before the end of the drag, and no click, as the pointer has left
    // it.
    move(kMiddle + Vec2(0, 400));
    up(kMiddle + Vec2(0, 400));
    EXPECT_THAT(heard(), ElementsAre("down", "begin", "drag", "up", "end"));

    down(kMiddle);
    move(kMiddle + Vec2(0, 50));
    // A second press without a release must first finish the old press and its drag, so that each
    // "down" and "begin" gets its counterpart.
    down(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("down", "begin", "drag", "up", "end", "down")) << "a lost release";
}

TEST_F(PointerTest, AListTakesOverFromItsButtonsAndGlidesToRest) {
    ScrollView& list = showList();
    tap(kMiddle);
    tap(kMiddle - Vec2(0, 400));
    EXPECT_THAT(heard(), ElementsAre("row1")) << "row3 lies outside the mask";
    EXPECT_FALSE(isVisible(world.find("row3")));

    down(kMiddle);
    // Six moves of (3, 25) add up to (18, 150). The content follows the vertical part alone, and
    // the full 150 counts, including the way covered before the drag was recognised.
    for (int step = 1; step <= 6; ++step) move(kMiddle + Vec2(3, 25) * static_cast<float>(step));
    EXPECT_EQ(list.content().anchoredPosition(), Vec2(0, 150));
    up(kMiddle + Vec2(18, 150));
    wait(300);
    // The content moved along with the pointer, so the release is still over row1. No click may
    // follow, because the list has taken over the press.
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_FALSE(list.isMoving());
    EXPECT_THAT(list.content().anchoredPosition().y, testing::AllOf(testing::Gt(400), testing::Lt(1400)));
}

TEST_F(PointerTest, AListResistsAtItsEndsAndTheWheelStopsThere) {
    ScrollView& list = showList();
    float announced = -1;
    list.scrolled.connect(list, [&](Vec2 position) { announced = position.y; });

    down(kMiddle);
    move(kMiddle - Vec2(0, 500));
    // Dragging 500 past the top moves the content by far less, and it springs back after the
    // release. The announced position is 1 at the top and 0 at the bottom.
    EXPECT_THAT(list.content().anchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    up(kMiddle - Vec2(0, 500));
    wait(90);
    EXPECT_NEAR(announced, 1, 1e-4);
    EXPECT_FALSE(list.isMoving());

    send({.kind = InputEvent::Kind::Wheel, .position = kMiddle, .wheel = -100});
    EXPECT_NEAR(list.content().anchoredPosition().y, 1400, 0.01);
    EXPECT_NEAR(announced, 0, 1e-4);

    // Two rows remain, 400 high in a view of 600. The content must rest against the top edge, 960
    // + 300 = 1260, though it was scrolled to the bottom before.
    for (int row = 2; row <= 9; ++row) world.find(fmt::format("row{}", row))->destroy();
    wait(90);
    EXPECT_EQ(boxOf("row0").max.y, 1260) << "a short list rests at the top";
}

}  // namespace
}  // namespace platform::ui

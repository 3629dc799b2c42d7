/*
 * Checks where rectangles, layouts, sliders and images end up, by building small canvases and
 * comparing their boxes with numbers worked out by hand. The y axis points up and the default
 * screen is 1080 by 1920, so the top edge lies at y 1920. Tests that change the screen size or a
 * node afterwards step the world again before they measure, except where a setter has to act at
 * once.
 */
#include "platform/core/error.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_test.h"
#include "platform/ui/layouts.h"
#include "platform/ui/slider.h"

namespace platform::ui {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, ShorthandsPlaceARectangle) {
    // The pivot follows a named anchor unless it is given: "top-left" with pos (10, -20) puts the
    // top left corner at (10, 1900), so a size of 100 reaches down to 1800. With "right" and a
    // centred pivot, half the box hangs over the edge, from 1030 to 1130. Margins run left, top,
    // right, bottom: 10, 20, 30, 40 leave x from 10 to 1050 and y from 40 to 1900. Along a filled
    // axis the size is ignored, which is why 999 leaves no trace.
    const std::pair<std::string_view, Box> cases[] = {
        {R"({})", {{0, 0}, {1080, 1920}}},
        {R"({"size": [200, 100]})", {{440, 910}, {640, 1010}}},
        {R"({"anchor": "top-left", "pos": [10, -20], "size": 100})", {{10, 1800}, {110, 1900}}},
        {R"({"anchor": "right", "pivot": "center", "size": 100})", {{1030, 910}, {1130, 1010}}},
        {R"({"anchor": [0.25, 0.25], "size": 100})", {{220, 430}, {320, 530}}},
        {R"({"margin": [10, 20, 30, 40], "pivot": "top-left"})", {{10, 40}, {1050, 1900}}},
        {R"({"anchor": "fill-bottom", "size": [999, 300], "margin": 40})", {{40, 0}, {1040, 300}}},
    };
    for (const auto& [fields, expected] : cases) {
        // Canvases of earlier cases stay in the world, so the search starts from the new canvas
        // and not from the world. The node between has no Rect, yet its child is still measured
        // against the whole canvas.
        const NodeRef canvas = show(fmt::format(R"("plain": {{"children": {{"a": {{"Rect": {}}}}}}})", fields));
        EXPECT_EQ(screenBox(*canvas->find("plain/a")), expected) << fields;
    }
    EXPECT_THAT([&] { show(R"("a": {"Rect": {"anchor": "middle"}})"); }, ThrowsMessage<Error>(HasSubstr("canvas/a")));
}

TEST_F(LayoutTest, EveryPortraitShapeHoldsTheWholeLayout) {
    // The corner is inactive throughout and must be placed all the same.
    const NodeRef canvas = show(R"("corner": {"active": false, "Rect": {"anchor": "top-right", "size": 100}})");
    int notices = 0;
    canvas->get<Rect>()->sizeChanged.connect(*canvas->get<Canvas>(), [&] { ++notices; });

    // The smaller of the two ratios sets the scale. Here 540 / 1080 = 0.5 beats 1170 / 1920, so
    // the canvas grows to 1170 / 0.5 = 2340 units in height. At 720 by 960 the height gives 0.5
    // and the canvas widens to 1440. In both cases the corner of 100 units covers 50 pixels.
    world.setScreenSize({540, 1170});
    wait(2);
    EXPECT_EQ(canvas->get<Rect>()->sizeDelta(), Vec2(1080, 2340));
    EXPECT_EQ(boxOf("corner"), (Box{{490, 1120}, {540, 1170}}));

    world.setScreenSize({720, 960});
    wait(2);
    EXPECT_EQ(canvas->get<Rect>()->sizeDelta(), Vec2(1440, 1920));
    EXPECT_EQ(boxOf("corner"), (Box{{670, 910}, {720, 960}}));
    // One notice for each change of screen size; the extra frames waited must add none.
    EXPECT_EQ(notices, 2);
}

TEST_F(LayoutTest, ANodeMovedToAScreenPointStaysThereEvenBelowATurnedTroop) {
    world.setScreenSize({540, 960});
    const NodeRef troop = world.createNode("troop");
    troop->setPosition({3, 0, 40});
    troop->setEulerAngles({0, 70, 0});
    troop->setLocalScale(Vec3(2));
    show(R"("bg": {"Rect": {"anchor": "bottom-left", "pivot": "center", "size": 40}})")->setParent(troop);
    world.step();

    // The position is in screen pixels while sizes are in layout units, here two to a pixel. A
    // size of (80, 24) covers 40 by 12 pixels around (100, 300), and the anchored position reads
    // (200, 600). The turned and doubled parent must not show in either.
    world.find("bg")->setPosition({100, 300, 0});
    get<Rect>("bg").setSizeDelta({80, 24});
    wait(2);
    EXPECT_EQ(boxOf("bg"), (Box{{80, 294}, {120, 306}}));
    EXPECT_EQ(glm::round(get<Rect>("bg").anchoredPosition()), Vec2(200, 600));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndHoldWhenDisabled) {
    // Three cells fit a row, as 3 * 100 + 2 * 10 = 320 goes into 330. The inactive cell1 takes no
    // place, so cell2 is second in the first row and cell4 opens the second. The grid is thus 210
    // high and the list 20 + 210 + 10 + 50 + 20 = 310.
    show(R"("list": {"Rect": {"anchor": "fill-top"}, "ColumnLayout": {"spacing": 10, "padding": 20, "fit": true},
        "children": {
            "grid": {"Rect": {"size": [330, 0]}, "GridLayout": {"cell": 100, "spacing": 10, "fit": true},
                     "children": {"cell{i}": {"repeat": [0, 4], "Rect": {}}, "cell1": {"active": false}}},
            "footer": {"Rect": {"size": [200, 50]}}}})");
    EXPECT_EQ(boxOf("cell2"), (Box{{490, 1800}, {590, 1900}}));
    EXPECT_EQ(boxOf("cell4"), (Box{{380, 1690}, {480, 1790}}));
    EXPECT_EQ(boxOf("footer"), (Box{{440, 1630}, {640, 1680}}));
    EXPECT_EQ(get<Rect>("list").size().y, 310);

    // With the grid disabled, a new sibling order must not move the cells.
    get<GridLayout>("grid").setEnabled(false);
    world.find("cell4")->setSiblingIndex(0);
    world.step();
    EXPECT_EQ(boxOf("cell4"), (Box{{380, 1690}, {480, 1790}}));
}

TEST_F(LayoutTest, ASliderStretchesItsFillWithinBounds) {
    show(R"("bar": {"Rect": {"size": [400, 40]}, "Slider": {}, "children": {"fill": {"Image": {}}}})");
    // Values are clamped to 0 to 1 and scale the width of 400, so 0.25 gives 100; a NaN counts as
    // 0. The box is read without a step in between, so setValue has to take effect at once.
    for (const auto& [value, width] : {std::pair(0.25f, 100), {7.0f, 400}, {-1.0f, 0}, {std::nanf(""), 0}}) {
        get<Slider>("bar").setValue(value);
        EXPECT_EQ(boxOf("fill"), (Box{{340, 940}, {340 + width, 980}})) << value;
    }
}

float areaOf(const Image& image) {
    float area = 0;
    for (const Patch& patch : image.patches()) {
        // Half the cross product of the diagonals is the area of a quadrilateral whose corners are
        // listed in order around it. It also holds when two neighbouring corners coincide, and abs
        // makes the winding irrelevant. Adding the patches up is right as long as they do not
        // overlap.
        const glm::mat2 diagonals(patch.corners[2] - patch.corners[0], patch.corners[3] - patch.corners[1]);
        area += std::abs(glm::determinant(diagonals)) / 2;
    }
    return area;
}

TEST_F(LayoutTest, ImagesAreSlicedFittedAndFilled) {
    world.assets().define("sprites/test/frame.svg",
                          "<svg stroke-width='9'\nwidth='100' height=\"50\" data-slice=\"10 5 20 15\"></svg>");
    show(R"("native": {"Rect": {"anchor": "top"}, "Image": {"sprite": "frame"}},
            "sliced": {"Rect": {"size": 200, "pivot": 0}, "Image": {"sprite": "frame"}},
            "contained": {"Rect": {"size": 200}, "Image": {"sprite": "frame", "fit": "contain"}},
            "covering": {"Rect": {"size": 200}, "Image": {"sprite": "frame", "fit": "cover"}},
            "clock": {"Rect": {"size": 200}, "Image": {"fill": "clockwise", "amount": 0.375}})");
    EXPECT_EQ(get<Rect>("native").size(), Vec2(100, 50));

    // Patch 4 is the centre of the nine slices. The borders are left 10, top 5, right 20, bottom
    // 15, so in a square of 200 it spans x from 10 to 180 and y from 15 to 195.
    const Patch middle = get<Image>("sliced").patches().at(4);
    EXPECT_EQ((Box{middle.corners[0], middle.corners[2]}), (Box{{10, 15}, {180, 195}}));
    get<Image>("sliced").setFillAmount(0.5f);
    EXPECT_NEAR(areaOf(get<Image>("sliced")), 100 * 200, 1);

    EXPECT_NEAR(areaOf(get<Image>("contained")), 200 * 100, 1);
    // To cover a square of 200, the 100 by 50 sprite is scaled to 400 by 200. Half its width
    // shows, starting a quarter of the way in.
    EXPECT_EQ(get<Image>("covering").patches().at(0).shares[0], Vec2(0.25f, 0));
    EXPECT_NEAR(areaOf(get<Image>("clock")), 200 * 200 * 0.375, 1);
    // 0.375 of a turn is 135 degrees clockwise from the top, which ends exactly in the lower right
    // corner of the square.
    EXPECT_EQ(glm::round(get<Image>("clock").patches().back().corners[3]), Vec2(100, -100));
}

TEST_F(LayoutTest, ABrokenSpriteIsReportedByItsFile) {
    // An empty file, a tag that breaks off, and side slices of 5 + 5 that do not fit a width of 8.
    for (const char* document : {"", "<svg width=", R"(<svg width="8" height="8" data-slice="5 0 5 0">)"}) {
        world.assets().define("sprites/test/broken.svg", document);
        EXPECT_THAT([&] { world.assets().load<Sprite>("broken"); }, ThrowsMessage<Error>(HasSubstr("test/broken.svg")));
    }
}

}  // namespace
}  // namespace platform::ui

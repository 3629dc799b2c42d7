/*
 * Draws interface templates into an offscreen picture and reads its pixels back to check slicing,
 * masks, tints, sprite painting and text. A test hands canvas children to show, which instantiates
 * them and calls draw; draw steps the game and replaces the shared picture that at and inkIn read.
 * After a later change a test must call draw again, or it reads the old frame. Layout lengths are
 * twice the pixels at 540x960, so a size of 400 covers 200 pixels, while at and inkIn count pixels
 * from the middle.
 */
#include "platform/assets/assets.h"
#include "platform/device/device.h"
#include "platform/scene/template.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace platform::device {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Each channel may be off by 3 of 255, which leaves room for rounding in blending and scaling.
auto isColour(double red, double green, double blue) {
    return ElementsAre(DoubleNear(red, 3), DoubleNear(green, 3), DoubleNear(blue, 3));
}

/// Draws at 540x960, over black.
class InterfaceRendererTest : public duskwend::GameTest {
protected:
    // Takes the members of a JSON object without their outer braces, since they are spliced in
    // after the black image. Doubled braces in the format string come out as single ones.
    void show(std::string_view children) {
        const std::string text = fmt::format(
            R"({{"Canvas": {{}}, "children": {{"black": {{"Image": {{"color": "#000000"}}}}, {}}}}})", children);
        game.instantiate(Template::parse(game.assets(), "canvas", text));
        draw();
    }
    void draw() {
        game.step();
        picture = device.snapshot(game);
    }

    /// The pixel this far from the middle of the screen, y up.
    std::vector<double> at(int x, int y) const {
        // Row 0 is the top of the bitmap, hence the flip. At a height of 960, y = 0 is row 479,
        // just above the middle, and y runs from -480 to 479.
        const std::uint8_t* pixel = picture.at(picture.width / 2 + x, picture.height / 2 - 1 - y);
        return {pixel, pixel + 3};
    }

    /// The box around every pixel in which a channel is lit.
    ui::Box inkIn(int channel) const {
        // Starts inside out, so the first lit pixel sets both corners. If no pixel is lit, the box
        // stays inverted, with min at 1e6 and max at -1e6.
        ui::Box ink{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = -picture.height / 2; y < picture.height / 2; ++y) {
            for (int x = -picture.width / 2; x < picture.width / 2; ++x) {
                // The far corner is the pixel's outer edge, so a single lit pixel gives a box of
                // size 1, not 0.
                if (at(x, y)[channel] > 127)
                    ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
            }
        }
        return ink;
    }

    Device device{{.offscreen = true}};
    Bitmap picture;
};

TEST_F(InterfaceRendererTest, SlicedSpritesKeepSharpBordersAtAnyWindowSize) {
    // The top 20 units are red and the rest blue, so the colour changes inside the 24 unit border,
    // which must not stretch with the panel.
    game.assets().define("sprites/test/framed.svg", R"(<svg width="60" height="60" data-slice="24 24 24 24">
        <rect width="60" height="60" fill="#ff0000"/><rect y="20" width="60" height="40" fill="#0000ff"/></svg>)");
    show(R"("panel": {"Rect": {"size": 400}, "Image": {"sprite": "framed"}})");
    for (const int zoom : {1, 2}) {
        game.setScreenSize(Vec2(540, 960) * static_cast<float>(zoom));
        draw();
        // The panel reaches 100 pixels up at zoom 1, so y = 100 is the first pixel outside it. The
        // red band is 20 units, or 10 pixels: y = 90 is its lowest row and 89 is already blue. At
        // zoom 2 the same edges lie at 200 and 180.
        EXPECT_THAT(at(0, 100 * zoom), isColour(0, 0, 0));
        EXPECT_THAT(at(0, 90 * zoom), isColour(255, 0, 0));
        EXPECT_THAT(at(0, 90 * zoom - 1), isColour(0, 0, 255));
        // The bottom left pixel of the panel, which shows that it fills its rectangle to the
        // corner.
        EXPECT_THAT(at(-100 * zoom, -100 * zoom), isColour(0, 0, 255));
    }
}

TEST_F(InterfaceRendererTest, MasksOpacityTintAndGreyShow) {
    game.assets().define(
        "sprites/test/veil.svg",
        R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00ff00" opacity="0.5"/></svg>)");
    show(R"("mask": {"Rect": {"size": 100}, "Mask": {}, "Group": {"opacity": 0.5},
                     "children": {"wide": {"Rect": {"size": 900}, "Image": {"color": "#ff0000"}}}},
            "veil": {"Rect": {"pos": [0, 200], "size": 100}, "Image": {"sprite": "veil", "color": "#ff80ff"}},
            "grey": {"Rect": {"pos": [0, -200], "size": 100}, "Image": {"sprite": "veil", "material": "grey"}})");
    // The mask is 50 pixels wide, from -25 to 24, and cuts off the far wider red child. The
    // group's opacity of 0.5 turns 255 into 128 over black.
    EXPECT_THAT(at(24, 0), isColour(128, 0, 0));
    EXPECT_THAT(at(25, 0), isColour(0, 0, 0));
    // The tint's green, 0x80, halves the sprite's green to 128, and the drawing's own opacity
    // halves that to 64. The tint's full red and blue add nothing, as the drawing has none.
    EXPECT_THAT(at(0, 100), isColour(0, 64, 0));
    // Grey weighs green at about 0.59: 255 becomes 150, and the opacity of 0.5 leaves 75 in each
    // channel.
    EXPECT_THAT(at(0, -100), isColour(75, 75, 75));
}

TEST_F(InterfaceRendererTest, AScreenOfNewSpritesShowsEachInItsPlaceAndABrokenOneOnce) {
    // Painted side by side in one frame: every picture must still land under its own image.
    const std::vector<std::string> colours{"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff", "#ff00ff"};
    std::string children;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        game.assets().define(
            fmt::format("sprites/test/plain{}.svg", i),
            fmt::format(R"(<svg width="10" height="10"><rect width="10" height="10" fill="{}"/></svg>)", colours[i]));
        // Centres run from -375 to 375 in steps of 150, so images 100 wide stay 50 apart. The
        // trailing comma joins the list to the members that show appends.
        children += fmt::format(
            R"("plain{0}": {{"Rect": {{"pos": [{1}, 300], "size": 100}}, "Image": {{"sprite": "plain{0}"}}}}, )", i,
            static_cast<int>(i) * 150 - 375);
    }
    // The same drawing at a second size, and one that cannot be drawn.
    game.assets().define("sprites/test/broken.svg", R"(<svg width="10" height="10")");
    show(children + R"("large": {"Rect": {"pos": [0, -200], "size": 400}, "Image": {"sprite": "plain2"}},
                       "broken": {"Rect": {"pos": [0, 600], "size": 100}, "Image": {"sprite": "broken"}})");

    const std::vector<std::vector<double>> expected{{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                                    {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Halved from layout units to pixels: the first image is looked up at x = -187, inside its
        // span of 50 pixels around -187.5.
        EXPECT_THAT(at((static_cast<int>(i) * 150 - 375) / 2, 150),
                    isColour(expected[i][0], expected[i][1], expected[i][2]))
            << colours[i];
    }
    // The large image reaches 100 pixels from its centre. A picture left at the small size would
    // reach only 25 and leave this pixel black.
    EXPECT_THAT(at(90, -100), isColour(0, 0, 255));
    EXPECT_THAT(at(0, 300), isColour(0, 0, 0));
    // A second frame asks for the broken sprite again; exactly one error must have been logged
    // over both.
    draw();
    EXPECT_THAT(logged.takeErrors(), ElementsAre(testing::HasSubstr("sprites/test/broken.svg")));
}

TEST_F(InterfaceRendererTest, LettersStandOnTheirBaselineInsideTheirOutline) {
    show(
        R"("label": {"Text": {"text": "H", "size": 200, "color": "#ffff00", "outline": 0.1, "outlineColor": "#ff0000"}})");
    // Yellow letter and red outline both light the red channel, but only the letter lights the
    // green one. Channel 1 therefore measures the letter alone, and channel 0 the letter with its
    // outline.
    const ui::Box letter = inkIn(1);
    EXPECT_NEAR(letter.min.y, -35, 1);
    EXPECT_NEAR(letter.max.y, 35, 1);
    EXPECT_NEAR(letter.centre().x, 0, 1);
    // The outline is 0.1 of the size of 200, so 20 units or 10 pixels on each side, 20 in all.
    EXPECT_NEAR(inkIn(0).size().x, letter.size().x + 20, 1.5);

    // Accents must grow upwards from the same baseline. Centring the text by its ink would push
    // the letter's foot below -35.
    game.find("label")->get<ui::Text>()->setText("Ẩ");
    draw();
    EXPECT_NEAR(inkIn(1).min.y, -35, 1);
    EXPECT_GT(inkIn(1).max.y, 55) << "both accents";
}

TEST_F(InterfaceRendererTest, TheStylesMakeAReadableSheet) {
    show(R"("backdrop": {"extends": "backdrop"},
        "plank": {"extends": "plank", "Rect": {"anchor": "top", "pos": [0, -20]},
                  "children": {"txt_title": {"Text": {"text": "Bộ bài chiến đấu"}}}},
        "wood": {"extends": "panel_wood", "Rect": {"anchor": "fill-top", "pos": [0, -150], "size": 640, "margin": 20},
                 "GridLayout": {"cell": [300, 116], "spacing": 12, "padding": 44}, "children": {
            "a": {"extends": "button_green", "children": {"txt_label": {"Text": {"text": "Chiến đấu"}}}},
            "b": {"extends": "button_yellow", "children": {"txt_label": {"Text": {"text": "Upgrade"}}}},
            "c": {"extends": "button_blue", "children": {"txt_label": {"Text": {"text": "Liên kết thiết bị khác"}}}},
            "d": {"extends": "button_red", "children": {"txt_label": {"Text": {"text": "ĐỂ SAU"}}}},
            "e": {"extends": "button_violet", "children": {"txt_label": {"Text": {"text": "Mở trứng"}},
                  "badge": {"extends": "badge", "children": {"txt_value": {"Text": {"text": "12"}}}}}},
            "f": {"extends": "button_disabled", "children": {"txt_label": {"Text": {"text": "Xác nhận"}}}}}},
        "figures": {"Rect": {"anchor": "top", "pos": [0, -460], "size": [960, 130]}, "RowLayout": {"spacing": 36},
                    "children": {
            "settings": {"extends": "button_icon", "$icon": "icon_settings"},
            "info": {"extends": "button_info"},
            "price": {"extends": "price_tag", "children": {"txt_value": {"Text": {"text": "12500"}}}},
            "bar": {"extends": "bar", "Rect": {"size": [260, 48]}, "Slider": {"value": 0.7},
                    "children": {"txt": {"extends": "text_small", "Text": {"text": "7/10"}}}},
            "health": {"extends": "bar_thin", "Slider": {"value": 0.4}}}},
        "tip": {"extends": "text_body", "Rect": {"anchor": "top", "pos": [0, -610], "size": [900, 110]},
                "Text": {"text": "Hãy bảo vệ thương nhân đến cuối con đường. Protect the Trader on his way!"}},
        "dialog": {"extends": "dialog_closable", "$size": [920, 940], "children": {
            "dimmer": {"Rect": {"margin": [0, 820, 0, 0]}},
            "bg": {"Rect": {"pos": [0, -440]}},
            "bg/txt_title": {"Text": {"text": "Đổi tên của bạn"}},
            "bg/heading": {"extends": "text_ink_heading", "Rect": {"anchor": "top", "pos": [0, -110], "size": [780, 70]},
                           "Text": {"text": "Chọn một cái tên"}},
            "bg/message": {"extends": "text_ink", "Rect": {"anchor": "top", "pos": [0, -180], "size": [780, 110]},
                           "Text": {"text": "Bạn chỉ được đổi tên miễn phí một lần. Hãy suy nghĩ thật kỹ nhé!"}},
            "bg/field": {"extends": "text_field", "Rect": {"pos": [0, 110]}},
            "bg/list": {"extends": ["scroll_list", "inset_light"], "Rect": {"pos": [0, -100], "size": [780, 280]},
                        "children": {"view_port/content/row{i}": {"repeat": [1, 4], "extends": "row",
                "Rect": {"anchor": "fill-x", "size": 104, "margin": 14},
                "children": {"name": {"extends": "text_ink_small", "Text": {"text": "Hạng {i}: Người gác rừng"}}}}}},
            "bg/ok": {"extends": "button_green", "Rect": {"anchor": "bottom", "pos": [0, 76]},
                      "children": {"txt_label": {"Text": {"text": "Đồng ý"}}}}}})");
    game.run(0.5);
    const Vec2 field = ui::tapPoint(game.find("field")).value();
    // The tap gives the field the focus before the text arrives, so the order of these events
    // matters. They are queued, and the step inside draw handles them.
    game.input().push({.kind = InputEvent::Kind::PointerDown, .position = field});
    game.input().push({.kind = InputEvent::Kind::PointerUp, .position = field});
    game.input().push({.kind = InputEvent::Kind::Text, .text = "Nguyễn Hưởng"});
    draw();
    // Saved before the checks, so the sheet can be looked at even when they fail.
    picture.savePng(programFolder() / "../screens/styles.png");
    EXPECT_THAT(ui::visibleTexts(), testing::Contains("Nguyễn Hưởng"));
    EXPECT_THAT(ui::textProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace platform::device

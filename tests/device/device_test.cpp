/*
 * Checks the real drawing and input path by reading single pixels and by feeding SDL events. The
 * fixture builds a small scene whose geometry converts directly to pixels, and colourAt takes a
 * fresh picture on each call, so changes to a model show in the next check. Events go through
 * SDL's queue and reach the world by pump, then take effect in the following step.
 */
#include "platform/device/device.h"

#include <SDL2/SDL.h>

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/render/model.h"
#include "platform/scene/template.h"
#include "support/game_test.h"

namespace platform::device {
namespace {

// Channels run from 0 to 255, and the distance covers all three together, so small rounding
// differences pass.
MATCHER_P3(IsColour, red, green, blue, "") {
    return glm::distance(Vec3(arg), Vec3(red, green, blue)) < 12;
}

class DeviceTest : public duskwend::GameTest {
protected:
    /// Seen from straight above, ten pixels to the unit, on green ground.
    DeviceTest() {
        // Gives the world the window's size before the scene is made. The camera's size of 8 is
        // half the height, so 16 units fill 160 pixels. The origin lies at pixel (50, 80), and a
        // larger z is higher up, at a smaller y.
        device.pump(game);
        game.assets().define("models/lawn.json", R"({"scenery": true, "parts": [{"sheet": 8, "color": "#00ff00"}]})");
        game.assets().define("models/crate.json",
                             R"({"outline": 0.3, "parts": [{"box": 2, "at": [0, 1, 0], "color": "side"},
                                                           {"box": 1, "at": [0, 1, 0], "color": "#ffffff"}]})");
        make(
            R"({"position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"size": 8}, "Lighting": {"backdrop": "#000080"}})");
        make(R"({"Model": {"model": "lawn"}})");
    }

    NodeRef make(std::string_view description) {
        return game.instantiate(Template::parse(game.assets(), "thing", description));
    }
    // Draws the world anew without advancing its time.
    glm::ivec3 colourAt(int x, int y) {
        const Bitmap picture = device.snapshot(game);
        return {picture.at(x, y)[0], picture.at(x, y)[1], picture.at(x, y)[2]};
    }

    Device device{{.width = 100, .height = 160, .offscreen = true}};
};

TEST_F(DeviceTest, DrawsAModelInItsSidesColourWithAnOutlineOverDecalsAndGround) {
    make(R"({"Decal": {"radius": 3.5, "color": "#ffffff", "fill": 0.5}})");
    const auto crate = make(R"({"position": [0, 0, 2], "Model": {"model": "crate", "material": "red"}})")->get<Model>();
    // The crate at z 2 is centred on (50, 60). Its side ends 10 pixels out and the outline covers
    // 3 more, which puts x 61 inside the outline. Half white on green gives (128, 255, 128), and
    // (2, 2) lies beyond the lawn, on the backdrop.
    EXPECT_THAT(colourAt(50, 60), IsColour(0xf5, 0x40, 0x2f));
    EXPECT_LT(colourAt(61, 60).g, 60) << "the outline";
    EXPECT_THAT(colourAt(50, 100), IsColour(128, 255, 128));
    EXPECT_THAT(colourAt(15, 115), IsColour(0, 255, 0));
    EXPECT_THAT(colourAt(2, 2), IsColour(0, 0, 128));

    crate->setMaterial("blue");
    EXPECT_THAT(colourAt(50, 60), IsColour(0x2f, 0x9b, 0xff));
    crate->setEnabled(false);
    EXPECT_THAT(colourAt(50, 60), IsColour(128, 255, 128));
}

TEST_F(DeviceTest, ASeeThroughModelShowsTheGroundButNotItsOwnInside) {
    make(R"({"Model": {"model": "crate", "material": "red", "opacity": 0.5}})");
    // Half of the red plus half of the green lawn. The white box inside the crate would brighten
    // the result if it were drawn.
    EXPECT_THAT(colourAt(50, 80), IsColour(0xf5 / 2, (0x40 + 255) / 2, 0x2f / 2));
}

TEST_F(DeviceTest, AModelShowsItsNearSideHoweverItIsTurnedOrMirrored) {
    game.assets().define("models/die.json",
                         R"({"outline": 0.3, "parts": [{"box": 2, "color": "#ff0000", "glow": 1}]})");
    // A negative scale turns the winding of the faces round, so choosing the visible side by
    // winding alone would show the inside or cover the model with its outline.
    for (const char* placing : {R"("rotation": [180, 0, 0])", R"("rotation": [0, 90, 90], "scale": [3, 1, 1])",
                                R"("scale": [-1, 1, 1])", R"("scale": [1, -1, 1])"}) {
        const NodeRef die = make(fmt::format(R"({{"position": [0, 5, 0], {}, "Model": {{"model": "die"}}}})", placing));
        EXPECT_THAT(colourAt(50, 80), IsColour(255, 0, 0)) << placing;
        EXPECT_LT(colourAt(60, 80).g, 60) << "the outline, " << placing;
        // The next die stands in the same place, so this one has to go.
        die->setActive(false);
    }
}

TEST_F(DeviceTest, AFlashFadesWhetherOrNotFramesAreDrawn) {
    make(R"({"Model": {"model": "crate", "material": "red"}})")->get<Model>()->flash({1, 1, 1, 1});
    // Drawing an extra frame must not use up the flash. Only the world's time does, as run shows
    // without drawing.
    device.draw(game);
    EXPECT_THAT(colourAt(50, 80), IsColour(255, 255, 255));
    game.run(1);
    EXPECT_THAT(colourAt(50, 80), IsColour(0xf5, 0x40, 0x2f));
}

TEST_F(DeviceTest, TheWindowsEventsReachTheWorld) {
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 10}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
        {.type = SDL_QUIT},
    };
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    device.pump(game);
    game.step();
    EXPECT_EQ(game.screenSize(), Vec2(100, 160));
    // Only the left press and the first Escape become events. A right release that got through
    // would also end the held pointer, and the key repeat is dropped.
    EXPECT_EQ(game.input().events().size(), 2u);
    // SDL counts y from the top and the world from the bottom: 160 - 10 = 150.
    EXPECT_EQ(game.input().pointerPosition(), Vec2(30, 150));
    EXPECT_TRUE(game.input().isPointerHeld());
    EXPECT_TRUE(game.input().keyWentDown(Key::Back));
    EXPECT_TRUE(game.hasQuit());
}

TEST(WideWindow, HoldsAnUprightPictureAndCountsThePointerFromItsEdge) {
    duskwend::TestWorld game;
    Device device({.width = 400, .height = 160, .offscreen = true});
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 10}};
    SDL_PushEvent(&press);
    device.pump(game);
    game.step();
    // The picture is limited to three quarters of the height, 120 of 400 pixels, and centred. That
    // leaves 140 on each side, so x 200 becomes 60.
    EXPECT_EQ(game.screenSize(), Vec2(120, 160));
    EXPECT_EQ(game.input().pointerPosition(), Vec2(60, 150));
}

TEST_F(DeviceTest, ACaptureThatCannotBeWrittenSaysSo) {
    // /dev/null is not a folder, so no file can be created beneath it, whatever rights the test
    // runs with.
    EXPECT_THROW(device.capture(game, "/dev/null/picture.png"), Error);
}

}  // namespace
}  // namespace platform::device

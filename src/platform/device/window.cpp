/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into input and state
 * changes of a World. The constructor starts the video subsystem and calls `open`; `close` undoes
 * both, from the destructor or after a failed `open`. `pump` drains the event queue, maps pointer
 * positions into the picture with `toScreen`, and then tells the world the picture's size. The
 * scene renderer hangs on the SDL window itself, so `currentSceneRenderer` needs an earlier
 * `share` and a current context.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace platform::device {
namespace {

// SDL keeps window data by name, so `share` and `currentSceneRenderer` must use the same one.
constexpr const char* kRendererKey = "scene renderer";
// In window units, not pixels. `open` lowers it when the fitted window is smaller still.
constexpr glm::ivec2 kSmallestWindow{225, 400};
/// Leaves room for the title bar.
constexpr float kMostOfDisplay = 0.94f;
/// Width to height. The maps and the backdrops reach no further.
constexpr float kWidestPicture = 0.75f;

// Keys outside the table become `Key::None`, which `handleKey` drops; typed characters arrive as
// text events instead.
Key keyFor(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
                                                     {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                     {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
                                                     {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                     {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};
    const auto* found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(kKeys) ? Key::None : found->second;
}

void handleKey(World& world, const SDL_KeyboardEvent& event) {
    const Key key = keyFor(event.keysym.sym);
    // A held back key must not close one dialog after another.
    if (key == Key::None || (key == Key::Back && event.repeat)) return;
    world.input().push({.kind = InputEvent::Kind::KeyDown, .key = key});
}

// Maximising ends a pause just as restoring does, since a minimised window may come back
// maximised.
void handleWindow(World& world, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return world.setFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return world.setFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return world.setPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return world.setPaused(false);
    }
}

/// Without a display SDL falls back on a driver that shows nothing; the player would wait for a window for ever.
bool drawsNowhere() {
    // Needs the video subsystem to be running: before that SDL returns null, from which no
    // string_view can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Shrinks both sides by one factor when the height does not fit, and never enlarges. With 700
// usable units of height, 450 by 800 is scaled by 658 / 800 to about 370 by 658.
glm::ivec2 fittedToDisplay(glm::ivec2 size) {
    SDL_Rect room;
    if (drawsNowhere() || SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    return Vec2(size) * std::min(1.0f, static_cast<float>(room.h) * kMostOfDisplay / static_cast<float>(size.y));
}

}  // namespace

Window::Window(const Device::Options& options) {
    // The driver is chosen during initialisation, so the hint has to come first. Override priority
    // lets the option win over the environment variable.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("there is no display to open a window on: {}", SDL_GetError());
    // A constructor that throws gets no destructor call, so whatever `open` had created is
    // released here.
    try {
        open(options);
    } catch (const Error&) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const Device::Options& options) {
    // SDL_GetHint also reads the environment, so a driver that was asked for by name, or through
    // the offscreen option, is accepted.
    if (drawsNowhere() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw Error("there is no display to open a window on (SDL_VIDEODRIVER=offscreen runs without one)");
    }
    // The attributes take effect when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const glm::ivec2 size = fittedToDisplay({options.width, options.height});
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The context stays null if the window failed, so one check covers both failures.
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw Error("cannot open a window with OpenGL ES 3: {}", SDL_GetError());
    // SDL enlarges a window that is below its minimum, which would undo the fitting on a small
    // display.
    SDL_SetWindowMinimumSize(window_, std::min(kSmallestWindow.x, size.x), std::min(kSmallestWindow.y, size.y));
    // Applies to the current context, which creating it has just made this one. `present` then
    // waits for the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

// Also runs after an `open` that stopped halfway, hence the null checks. The context goes before
// the window it draws to.
void Window::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

// SDL stores the bare pointer and owns nothing, so the renderer must live as long as anyone may
// ask for it.
void Window::share(SceneRenderer& renderer) {
    SDL_SetWindowData(window_, kRendererKey, &renderer);
}

SceneRenderer& Window::currentSceneRenderer() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    void* renderer = window ? SDL_GetWindowData(window, kRendererKey) : nullptr;
    if (!renderer) throw Error("there is no device to draw with");
    return *static_cast<SceneRenderer*>(renderer);
}

glm::ivec2 Window::sizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // At least one pixel each way, so that sizes derived from it stay positive.
    return glm::max(size, 1);
}

bool Window::isHidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// A drawable of 1920 by 1080 gives a picture of 810 by 1080, whose corner is at (555, 0). One of
// 450 by 800 is narrower than the limit of 600 and is used whole.
glm::ivec2 Window::pictureSize() const {
    const glm::ivec2 size = sizeInPixels();
    return {std::min(size.x, static_cast<int>(std::ceil(static_cast<float>(size.y) * kWidestPicture))), size.y};
}

// In a window of 960 by 540 points and 1920 by 1080 pixels, the point (480, 270) becomes (960,
// 540) in pixels and, less the corner (555, 0), (405, 540) in the picture. Positions over the
// margins fall outside the picture, with a negative x on the left.
Vec2 Window::toScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    const Vec2 pixelsPerPoint = Vec2(sizeInPixels()) / Vec2(glm::max(points, 1));
    return Vec2(x, points.y - y) * pixelsPerPoint - Vec2(pictureCorner());
}

void Window::pump(World& world) {
    using Kind = InputEvent::Kind;
    Input& input = world.input();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEMOTION:
                input.push({.kind = Kind::PointerMove, .position = toScreen(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                input.push({.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                            .position = toScreen(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEWHEEL:
                input.push({.kind = Kind::Wheel,
                            .position = toScreen(event.wheel.mouseX, event.wheel.mouseY),
                            .wheel = event.wheel.preciseY});
                break;
            case SDL_TEXTINPUT: input.push({.kind = Kind::Text, .text = event.text.text}); break;
            case SDL_KEYDOWN: handleKey(world, event.key); break;
            case SDL_WINDOWEVENT: handleWindow(world, event.window); break;
            case SDL_APP_WILLENTERBACKGROUND: world.setPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: world.setPaused(false); break;
            case SDL_QUIT: world.quit(); break;
        }
    }
    // Set once after the queue is empty, however many resize events it held.
    world.setScreenSize(pictureSize());
}

}  // namespace platform::device

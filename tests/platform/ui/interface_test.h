/*
 * Gives interface tests a world in which one screen pixel equals one layout unit. A test builds a
 * canvas from template text with show, feeds it pointer input through the helpers that end in
 * send, and reads the outcome with get and boxOf. Both show and send step the world before they
 * return, so a test can check results straight away.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/components.h"
#include "platform/ui/inspection.h"

namespace platform::ui {

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// A world whose pixels are layout units.
class InterfaceTest : public testing::Test {
protected:
    InterfaceTest() {
        registerComponents(world.componentTypes());
        world.setScreenSize(kLayoutSize);
    }

    /// A laid-out canvas with these children.
    NodeRef show(std::string_view children, int order = 0) {
        // Doubled braces come out of fmt as single ones. The caller therefore passes the members
        // of "children" without braces around them.
        const std::string text = fmt::format(R"({{"Canvas": {{"order": {}}}, "children": {{{}}}}})", order, children);
        const NodeRef canvas = world.instantiate(Template::parse(world.assets(), "canvas", text));
        world.step();
        return canvas;
    }

    template <class T>
    T& get(std::string_view path) {
        return *world.find(path)->get<T>();
    }
    /// In whole pixels.
    Box boxOf(std::string_view path) {
        // Rounding removes float noise, so tests can compare boxes for equality.
        const Box box = screenBox(*world.find(path));
        return {glm::round(box.min), glm::round(box.max)};
    }

    void send(InputEvent event) {
        world.input().push(std::move(event));
        world.step();
    }
    void down(Vec2 point) { send({.kind = InputEvent::Kind::PointerDown, .position = point}); }
    void move(Vec2 point) { send({.kind = InputEvent::Kind::PointerMove, .position = point}); }
    void up(Vec2 point) { send({.kind = InputEvent::Kind::PointerUp, .position = point}); }
    void tap(Vec2 point) {
        down(point);
        up(point);
    }
    void wait(int frames) {
        while (frames-- > 0) world.step();
    }

    World world;
};

}  // namespace platform::ui

#pragma once

#include <vector>

#include "platform/scene/roster.h"
#include "platform/scene/system.h"
#include "platform/ui/element.h"
#include "platform/ui/pointer_router.h"

namespace platform::ui {

class Canvas;
class TextInput;

struct ShownNode {
    Node* node;
    Appearance appearance;
};

/// The world's interface as a whole. Early in a frame it hands out the pointer's and the keyboard's events, and late in
/// the frame it lays out every canvas. Drawing, hit tests and inspection all read the one list of `shownNodes`, so what
/// is seen is what is touched.
class Interface final : public System {
public:
    Roster<Canvas>& canvases() { return canvases_; }

    /// Every active node below a canvas, back to front. The pointers last until the end of the frame.
    std::vector<ShownNode> shownNodes();
    /// Lays everything out now, as the end of a frame does.
    void layOut();

    /// The field that typing goes to; absent when there is none.
    Handle<TextInput> focus() const { return focus_; }
    void setFocus(Handle<TextInput> field) { focus_ = field; }

    void run(Phase phase) override;

private:
    void handOutInput();

    Roster<Canvas> canvases_;
    PointerRouter pointer_;
    Handle<TextInput> focus_;
};

}  // namespace platform::ui

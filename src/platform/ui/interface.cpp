#include "platform/ui/interface.h"

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_input.h"

namespace platform::ui {
namespace {

template <class Visit>
void forEachLiveElement(const Node& node, Visit&& visit) {
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        auto* element = dynamic_cast<Element*>(node.components()[i].get());
        if (element && element->isLive()) visit(*element);
    }
}

void collectShown(Node& node, Appearance appearance, std::vector<ShownNode>& shown) {
    forEachLiveElement(node, [&](const Element& element) { element.affect(appearance); });
    shown.push_back({&node, appearance});
    for (const auto& child : node.childNodes()) {
        if (child->isActive()) collectShown(*child, appearance, shown);
    }
}

void layOutTree(Node& node) {
    if (Rect* rect = node.tryGet<Rect>()) rect->place();
    // By index, since those who listen for a change of size may rearrange the tree.
    for (std::size_t i = 0; i < node.childNodes().size(); ++i) {
        if (node.childNodes()[i]->isActive()) layOutTree(*node.childNodes()[i]);
    }
    forEachLiveElement(node, [](Element& element) { guarded(element, [&] { element.arrange(); }); });
}

}  // namespace

std::vector<ShownNode> Interface::shownNodes() {
    std::vector<ShownNode> shown;
    Appearance plain;
    plain.clip = {Vec2(0), world().screenSize()};
    canvases_.forEach([&](Canvas& canvas) {
        if (canvas.isLive() && canvas.isRoot()) collectShown(canvas.node(), plain, shown);
    });
    std::ranges::stable_sort(shown, {}, [](const ShownNode& entry) { return entry.appearance.order; });
    return shown;
}

void Interface::layOut() {
    canvases_.forEach([](Canvas& canvas) {
        if (!canvas.isLive() || !canvas.isRoot()) return;
        canvas.fitToScreen();
        layOutTree(canvas.node());
    });
}

void Interface::run(Phase phase) {
    if (phase == Phase::Input) handOutInput();
    if (phase == Phase::Layout) layOut();
}

void Interface::handOutInput() {
    for (const InputEvent& event : world().input().events()) {
        if (focus_) focus_->handle(event);
        pointer_.handle(event);
    }
}

}  // namespace platform::ui

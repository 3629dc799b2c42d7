#include "journeys/tutorial/guide_layout.h"

#include <fmt/format.h>

#include <limits>
#include <ranges>

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/decal.h"
#include "platform/scene/world.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/inspection.h"
#include "platform/ui/interface.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "tutorial/tutorial_trigger.h"

namespace duskwend {
namespace {

namespace ui = platform::ui;

/// The hand's tapping movement: lifted at its start, touching from 0.3 to 0.55 of it.
constexpr float kHandLifted = 0;
constexpr float kHandTouching = 0.42f;

/// Where the hand's picture has ink, in its own units (180 by 220, y down): the finger, and the palm with its cuff.
constexpr ui::Box kFinger{{46, 4}, {94, 136}};
constexpr ui::Box kPalm{{12, 66}, {172, 216}};
constexpr Vec2 kHandPicture{180, 220};

bool isNamed(std::string_view name, std::string_view named) {
    if (named == "*") return true;
    for (const auto part : std::views::split(named, '|')) {
        if (std::string_view(part.begin(), part.end()) == name) return true;
    }
    return false;
}

bool isRelated(const Node& one, const Node& other) {
    return one.isWithin(other) || other.isWithin(one);
}

/// The visible interface nodes, back to front, as a player sees them.
std::vector<NodeRef> shownNodes() {
    std::vector<NodeRef> nodes;
    for (const ui::ShownNode& shown : platform::world().service<ui::Interface>().shownNodes()) {
        NodeRef node(shown.node);
        if (ui::isVisible(node)) nodes.push_back(std::move(node));
    }
    return nodes;
}

/// The order of the canvas that a node is drawn in; the lowest for one that is not drawn in the interface.
int drawingOrder(const Node& node) {
    for (const ui::ShownNode& shown : platform::world().service<ui::Interface>().shownNodes()) {
        if (shown.node == &node) return shown.appearance.order;
    }
    return std::numeric_limits<int>::min();
}

/// Whether the hand's ink lies over a point of the screen.
bool inksAt(Node& hand, Vec2 point) {
    const platform::Mat4& toScreen = hand.worldMatrix();
    const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
    if (glm::determinant(axes) == 0) return false;
    const ui::Box box = ui::Rect::of(hand).box();
    const Vec2 share = (glm::inverse(axes) * (point - Vec2(toScreen[3])) - box.min) / box.size();
    const Vec2 inPicture{share.x * kHandPicture.x, (1 - share.y) * kHandPicture.y};
    return kFinger.contains(inPicture) || kPalm.contains(inPicture);
}

/// The part of a text's rectangle that its letters take, on the screen: the lines' width and their capitals' height.
ui::Box inkOf(Node& node) {
    const ui::Text& text = *node.get<ui::Text>();
    const ui::TextLayout& layout = text.layout();
    const ui::Box own = ui::Rect::of(node).box();
    const Vec2 start = own.min + (own.size() - layout.extent) * text.format().alignment;
    const Vec2 aboveCapitals{0, layout.size * (1 - ui::FontMetrics::kCapHeight) / 2};
    const Vec2 a(node.toWorld(Vec3(start + aboveCapitals, 0)));
    const Vec2 b(node.toWorld(Vec3(start + layout.extent - aboveCapitals, 0)));
    return {glm::min(a, b), glm::max(a, b)};
}

float coveredShare(Node& hand, const ui::Box& ink) {
    constexpr int kSamples = 16;
    int covered = 0;
    for (int x = 0; x < kSamples; ++x) {
        for (int y = 0; y < kSamples; ++y) {
            covered += inksAt(hand, ink.at({(x + 0.5f) / kSamples, (y + 0.5f) / kSamples})) ? 1 : 0;
        }
    }
    return static_cast<float>(covered) / (kSamples * kSamples);
}

/// Only the hand that the player is to follow: the topmost.
NodeRef shownFingertip(const std::vector<NodeRef>& shown) {
    const auto found = std::ranges::find(shown | std::views::reverse, "fingertip", &Node::name);
    return found == std::ranges::end(shown | std::views::reverse) ? NodeRef() : *found;
}

bool takesPresses(const Node& node) {
    return node.tryGet<ui::PressHandler>() != nullptr;
}

/// A button that the target lies on, such as the empty space around cards that closes their popup, is no neighbour.
bool isBackdropOf(Node& other, Node& target) {
    const ui::Box inside = ui::screenBox(target);
    return ui::screenBox(other).intersection(inside) == inside;
}

/// A mark on the ground: the fingertip must fall inside its disc, and on no part of the interface that takes taps.
void judgeFingertipOnMark(const Node& mark, Vec2 fingertip, std::vector<std::string>& faults) {
    const auto& camera = *platform::world().find("camera")->get<platform::Camera>();
    const Vec2 centre(camera.worldToScreen(mark.position()));
    const Vec2 edge(camera.worldToScreen(mark.position() + Vec3(mark.get<platform::Decal>()->radius.x, 0, 0)));
    if (glm::distance(centre, fingertip) > glm::distance(centre, edge)) {
        faults.push_back(fmt::format("the fingertip at ({:.0f}, {:.0f}) is beside the mark at ({:.0f}, {:.0f})",
                                     fingertip.x, fingertip.y, centre.x, centre.y));
    }
    if (const NodeRef over = ui::pressTargetAt(fingertip)) {
        faults.push_back(fmt::format("a tap at the mark goes to {}", over->path()));
    }
}

/// Within the target's bounds, where a tap reaches it, and outside every other button's bounds.
void judgeFingertipOnButton(Node& target, Vec2 fingertip, const std::vector<NodeRef>& shown,
                            std::vector<std::string>& faults) {
    if (!ui::Rect::of(target).containsScreenPoint(fingertip)) {
        faults.push_back(fmt::format("the fingertip at ({:.0f}, {:.0f}) misses it", fingertip.x, fingertip.y));
    }
    const NodeRef reached = ui::pressTargetAt(fingertip);
    if (!reached || !reached->isWithin(target)) {
        faults.push_back(fmt::format("a tap at the fingertip goes to {}", reached ? reached->path() : "nothing"));
    }
    // A button drawn under the target's dialog or screen is covered by it. The answer's place is judged on its own.
    const int targetOrder = drawingOrder(target);
    for (const NodeRef& other : shown) {
        if (isRelated(*other, target) || !takesPresses(*other) || isBackdropOf(*other, target)) continue;
        if (drawingOrder(*other) >= targetOrder && ui::Rect::of(*other).containsScreenPoint(fingertip)) {
            faults.push_back(fmt::format("the fingertip also lies on {}", other->path()));
        }
    }
}

void judgeHand(Node& hand, Node& target, std::string_view named, const std::vector<NodeRef>& shown,
               std::string_view when, std::vector<std::string>& faults) {
    for (const NodeRef& node : shown) {
        const auto* text = node->tryGet<ui::Text>();
        if (!text || text->text().empty() || !node->isWithin(target) || !isNamed(node->name(), named)) continue;
        if (const float share = coveredShare(hand, inkOf(*node)); share > 0) {
            faults.push_back(fmt::format("the hand, {}, hides {:.0f}% of \"{}\" ({})", when, share * 100, text->text(),
                                         node->name()));
        }
    }
}

/// The answer to the guide's words lies apart from every other button.
void judgeAnswer(const std::vector<NodeRef>& shown, std::vector<std::string>& faults) {
    for (const NodeRef& answer : shown) {
        if (answer->name() != "btn_tutorial") continue;
        const ui::Box box = ui::screenBox(*answer);
        for (const NodeRef& other : shown) {
            if (isRelated(*other, *answer) || !takesPresses(*other)) continue;
            if (!box.intersection(ui::screenBox(*other)).isEmpty()) {
                faults.push_back(fmt::format("the answer lies over {}", other->path()));
            }
        }
    }
}

}  // namespace

NodeRef dropMark() {
    for (const Handle<cTutorialTrigger>& trigger : platform::world().scene().root().getAllBelow<cTutorialTrigger>()) {
        Node& mark = trigger->node();
        if (mark.isActiveInScene() && mark.tryGet<platform::Decal>()) return NodeRef(mark);
    }
    return {};
}

std::vector<std::string> guideLayoutFaults(NodeRef target, std::string_view named,
                                           const std::function<void()>& runFrame) {
    std::vector<std::string> faults;
    const NodeRef fingertip = shownFingertip(shownNodes());
    if (!fingertip) return {"the hand is not shown"};
    // Not every target has a rectangle, and asking for one would give it one.
    const bool isOnGround = target->tryGet<platform::Decal>() != nullptr;

    for (const auto& [moment, when] : {std::pair(kHandTouching, "touching"), std::pair(kHandLifted, "lifted")}) {
        fingertip->parent()->get<platform::Animator>()->play("clip", moment);
        runFrame();
        const std::vector<NodeRef> shown = shownNodes();
        const Vec2 tip(fingertip->position());
        if (isOnGround) {
            judgeFingertipOnMark(*target, tip, faults);
        } else {
            judgeFingertipOnButton(*target, tip, shown, faults);
            judgeHand(*fingertip->find("arm/hand"), *target, named, shown, when, faults);
        }
        judgeAnswer(shown, faults);
    }
    // The same fault may show at both moments.
    std::ranges::sort(faults);
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

}  // namespace duskwend

#include "journeys/tutorial/guide_layout.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <optional>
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

/// The hand's tapping movement: lifted at its start, touching from 0.3 to 0.55 of it. The ring spreads from the touch,
/// fully drawn from 0.32 to 0.65, and then fades as it goes on spreading; it is judged until it has faded to half.
constexpr float kHandLifted = 0;
constexpr float kHandTouching = 0.42f;
constexpr float kRingSpreading[] = {0.35f, 0.45f, 0.55f, 0.65f, 0.8f};

/// Where the hand's picture has ink, in its own units (180 by 220, y down): the finger, the palm with the other
/// fingers and the thumb, and the cuff, which is narrower than the palm.
constexpr ui::Box kFinger{{46, 4}, {94, 136}};
constexpr ui::Box kPalm{{10, 66}, {172, 195}};
constexpr ui::Box kCuff{{57, 177}, {161, 215}};
constexpr ui::Box kHandParts[] = {kFinger, kPalm, kCuff};
constexpr Vec2 kHandPicture{180, 220};
/// The point that touches, in the same units: the middle of the finger's rounded end, just inside its dark outline,
/// which reaches 4.5 further. The hand's pivot lies there too.
constexpr Vec2 kFingertip{70, 8};
/// How far the fingertip may lie outside the button's rectangle and still touch it, in pixels: about as far as that
/// outline reaches (1.7 on a screen 480 across, 2 on one 540 across). No more, since a button's rectangle already
/// takes in the shadow below it.
constexpr float kFingertipSlack = 2;

/// Where the ring's picture has ink, in its own units (256 across): a band around its middle, with the bones on its
/// inner side. Its faint filling leaves all below it readable.
constexpr float kRingPicture = 256;
constexpr float kRingInner = 84;
constexpr float kRingOuter = 124;

/// Less than this share of the hand or of its ring on the screen, and a player may not see where it points.
constexpr float kShareOnScreen = 0.8f;

/// A picture's point, as a share of its width from the left and of its height from the top, on the screen.
Vec2 screenPointOf(Node& picture, Vec2 share) {
    const ui::Box box = ui::Rect::of(picture).box();
    return Vec2(picture.toWorld(Vec3(box.min + box.size() * Vec2(share.x, 1 - share.y), 0)));
}

/// The same point seen from the screen; none when the picture is squeezed flat.
std::optional<Vec2> shareOf(Node& picture, Vec2 point) {
    const platform::Mat4& toScreen = picture.worldMatrix();
    const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
    if (glm::determinant(axes) == 0) return std::nullopt;
    const ui::Box box = ui::Rect::of(picture).box();
    const Vec2 share = (glm::inverse(axes) * (point - Vec2(toScreen[3])) - box.min) / box.size();
    return Vec2{share.x, 1 - share.y};
}

/// Where the ink of the hand or of its ring lies on the screen, and points spread over that ink.
struct Ink {
    std::function<bool(Vec2)> covers;
    std::vector<Vec2> points;
};

Ink inkOfHand(Node& hand) {
    Ink ink{[&hand](Vec2 point) {
                const std::optional<Vec2> share = shareOf(hand, point);
                if (!share) return false;
                const Vec2 inPicture = *share * kHandPicture;
                return std::ranges::any_of(kHandParts, [&](const ui::Box& part) { return part.contains(inPicture); });
            },
            {}};
    for (const ui::Box& part : kHandParts) {
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y)
                ink.points.push_back(screenPointOf(hand, part.at({(x + 0.5f) / 8, (y + 0.5f) / 8}) / kHandPicture));
        }
    }
    return ink;
}

Ink inkOfRing(Node& ring) {
    Ink ink{[&ring](Vec2 point) {
                const std::optional<Vec2> share = shareOf(ring, point);
                if (!share) return false;
                const float fromMiddle = glm::length((*share - 0.5f) * kRingPicture);
                return fromMiddle >= kRingInner && fromMiddle <= kRingOuter;
            },
            {}};
    constexpr int kAround = 48;
    for (int turn = 0; turn < kAround; ++turn) {
        const float angle = glm::two_pi<float>() * static_cast<float>(turn) / kAround;
        for (const float radius : {kRingInner, (kRingInner + kRingOuter) / 2, kRingOuter}) {
            const Vec2 inPicture = Vec2(kRingPicture / 2) + radius * Vec2(std::cos(angle), std::sin(angle));
            ink.points.push_back(screenPointOf(ring, inPicture / kRingPicture));
        }
    }
    return ink;
}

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
        if (ui::isVisible(node)) nodes.push_back(node);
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

float coveredShare(const Ink& over, const ui::Box& letters) {
    constexpr int kSamples = 16;
    int covered = 0;
    for (int x = 0; x < kSamples; ++x) {
        for (int y = 0; y < kSamples; ++y) {
            covered += over.covers(letters.at({(x + 0.5f) / kSamples, (y + 0.5f) / kSamples})) ? 1 : 0;
        }
    }
    return static_cast<float>(covered) / (kSamples * kSamples);
}

float shareOnScreen(const Ink& ink) {
    const ui::Box screen{{0, 0}, platform::world().screenSize()};
    const auto inside = std::ranges::count_if(ink.points, [&](Vec2 point) { return screen.contains(point); });
    return static_cast<float>(inside) / static_cast<float>(ink.points.size());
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

/// The buttons in sight that a tap could reach instead of the target. A button drawn under the target's dialog or
/// screen is covered by it, and one that the target lies on is its backdrop; on the ground every button is one. The
/// answer's place is judged on its own.
std::vector<NodeRef> neighboursOf(Node& target, bool isOnGround, const std::vector<NodeRef>& shown) {
    const int targetOrder = isOnGround ? std::numeric_limits<int>::min() : drawingOrder(target);
    std::vector<NodeRef> neighbours;
    for (const NodeRef& other : shown) {
        if (!takesPresses(*other)) continue;
        if (!isOnGround && (isRelated(*other, target) || isBackdropOf(*other, target))) continue;
        if (drawingOrder(*other) >= targetOrder) neighbours.push_back(other);
    }
    return neighbours;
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

/// How far a point lies outside a box, in pixels; 0 inside it.
float distanceOutside(const ui::Box& box, Vec2 point) {
    return glm::length(glm::max(glm::max(box.min - point, point - box.max), Vec2(0)));
}

/// Within the target's bounds all the way down, and outside every other button's bounds; where it touches, a tap
/// reaches the target.
void judgeFingertipOnButton(Node& target, Vec2 fingertip, std::string_view when, bool isTouching,
                            const std::vector<NodeRef>& neighbours, std::vector<std::string>& faults) {
    const ui::Box bounds = ui::screenBox(target);
    if (const float off = distanceOutside(bounds, fingertip); off > kFingertipSlack) {
        faults.push_back(fmt::format("the fingertip, {}, at ({:.0f}, {:.0f}) misses it by {:.0f} px", when, fingertip.x,
                                     fingertip.y, off));
    }
    if (const NodeRef reached = ui::pressTargetAt(fingertip); isTouching && (!reached || !reached->isWithin(target))) {
        faults.push_back(fmt::format("a tap at the fingertip goes to {}", reached ? reached->path() : "nothing"));
    }
    for (const NodeRef& other : neighbours) {
        if (ui::Rect::of(*other).containsScreenPoint(fingertip))
            faults.push_back(fmt::format("the fingertip, {}, also lies on {}", when, other->path()));
    }
}

/// The hand or its ring leaves readable every letter that the step is about: the named texts of its target, and those
/// beside it. Each text that it hides, with the share of its letters.
std::map<std::string, float> hiddenLetters(const Ink& ink, Node& target, const Aimed& aimed,
                                           const std::vector<NodeRef>& shown) {
    std::map<std::string, float> hidden;
    for (const NodeRef& node : shown) {
        const auto* text = node->tryGet<ui::Text>();
        if (!text || text->text().empty()) continue;
        const bool isAbout = node->isWithin(target) ? isNamed(node->name(), aimed.named)
                                                    : !aimed.beside.empty() && isNamed(node->name(), aimed.beside);
        if (!isAbout) continue;
        if (const float share = coveredShare(ink, inkOf(*node)); share > 0)
            hidden[fmt::format("\"{}\" ({})", text->text(), node->name())] = share;
    }
    return hidden;
}

void judgeLetters(std::string_view what, const std::map<std::string, float>& hidden, std::vector<std::string>& faults) {
    for (const auto& [text, share] : hidden)
        faults.push_back(fmt::format("{} hides {:.1f}% of {}", what, share * 100, text));
}

/// The ring spreads around the fingertip alone, over no other button.
void judgeRingOnNeighbours(const Ink& ring, const std::vector<NodeRef>& neighbours, std::vector<std::string>& faults) {
    for (const NodeRef& other : neighbours) {
        const ui::Rect& place = ui::Rect::of(*other);
        if (std::ranges::any_of(ring.points, [&](Vec2 point) { return place.containsScreenPoint(point); }))
            faults.push_back(fmt::format("the ring lies on {}", other->path()));
    }
}

/// The guide's speech bubble, where one is shown.
NodeRef shownBubble(const std::vector<NodeRef>& shown) {
    const auto words = std::ranges::find(shown, "txt_say", &Node::name);
    return words == shown.end() ? NodeRef() : (*words)->parent();
}

/// The hand lies apart from the guide's bubble: under it, the bubble hides its palm and cuff, and over it, the hand
/// hides his words. Each part of the hand's picture is sampled, edges included, finely enough that no corner of the
/// bubble slips between the points.
void judgeHandOffBubble(Node& hand, std::string_view when, const std::vector<NodeRef>& shown,
                        std::vector<std::string>& faults) {
    const NodeRef bubble = shownBubble(shown);
    if (!bubble) return;
    const ui::Box box = ui::screenBox(*bubble);
    constexpr int kSteps = 32;
    int covered = 0;
    int all = 0;
    for (const ui::Box& part : kHandParts) {
        for (int x = 0; x <= kSteps; ++x) {
            for (int y = 0; y <= kSteps; ++y) {
                const Vec2 share = Vec2(x, y) / static_cast<float>(kSteps);
                covered += box.contains(screenPointOf(hand, part.at(share) / kHandPicture)) ? 1 : 0;
                ++all;
            }
        }
    }
    if (covered == 0) return;
    // The nodes are listed back to front.
    const auto place = [&](const Node& node) { return std::ranges::find(shown, &node, &NodeRef::get) - shown.begin(); };
    const float share = 100.0f * static_cast<float>(covered) / static_cast<float>(all);
    faults.push_back(place(*bubble) > place(hand)
                         ? fmt::format("the guide's bubble covers {:.1f}% of the hand, {}", share, when)
                         : fmt::format("{:.1f}% of the hand, {}, lies over the guide's bubble", share, when));
}

void judgeOnScreen(const Ink& ink, std::string_view what, std::vector<std::string>& faults) {
    if (const float share = shareOnScreen(ink); share < kShareOnScreen)
        faults.push_back(fmt::format("only {:.0f}% of {} is on the screen", share * 100, what));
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

std::vector<std::string> guideLayoutFaults(NodeRef target, const Aimed& aimed, const std::function<void()>& runFrame) {
    std::vector<std::string> faults;
    const NodeRef fingertip = shownFingertip(shownNodes());
    if (!fingertip) return {"the hand is not shown"};
    // Not every target has a rectangle, and asking for one would give it one.
    const bool isOnGround = target->tryGet<platform::Decal>() != nullptr;
    Node& hand = *fingertip->find("arm/hand");
    Node& ring = *fingertip->find("ring");

    platform::Animator& taps = *fingertip->parent()->get<platform::Animator>();
    for (const auto& [moment, when] : {std::pair(kHandTouching, "touching"), std::pair(kHandLifted, "lifted")}) {
        taps.play("clip", moment);
        runFrame();
        const std::vector<NodeRef> shown = shownNodes();
        const Vec2 tip = screenPointOf(hand, kFingertip / kHandPicture);
        if (isOnGround) {
            judgeFingertipOnMark(*target, tip, faults);
        } else {
            judgeFingertipOnButton(*target, tip, when, moment == kHandTouching,
                                   neighboursOf(*target, isOnGround, shown), faults);
        }
        const Ink handInk = inkOfHand(hand);
        judgeHandOffBubble(hand, when, shown, faults);
        judgeLetters(fmt::format("the hand, {},", when), hiddenLetters(handInk, *target, aimed, shown), faults);
        judgeOnScreen(handInk, "the hand", faults);
        judgeAnswer(shown, faults);
    }
    // As the ring spreads it crosses one letter after another: each is told once, by the most it hides.
    std::map<std::string, float> hiddenByRing;
    for (const float moment : kRingSpreading) {
        taps.play("clip", moment);
        runFrame();
        const std::vector<NodeRef> shown = shownNodes();
        const Ink ringInk = inkOfRing(ring);
        for (const auto& [text, share] : hiddenLetters(ringInk, *target, aimed, shown))
            hiddenByRing[text] = std::max(hiddenByRing[text], share);
        judgeRingOnNeighbours(ringInk, neighboursOf(*target, isOnGround, shown), faults);
        judgeOnScreen(ringInk, "the ring", faults);
    }
    judgeLetters("the ring", hiddenByRing, faults);
    // The same fault may show at both moments.
    std::ranges::sort(faults);
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

}  // namespace duskwend

#include "platform/ui/inspection.h"

#include <fmt/format.h>

#include "platform/scene/world.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/interface.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace platform::ui {
namespace {

constexpr float kFaintestVisible = 0.05f;

/// The part of the screen on which the node shows.
Box visiblePart(const ShownNode& shown) {
    if (shown.appearance.tint.a < kFaintestVisible) return {};
    return screenBox(*shown.node).intersection(shown.appearance.clip);
}

Box visiblePart(NodeRef node) {
    const std::vector<ShownNode> shown = world().service<Interface>().shownNodes();
    const auto found = std::ranges::find(shown, node.get(), &ShownNode::node);
    return found == shown.end() ? Box() : visiblePart(*found);
}

std::vector<const Text*> shownTexts() {
    std::vector<const Text*> texts;
    for (const ShownNode& shown : world().service<Interface>().shownNodes()) {
        const Text* text = shown.node->tryGet<Text>();
        if (!text || !text->isLive() || text->text().empty() || text->color().a < kFaintestVisible) continue;
        // A text without room still spills onto the screen.
        if (!visiblePart(shown).isEmpty() || Box{Vec2(0), text->rect().size()}.isEmpty()) texts.push_back(text);
    }
    return texts;
}

std::string problemWith(const Text& text) {
    const TextLayout& layout = text.layout();
    if (layout.overflows) return fmt::format("overflows its {}x{}", text.rect().size().x, text.rect().size().y);
    if (layout.size < std::min(kReadableTextSize, text.format().size)) {
        return fmt::format("has shrunk to size {:.0f}", layout.size);
    }
    const auto isMissing = [](char32_t letter) { return letter >= U' ' && !FontMetrics::interfaceFont().has(letter); };
    return std::ranges::any_of(decodeUtf8(text.text()), isMissing) ? "has a letter that the font lacks" : "";
}

}  // namespace

Box screenBox(Node& node) {
    return Rect::of(node).screenBox();
}

bool isVisible(NodeRef node) {
    return !visiblePart(node).isEmpty();
}

std::optional<Vec2> tapPoint(NodeRef node) {
    const Box part = visiblePart(node);
    if (part.isEmpty()) return {};
    const bool takesPresses = node->tryGet<PressHandler>() != nullptr;
    const auto reaches = [&](Vec2 point) {
        const NodeRef target = pressTargetAt(point);
        if (takesPresses || !target) return target == node;
        return target->isWithin(*node) || node->isWithin(*target);
    };
    for (const float y : {0.5f, 0.25f, 0.75f, 0.08f, 0.92f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.08f, 0.92f}) {
            if (reaches(part.at({x, y}))) return part.at({x, y});
        }
    }
    return {};
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> words;
    for (const Text* text : shownTexts()) words.push_back(text->text());
    return words;
}

std::vector<std::string> textProblems() {
    std::vector<std::string> problems;
    for (const Text* text : shownTexts()) {
        const std::string problem = problemWith(*text);
        if (problem.empty()) continue;
        problems.push_back(fmt::format("{}: \"{}\" {}", text->node().path(), text->text(), problem));
    }
    return problems;
}

}  // namespace platform::ui

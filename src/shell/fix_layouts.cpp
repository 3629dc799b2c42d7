/*
 * Places child rectangles by code, once for a row of tabs and once for a vertical list. The base
 * class reruns the subclass's f_Public_Fix whenever the node's own rectangle changes size.
 */
#include "shell/fix_layouts.h"

#include "platform/ui/rect.h"

namespace duskwend {

using platform::ui::Rect;

void cFixLayout::awake() {
    Rect* rect = node().tryGet<Rect>();
    if (!rect) return;
    rect->sizeChanged.connect(*this, [this] {
        // The connection outlives a switch-off, so a disabled layout has to ignore the signal
        // itself.
        if (isEnabled()) f_Public_Fix();
    });
}

// Whole-number widths leave no gaps, as the battle tab takes the remainder. A parent 1080 wide
// gives narrow tabs of 190 and a battle tab of 320 that starts at 380 and ends at 700, where the
// troop tab begins.
void cFixHorizonalLayoutGroup::f_Public_Fix() {
    constexpr float k_NarrowShare = 0.1764706f;
    const float width = std::trunc(Rect::of(*node().parent()).size().x);
    const float narrow = std::trunc(width * k_NarrowShare);
    const struct {
        const char* name;
        float left;
        float width;
    } tabs[] = {
        {"dummy_shop", 0, narrow},
        {"dummy_house", narrow, narrow},
        {"dummy_battle", 2 * narrow, width - 4 * narrow},
        {"dummy_troop", width - 2 * narrow, narrow},
        {"dummy_clan", width - narrow, narrow},
    };
    for (const auto& tab : tabs) {
        const NodeRef child = node().find(tab.name);
        if (!child) continue;
        Rect& rect = Rect::of(*child);
        rect.setAnchoredPosition({tab.left, rect.anchoredPosition().y});
        rect.setSizeDelta({tab.width, rect.sizeDelta().y});
    }
}

void cFixVerticalScrollView::configure(Fields& fields) {
    fields.read("m_Top", m_Top);
    fields.read("m_Bottom", m_Bottom);
}

void cFixVerticalScrollView::f_Public_Fix() {
    Rect* list = node().tryGet<Rect>();
    if (!list) return;
    float depth = m_Top;
    for (const NodeRef& child : node().children()) {
        Rect* rect = child->tryGet<Rect>();
        // Hidden children take up no room, so the ones below them move up.
        if (!rect || !child->isActive()) continue;
        rect->setAnchoredPosition({rect->anchoredPosition().x, -depth});
        depth += rect->sizeDelta().y;
    }
    // With margins of 10 and 20 and two children 100 high, the children sit at -10 and -110 and
    // the height is 230.
    list->setSizeDelta({0, depth + m_Bottom});
}

}  // namespace duskwend

/*
 * Turns the shown nodes of a world's interface into a batch of quads, and draws that batch on
 * request. Gathering first settles which pictures can be kept, then walks the graphics twice: once
 * to have their sprites prepared together, once to add images and letters to the batch. Drawing
 * only replays the batch, so it shows the state of the last gather. Sprites and letters share one
 * atlas, which is replaced as a whole when the scale changes or it grows too large.
 */
#include "platform/device/interface_renderer.h"

#include <optional>

#include "platform/device/glyph_cache.h"
#include "platform/device/quad_batch.h"
#include "platform/device/sprite_cache.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"

namespace platform::device {
namespace {

// Checked at the start of a gather only, so the atlas can grow past it while a frame is put
// together.
constexpr std::size_t kAtlasBudget = std::size_t{192} << 20;
/// What the menu and its dialogs fill in a window of the usual size.
constexpr std::size_t kUsualPages = 2;
// One step of an eight-bit alpha channel; graphics and nodes fainter than this are skipped.
constexpr float kFaintest = 1.0f / 255;

/// From a node's space to the pixels at which it is drawn.
class Placement {
public:
    Placement(const Node& node, const ui::Appearance& appearance)
        : axes_(glm::mat2(node.worldMatrix()) * appearance.zoom), origin_(appearance.displaced(node.position())) {}

    Vec2 operator()(Vec2 point) const { return origin_ + axes_ * point; }
    /// Pixels to a unit.
    float scale() const { return std::max(glm::length(axes_[0]), glm::length(axes_[1])); }
    // Only the off-diagonal parts count, so a mirrored node is upright too.
    bool isUpright() const { return axes_[0].y == 0 && axes_[1].x == 0; }

private:
    glm::mat2 axes_;
    Vec2 origin_;
};

/// A node's own scale is usually a passing effect, not worth drawing its sprite anew for: only doublings count.
float settledZoom(float scale) {
    // The result is 0.5, 1, 2 or 4. A node at 0.65 to 1.3 times the screen's scale settles on 1,
    // and one at twice that scale on 2, since log2(2 / 1.3) is about 0.62 and rounds up to 1. A
    // scale of zero gives minus infinity, which the clamp turns into 0.5.
    return std::exp2(std::clamp(std::ceil(std::log2(scale / ui::Canvas::scaleFactor() / 1.3f)), -1.0f, 2.0f));
}

Paint paintOf(const ui::Graphic& graphic, Color color, const ui::Appearance& appearance) {
    Paint paint;
    paint.color = color * appearance.tint;
    paint.grey = graphic.material() == ui::Material::Grey;
    return paint;
}

/// Everything drawn so far for one scale of the screen.
struct Pictures {
    Pictures(float screenScale, Portraits& portraits) : scale(screenScale), sprites(atlas, portraits) {}

    float scale;
    // Must be declared before the caches: they are built with a reference to it, and members are
    // destroyed in reverse order.
    Atlas atlas;
    SpriteCache sprites;
    GlyphCache glyphs{atlas};
};

}  // namespace

class InterfaceRenderer::Painter {
public:
    void gather(World& world, Sprites sprites) {
        const float scale = ui::Canvas::scaleFactor();
        // With Sprites::Stretched the pictures of the old scale stay in use. As spriteScale()
        // starts from their scale and not the screen's, a resize then asks for no new sizes.
        const bool isOutdated = pictures_ && pictures_->scale != scale && sprites == Sprites::Sharp;
        if (!pictures_ || isOutdated || pictures_->atlas.bytes() > kAtlasBudget) pictures_.emplace(scale, portraits_);

        const std::vector<ui::ShownNode> shown = world.service<ui::Interface>().shownNodes();
        prepareSprites(world, shown);
        batch_.begin(world.screenSize());
        forEachShownGraphic(
            shown, [this](const ui::Graphic& graphic, const ui::Appearance& appearance) { add(graphic, appearance); });
    }

    void draw() { batch_.draw(); }

    bool showsAnything() const { return !batch_.isEmpty(); }

    void workAhead(World& world) {
        // Before the first gather there is no atlas to reserve pages in.
        if (!pictures_) return;
        pictures_->atlas.reserve(kUsualPages);
        portraits_.prepareNext(world.assets());
    }

private:
    template <class Visit>
    static void forEachShownGraphic(const std::vector<ui::ShownNode>& shown, Visit&& visit) {
        // Both passes of a gather go through here, so they agree on which graphics count.
        for (const auto& [node, appearance] : shown) {
            if (appearance.tint.a < kFaintest || appearance.clip.isEmpty()) continue;
            for (const auto& component : node->components()) {
                const auto* graphic = dynamic_cast<const ui::Graphic*>(component.get());
                if (graphic && graphic->isLive() && graphic->color().a >= kFaintest) visit(*graphic, appearance);
            }
        }
    }

    float spriteScale(const ui::Image& image, const Placement& place) const {
        return pictures_->scale * settledZoom(place.scale()) * image.magnification();
    }

    /// A tab or dialog that opens for the first time brings a dozen new sprites at once.
    void prepareSprites(World& world, const std::vector<ui::ShownNode>& shown) {
        std::vector<SpriteCache::Wanted> wanted;
        forEachShownGraphic(shown, [&](const ui::Graphic& graphic, const ui::Appearance& appearance) {
            const auto* image = dynamic_cast<const ui::Image*>(&graphic);
            if (!image || !image->sprite()) return;
            // The clip test and the scale match those in add() and addImage(), so what is prepared
            // is what is asked for afterwards.
            if (image->rect().screenBox().intersection(appearance.clip).isEmpty()) return;
            wanted.push_back({image->sprite().get(), spriteScale(*image, Placement(graphic.node(), appearance))});
        });
        pictures_->sprites.prepare(world.assets(), wanted);
    }

    void add(const ui::Graphic& graphic, const ui::Appearance& appearance) {
        const Placement place(graphic.node(), appearance);
        const ui::Box box = graphic.rect().screenBox();
        if (const auto* image = dynamic_cast<const ui::Image*>(&graphic)) {
            if (!box.intersection(appearance.clip).isEmpty()) addImage(*image, place, appearance);
        } else if (const auto* text = dynamic_cast<const ui::Text*>(&graphic)) {
            // Accents and outlines reach beyond the rectangle.
            const Vec2 reach(text->format().size * place.scale());
            if (ui::Box{box.min - reach, box.max + reach}.intersection(appearance.clip).isEmpty()) return;
            // addLetters() divides by the size in pixels, which a scale of zero would make zero.
            if (place.scale() > 0) addText(*text, place, appearance);
        }
    }

    void addImage(const ui::Image& image, const Placement& place, const ui::Appearance& appearance) {
        const std::vector<ui::Patch> patches = image.patches();
        if (patches.empty()) return;
        Paint paint = paintOf(image, image.color(), appearance);
        AtlasRegion region;
        // An image without a sprite keeps an empty texture, which the batch paints as a flat
        // colour.
        if (image.sprite()) {
            const SpritePicture& picture =
                pictures_->sprites.picture(world().assets(), *image.sprite(), spriteScale(image, place));
            // Passing on an empty texture would paint a solid rectangle in place of the sprite, so
            // the image is left out.
            if (!picture.region.texture) return;
            region = picture.region;
            paint.texture = region.texture;
            paint.opaque = picture.opaque;
        }
        for (const ui::Patch& patch : patches) {
            QuadBatch::Corners corners;
            QuadBatch::Corners points;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                // A corner shared by two patches rounds to the same pixel, which leaves no seam
                // between them. On a turned node rounding would bend the edges, so its corners
                // stay as they are.
                corners[i] = place.isUpright() ? glm::round(place(patch.corners[i])) : place(patch.corners[i]);
                points[i] = region.at(patch.shares[i]);
            }
            batch_.add(corners, points, paint, appearance.clip);
        }
    }

    /// Shadow, outline and letters are whole layers, so that no letter's outline lies over its neighbour.
    void addText(const ui::Text& text, const Placement& place, const ui::Appearance& appearance) {
        const ui::Text::Inking& inking = text.inking();
        // Shadow and outline have colours of their own, so the text's alpha is multiplied in to
        // fade them along with the letters.
        const Color fade(1, 1, 1, text.color().a);
        if (inking.shadow != 0) {
            // The shadow grows by the outline's width, so that it has the shape of the outlined
            // letter.
            addLetters(text, place, appearance, inking.shadowColor * fade, inking.outline, inking.shadow);
        }
        if (inking.outline > 0) addLetters(text, place, appearance, inking.outlineColor * fade, inking.outline, 0);
        addLetters(text, place, appearance, text.color(), inking.weight, 0);
    }

    void addLetters(const ui::Text& text, const Placement& place, const ui::Appearance& appearance, Color color,
                    float growth, float drop) {
        const ui::TextLayout& layout = text.layout();
        const float pixelSize = layout.size * place.scale();
        // The distances run out at the reach, and a pixel is needed beyond the edge to smooth it.
        growth = std::min(growth, std::max(GlyphCache::kReach - 0.6f / pixelSize, 0.0f));
        // The part of the margin that this growth leaves transparent, trimmed from each side of
        // the quad. Without growth at 20 pixels, that is 0.2 - 0.05 = 0.15 of the text size.
        const float unused = std::max(GlyphCache::kReach - growth - 1 / pixelSize, 0.0f);

        Paint paint = paintOf(text, color, appearance);
        // Growing the letter means cutting the slope lower: a growth of 0.1 moves the edge from
        // 0.5 to 0.25.
        paint.edge = 0.5f - growth / (2 * GlyphCache::kReach);
        // The alpha climbs from 0 to 1 over twice the reach, which is 8 pixels at a size of 20.
        // Multiplying it by 8 squeezes the climb into one pixel. The value must stay above zero,
        // because zero tells the batch not to cut at all.
        paint.steepness = std::max(2 * GlyphCache::kReach * pixelSize, 1.0f);
        const Vec2 origin = text.rect().box().min;
        for (const auto& [letter, pen] : layout.letters) {
            const Glyph& glyph = pictures_->glyphs.glyph(letter);
            if (!glyph.region.texture) continue;
            paint.texture = glyph.region.texture;

            // A baseline on a pixel's edge keeps the letters' flat strokes sharp.
            const float baseline = place(origin + pen).y;
            // All four corners move by the same amount, so the letter is shifted and not
            // stretched: a baseline at 10.3 moves down by 0.3.
            const Vec2 nudge(0, place.isUpright() ? std::round(baseline) - baseline : 0);
            const ui::Box whole{glyph.bottomLeft, glyph.topRight};
            const ui::Box used{whole.min + unused, whole.max - unused};
            QuadBatch::Corners corners{used.min, used.at({1, 0}), used.max, used.at({0, 1})};
            QuadBatch::Corners points;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                // The texture point needs the corner as a share of the text size, so it is taken
                // before the next line overwrites the corner with its place on the screen.
                points[i] = glyph.region.at((corners[i] - whole.min) / whole.size());
                corners[i] = place(origin + pen + (corners[i] - Vec2(0, drop)) * layout.size) + nudge;
            }
            batch_.add(corners, points, paint, appearance.clip);
        }
    }

    QuadBatch batch_;
    // Declared before the pictures, whose sprite cache is built with a reference to it. It also
    // lives on when the pictures are replaced.
    Portraits portraits_;
    std::optional<Pictures> pictures_;
};

InterfaceRenderer::InterfaceRenderer() : painter_(std::make_unique<Painter>()) {}

InterfaceRenderer::~InterfaceRenderer() = default;

void InterfaceRenderer::gather(World& world, Sprites sprites) {
    world.makeCurrent();
    painter_->gather(world, sprites);
}

void InterfaceRenderer::draw() {
    painter_->draw();
}

bool InterfaceRenderer::showsAnything() const {
    return painter_->showsAnything();
}

void InterfaceRenderer::workAhead(World& world) {
    painter_->workAhead(world);
}

}  // namespace platform::device

/*
 * Collects quads as vertices and splits them into runs that share shader, texture, blending and
 * clip, each run being one draw call. Adding a quad works out the state it needs and bends that
 * towards the previous run's state wherever this cannot be seen, which keeps runs long. Quads are
 * drawn in the order they were added, as later ones blend over earlier ones. begin() has to come
 * before the first add(), since it sets the screen size.
 */
#include "platform/device/quad_batch.h"

#include <cstddef>

namespace platform::device {
namespace {

/// From this many pixels on, a cheaper way of drawing a quad is worth a draw call of its own.
constexpr float kLargeArea = 160 * 160;
// The same weights stand in kAnyShading, which greys the texture while this greys the tint; change
// them together.
constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 effects;
uniform vec2 screenSize;
out vec2 point;
flat out vec4 tint;
flat out vec4 effect;
void main() {
    point = texturePoint;
    tint = color;
    effect = effects;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentHead = R"(
uniform sampler2D picture;
in vec2 point;
flat in vec4 tint;
flat in vec4 effect;
out vec4 pixel;
void main() {)";

// The four effects are the slope and offset of the cut, the switch from texture to cut, and the
// switch to grey. The cut fills all four channels alike, which makes it white with premultiplied
// alpha, ready for the tint.
constexpr std::string_view kAnyShading = R"(
    vec4 texel = texture(picture, point);
    texel = mix(texel, vec4(clamp(texel.a * effect.x + effect.y, 0.0, 1.0)), effect.z);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effect.w);
    pixel = texel * tint;
})";
// This and the next text close the brace of main() that kFragmentHead leaves open.
constexpr std::string_view kFlatShading = "pixel = tint; }";
constexpr std::string_view kTexturedShading = "pixel = texture(picture, point) * tint; }";

gl::Program programWith(std::string_view shading) {
    return {kVertexShader, std::string(kFragmentHead).append(shading)};
}

ui::Box boundsOf(const QuadBatch::Corners& corners) {
    ui::Box bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

bool isUpright(const QuadBatch::Corners& corners, const ui::Box& bounds) {
    // The comparison is exact and includes the order of the corners, so a mirrored quad does not
    // count as upright.
    return corners == QuadBatch::Corners{bounds.min, bounds.at({1, 0}), bounds.max, bounds.at({0, 1})};
}

Vec4 premultipliedColor(const Paint& paint) {
    const Color color = glm::clamp(paint.color, 0.0f, 1.0f);
    const Vec3 shade = paint.grey ? Vec3(glm::dot(Vec3(color), kLuminance)) : Vec3(color);
    // Colours are premultiplied to suit the blend function GL_ONE, GL_ONE_MINUS_SRC_ALPHA set in
    // draw().
    return {shade * color.a, color.a};
}

Vec4 effectsOf(const Paint& paint) {
    // A flat colour is a cut that covers everything, whatever texture happens to be bound.
    if (!paint.texture) return {0, 1, 1, 0};
    // The offset puts one half exactly on the edge: steepness 8 and edge 0.25 give -1.5, so a
    // texture alpha of 0.25 becomes 8 * 0.25 - 1.5 = 0.5.
    return {paint.steepness, 0.5f - paint.edge * paint.steepness, paint.steepness > 0, paint.grey};
}

}  // namespace

QuadBatch::QuadBatch()
    : programs_{programWith(kAnyShading), programWith(kFlatShading), programWith(kTexturedShading)},
      buffer_(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                               {2, GL_FLOAT, offsetof(Vertex, texturePoint)},
                               {4, GL_FLOAT, offsetof(Vertex, color)},
                               {4, GL_FLOAT, offsetof(Vertex, effects)}}) {}

void QuadBatch::begin(Vec2 screenSize) {
    screen_ = {Vec2(0), screenSize};
    vertices_.clear();
    runs_.clear();
}

void QuadBatch::add(const Corners& corners, const Corners& texturePoints, const Paint& paint, const ui::Box& clip) {
    const ui::Box bounds = boundsOf(corners);
    const ui::Box seen = bounds.intersection(clip);
    if (seen.isEmpty()) return;

    const State state = stateFor(bounds, paint, clip);
    // An opaque quad over the whole screen hides everything added before it, so the batch starts
    // afresh from here.
    if (!state.blends && seen == screen_ && isUpright(corners, bounds)) begin(screen_.size());
    if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, vertices_.size()});

    const Vec4 color = premultipliedColor(paint);
    const Vec4 effects = effectsOf(paint);
    for (const int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corners[i], texturePoints[i], color, effects});
    runs_.back().count = vertices_.size() - runs_.back().first;
}

QuadBatch::State QuadBatch::stateFor(const ui::Box& bounds, const Paint& paint, const ui::Box& clip) const {
    // The general shader with blending can draw any quad, so small quads with the same texture and
    // clip share a run.
    State state{Shading::Any, paint.texture, true, clip};
    const ui::Box seen = bounds.intersection(clip);
    // Only the visible area counts: 200 by 100 pixels stay in the general run, while 200 by 150
    // exceed the 25600 and may get a cheaper state.
    if (seen.size().x * seen.size().y >= kLargeArea) {
        if (paint.steepness == 0 && !paint.grey) state.shading = paint.texture ? Shading::Textured : Shading::Flat;
        state.blends = paint.color.a < 1 || (paint.texture && !paint.opaque);
    }
    if (runs_.empty()) return state;

    // What makes no difference to this quad is left as it was for the one before.
    const State& last = runs_.back().state;
    if (!state.texture) state.texture = last.texture;
    // A quad that lies wholly inside both clips looks the same under either.
    if (seen == bounds && bounds.intersection(last.clip) == bounds) state.clip = last.clip;
    return state;
}

void QuadBatch::apply(const State& state) const {
    programs_[static_cast<std::size_t>(state.shading)].use();
    if (state.texture) state.texture->bind();
    state.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    const glm::ivec2 corner(glm::round(state.clip.min));
    // Subtracting rounded corners, rather than rounding the size, lets adjoining clips meet
    // without a gap or overlap.
    const glm::ivec2 size = glm::ivec2(glm::round(state.clip.max)) - corner;
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    // The scissor box counts from the framebuffer's corner and the clip from the viewport's, hence
    // the offset.
    glScissor(viewport.x + corner.x, viewport.y + corner.y, size.x, size.y);
}

void QuadBatch::draw() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const gl::Program& program : programs_) {
        // A uniform is set on the program in use, and a run may pick any of the three, so each
        // gets the screen size first.
        program.use();
        program.set("screenSize", screen_.size());
    }
    buffer_.setVertices(vertices_);
    for (const Run& run : runs_) {
        apply(run.state);
        buffer_.draw(run.first, run.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace platform::device

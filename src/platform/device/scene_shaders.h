/*
 * Holds the GLSL for the scene's models and for its flat quads. The model's vertex stage does most
 * of the work: it places the corner, mixes its colours and measures the sunlight, and the fragment
 * stage turns that into light, adds ripples to water and multiplies by alpha. The text relies on
 * MODEL_ROWS being defined ahead of it.
 */
#pragma once

// The shaders of the 3D scene. They are kept short and free of textures because the game must also run at full speed
// on a software rasteriser. JOINTED, OUTLINE and WATER select the variants of the model shader.

#include <string_view>

namespace platform::device::shaders {

/// `model` holds the side colour with the outline's width, the tint, the flash or the outline's colour, and then three
/// rows for each joint.
inline constexpr int kModelRowsBeforeJoints = 3;

// The literal 3 in `row` has to equal kModelRowsBeforeJoints. The joint's number comes as a signed
// byte scaled to 1, so joint 5 arrives as 5/127 and is rounded back to 5. An outline is pushed out
// in pixels' proportions: the direction is scaled by `halfSize`, cut to unit length, and divided
// by `halfSize` again. A swell that points mostly at the viewer moves less, and one shrunk to a
// length of 0.25 gets half the width.
inline constexpr std::string_view kModelVertex = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec4 normal;  // and the joint: four bytes are fetched much faster than three
layout(location = 2) in vec4 swell;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec4 traits;  // side, glow, sway, water

uniform mat4 worldToClip;
uniform vec3 toSun;
uniform vec2 halfSize;
uniform float time;
uniform vec4 model[MODEL_ROWS];

out vec4 paint;
#ifndef OUTLINE
out vec2 lighting;  // how squarely the sun falls, glow
#endif
#ifdef WATER
out vec3 water;  // x, z, strength
#endif

void main() {
#ifdef JOINTED
    int row = 3 + int(normal.w * 127.0 + 0.5) * 3;
#else
    const int row = 3;
#endif
    mat3x4 toWorld = mat3x4(model[row], model[row + 1], model[row + 2]);
    vec3 world = vec4(place, 1.0) * toWorld;
    world.x += traits.z * 0.3 * sin(time * 1.7 + world.x * 0.6 + world.z * 0.45);
    gl_Position = worldToClip * vec4(world, 1.0);
    paint = vec4(colour.rgb + model[0].rgb * traits.x, colour.a) * model[1];
#ifdef OUTLINE
    vec3 outward = vec4(swell.xyz, 0.0) * toWorld;
    vec2 sideways = (worldToClip * vec4(outward, 0.0)).xy * halfSize;
    // A joint that shrinks away takes its outline with it.
    float size = min(length(outward) * 2.0, 1.0);
    gl_Position.xy += sideways / max(length(sideways), 0.6 * length(outward) + 1e-5) * model[0].a * size / halfSize;
    paint.rgb = mix(vec3(0.14, 0.07, 0.06) + paint.rgb * 0.14, model[2].rgb, model[2].a);
#else
    vec3 facing = vec4(normal.xyz, 0.0) * toWorld;
    float sunlight = dot(facing, toSun) / max(length(facing), 1e-6);
    // Level ground shows its colour as written; what faces the sun more squarely is a little brighter.
    paint.rgb *= 1.0 + 0.2 * (max(sunlight, 0.0) - toSun.y) * (1.0 - traits.y);
    paint.rgb = mix(paint.rgb, model[2].rgb, model[2].a);
    lighting = vec2(sunlight, max(traits.y, model[2].a));
#endif
#ifdef WATER
    water = vec3(world.xz, traits.w);
#endif
}
)";

// Light goes from `ambient` to `sun` as the sunlight rises from 0.02 to 0.3, and a glow of 1
// ignores both. `wave` repeats at every whole phase, from 1 down to 0 at one half and back.
inline constexpr std::string_view kModelFragment = R"(
uniform vec3 sun;
uniform vec3 ambient;

in vec4 paint;
#ifndef OUTLINE
in vec2 lighting;
#endif
#ifdef WATER
uniform float time;
in vec3 water;

vec2 wave(vec2 phase) {
    vec2 saw = abs(fract(phase) * 2.0 - 1.0);
    return saw * saw * (3.0 - 2.0 * saw);
}
#endif

out vec4 pixel;

void main() {
    vec3 shown = paint.rgb;
#ifndef OUTLINE
    shown *= mix(mix(ambient, sun, smoothstep(0.02, 0.3, lighting.x)), vec3(1.0), lighting.y);
#endif
#ifdef WATER
    vec2 bend = wave(water.yx * vec2(0.23, 0.19) + time * 0.08);
    vec2 ripple = wave(water.xy * vec2(0.3, 0.75) + bend * 0.8 + time * vec2(0.05, -0.12));
    shown += water.z * (0.03 * ripple.y + 0.2 * smoothstep(0.86, 0.95, ripple.x * ripple.y));
#endif
    pixel = vec4(shown * paint.a, paint.a);
}
)";

inline constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec4 colour;
uniform mat4 worldToClip;
out vec4 paint;

void main() {
    gl_Position = worldToClip * vec4(place, 1.0);
    paint = colour;
}
)";

// The colour goes out as it came, so a batch must hold colours already multiplied by alpha. One
// with alpha 0 adds light without hiding anything.
inline constexpr std::string_view kFlatFragment = R"(
in vec4 paint;
out vec4 pixel;

void main() { pixel = paint; }
)";

}  // namespace platform::device::shaders

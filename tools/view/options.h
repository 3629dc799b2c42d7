/*
 * Holds what the command line asks for, as plain values that the viewer reads after Options::parse
 * has filled them in. Things are still text here and are taken apart later. The camera's values
 * are optional, because leaving them all out keeps a scene's own camera.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace view {

// Goes into the errors for a bad option or an empty command line. The defaults in brackets are
// written by hand, so they must change together with the fields below and the viewer's constants.
inline constexpr std::string_view kUsage = R"(duskwend-view [options] THING...    saves a picture of content

THING is one of these; several stand side by side
  NAME[/CHILD]           a template, or one child of it alone, such as a troop's "model"
  scene:NAME             a scene
  model:NAME             a model
  particles:NAME         a particle effect
  portrait:NAME          a sprite rendered from models; these make a sheet of their own
and may end in @STATE or @STATE:FRACTION to hold its animator there, or in @SECONDS to show it at that age.

  --out FILE          the PNG to write (view.png)
  --size WxH          its size (540x960)
  --seconds S         how long the world runs first (0.1)
  --show PATH         switches a node on, --hide PATH off; both may be repeated
  --material NAME     for every model, decal and particle system
  --turn DEGREES      turns each thing about the vertical
  --columns N         things in a row, --gap UNITS between them (4)
  --look X,Y,Z        these replace the scene's camera with one that looks at a point,
  --pitch DEGREES     from so far above (50),
  --heading DEGREES   in this direction (0),
  --width UNITS       and sees this much from side to side (23.6, or all the things)
)";

struct Options {
    /// Throws an Error for anything it does not understand.
    static Options parse(std::span<char*> arguments);

    // Tests whether a value was given, not what it is, so a pitch of 0 also asks for a camera.
    bool asksForCamera() const { return look || pitch || heading || width; }

    // Holds at least one after parse, which lets the viewer look at the first without a check.
    std::vector<std::string> things;
    std::string out = "view.png";
    glm::ivec2 size{540, 960};
    float seconds = 0.1f;
    std::vector<std::pair<std::string, bool>> switches;
    std::string material;
    float turn = 0;
    // Zero or less lets parse choose.
    int columns = 0;
    float gap = 4;
    std::optional<platform::Vec3> look;
    std::optional<float> pitch;
    std::optional<float> heading;
    std::optional<float> width;
};

}  // namespace view

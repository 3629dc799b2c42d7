#pragma once

#include <string>
#include <string_view>

#include "shell/prelude.h"

/// One-line ways to fill a screen or a dialog. Each takes the root and a slash path below it ("" is the root itself),
/// and throws an Error naming the path when the layout has no such element.
namespace duskwend {

/// Plain text, on an element with a Text.
void f_SetText(NodeRef root, std::string_view path, std::string_view text);
void f_SetText(NodeRef root, std::string_view path, int number);

/// Switches a label (an element with a cTextController) to another text id.
void f_SetTextID(NodeRef root, std::string_view path, std::string textID);
/// Fills "#i#" in a label's own text.
void f_SetValue(NodeRef root, std::string_view path, std::string value);
void f_SetValue(NodeRef root, std::string_view path, int number);

/// A sprite of the resource catalogue, on an element with an Image.
void f_SetSprite(NodeRef root, std::string_view path, std::string_view spriteName);
void f_SetSlider(NodeRef root, std::string_view path, float value);
void f_SetActive(NodeRef root, std::string_view path, bool isActive);

/// An opaque colour from parts of 0 to 255.
Color f_Rgb(float red, float green, float blue);

/// How full a bar is, from 0 to 1. With nothing needed it is full.
float f_FillRatio(float held, float needed);

}  // namespace duskwend

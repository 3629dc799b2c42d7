/*
 * Finds an element by its path below a root and changes one thing on it: text, sprite, slider or
 * visibility. Plain text goes to the Text itself, while ids and values go through the element's
 * cTextController, which looks the words up. The number forms convert and call the string forms.
 */
#include "shell/ui_helpers.h"

#include <algorithm>

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/resource_controller.h"
#include "shell/text_controller.h"

namespace duskwend {

namespace ui = platform::ui;

void f_SetText(NodeRef root, std::string_view path, std::string_view text) {
    const NodeRef element = root->find(path);
    // A label must learn of the change, or it would take its last text to be showing still.
    if (cTextController* label = element->tryGet<cTextController>()) label->f_SetText(text);
    // Set directly as well, since the element may have no cTextController, and one that has skips
    // a text equal to its last.
    element->get<ui::Text>()->setText(std::string(text));
}

void f_SetText(NodeRef root, std::string_view path, int number) {
    f_SetText(root, path, std::to_string(number));
}

void f_SetTextID(NodeRef root, std::string_view path, std::string textID) {
    // Unlike f_SetText, this needs a cTextController on the element, for a bare Text knows no ids.
    root->find(path)->get<cTextController>()->f_SetTextWithID(std::move(textID));
}

void f_SetValue(NodeRef root, std::string_view path, std::string value) {
    root->find(path)->get<cTextController>()->f_SetValue(std::move(value));
}

void f_SetValue(NodeRef root, std::string_view path, int number) {
    f_SetValue(root, path, std::to_string(number));
}

void f_SetSprite(NodeRef root, std::string_view path, std::string_view spriteName) {
    root->find(path)->get<ui::Image>()->setSprite(cResourceController::Instance()->f_LoadSprite(spriteName));
}

void f_SetSlider(NodeRef root, std::string_view path, float value) {
    root->find(path)->get<ui::Slider>()->setValue(value);
}

void f_SetActive(NodeRef root, std::string_view path, bool isActive) {
    root->find(path)->setActive(isActive);
}

Color f_Rgb(float red, float green, float blue) {
    // Scales each part to the range 0 to 1, so 255, 51, 0 becomes 1, 0.2, 0.
    return {red / 255, green / 255, blue / 255, 1};
}

float f_FillRatio(float held, float needed) {
    // 30 held of 120 gives 0.25, and 150 of 100 is cut to 1. Testing needed first also avoids a
    // division by zero.
    return needed > 0 ? std::clamp(held / needed, 0.0f, 1.0f) : 1.0f;
}

}  // namespace duskwend

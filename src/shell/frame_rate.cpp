/*
 * Keeps a running average of the unscaled frame time and writes it to a label made from the
 * "frame_rate" template. The label's size is set again in each update, so it follows a change of
 * screen size.
 */
#include "shell/frame_rate.h"

#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace duskwend {

void cFrameRate::awake() {
    m_Label = world().instantiate("frame_rate", node())->find("txt_frame_rate")->get<platform::ui::Text>();
}

void cFrameRate::update() {
    constexpr float k_Smoothing = 0.1f;
    // Each frame closes a tenth of the gap, so one slow frame barely shows. The average starts at
    // 0 and needs some frames to climb to the real value.
    deltaTime += (world().clock().unscaledDelta() - deltaTime) * k_Smoothing;
    if (deltaTime <= 0) return;

    // A fiftieth of the screen's height, in whole pixels.
    const float height = std::floor(world().screenSize().y / 50) / platform::ui::Canvas::scaleFactor();
    platform::ui::TextFormat format = m_Label->format();
    format.size = height;
    m_Label->setFormat(format);
    m_Label->rect().setSizeDelta({0, height});
    m_Label->setText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace duskwend

/*
 * Adds the interface's component types to the given registry in a single call. A new kind of
 * element has to be listed here too, with its header included above.
 */
#include "platform/ui/components.h"

#include "platform/scene/component_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/layouts.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace platform::ui {

void registerComponents(ComponentTypes& types) {
    types.add<Rect, Canvas, Group, Mask, Image, Text, Button, Slider, ScrollView, TextInput, GridLayout, RowLayout,
              ColumnLayout>();
}

}  // namespace platform::ui

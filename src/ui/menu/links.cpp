#include "ui/menu/links.h"

#include "platform/core/settings.h"
#include "platform/services/device.h"
#include "shell/prelude.h"

namespace duskwend {

void f_OpenLink(std::string_view settingKey) {
    const std::string address = world().service<platform::Settings>().text(settingKey);
    if (address.empty()) {
        log::info("There is nothing to open: the setting {} is empty", settingKey);
    } else {
        world().service<platform::Device>().openUrl(address);
    }
}

}  // namespace duskwend

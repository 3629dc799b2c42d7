/*
 * Builds an address from a prefix, a setting's text and a suffix, and hands it to the device to
 * open. Both public functions share one helper, so an empty setting is handled in one place.
 */
#include "ui/menu/links.h"

#include "platform/core/form.h"
#include "platform/core/settings.h"
#include "platform/services/device.h"
#include "shell/prelude.h"

namespace duskwend {
namespace {

void f_Open(std::string_view prefix, std::string_view settingKey, std::string_view suffix) {
    const std::string address = world().service<platform::Settings>().text(settingKey);
    if (address.empty()) {
        log::info("There is nothing to open: the setting {} is empty", settingKey);
    } else {
        world().service<platform::Device>().openUrl(fmt::format("{}{}{}", prefix, address, suffix));
    }
}

}  // namespace

void f_OpenLink(std::string_view settingKey, std::string_view path) {
    f_Open("", settingKey, path);
}

void f_OpenSupportMail(std::string_view subject, std::string_view body) {
    // The body is encoded so that an "&" in it cannot start another mail field.
    f_Open("mailto:", "support_mail", fmt::format("?subject={}&body={}", subject, platform::percentEncode(body)));
}

}  // namespace duskwend

#pragma once

#include <string_view>

namespace duskwend {

/// Opens the web page whose address is that setting, such as "store_url", or the page at `path` below it. While the
/// setting is empty, only logs that.
void f_OpenLink(std::string_view settingKey, std::string_view path = {});

/// Opens a draft to the address in the setting "support_mail", likewise.
void f_OpenSupportMail(std::string_view subject, std::string_view body);

}  // namespace duskwend

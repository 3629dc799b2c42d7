#pragma once

#include <string_view>

namespace duskwend {

/// Opens the web page whose address is that setting, such as "store_url". While it is empty, only logs that.
void f_OpenLink(std::string_view settingKey);

}  // namespace duskwend

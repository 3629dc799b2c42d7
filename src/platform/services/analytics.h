#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Usage events. A desktop only logs them; nothing reaches a third party.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kSelectContent = "select_content";
    static constexpr const char* kItemBrand = "item_brand";
    static constexpr const char* kItemId = "item_id";

    virtual ~Analytics() = default;

    virtual void logEvent(std::string_view name, const Parameters& parameters);
};

}  // namespace platform

#include "platform/services/device.h"

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/crypto/secrets.h"

namespace platform {

std::string Device::uniqueId() {
    constexpr std::size_t kIdBytes = 16;
    if (uniqueId_.empty()) uniqueId_ = secureRandomHex(kIdBytes);
    return uniqueId_;
}

void Device::openUrl(const std::string& url) {
    // The query of a mail draft names the player's account.
    log::info("Opening {}", url.substr(0, url.find('?')));
}

int Device::processId() const {
    return ::getpid();
}

}  // namespace platform

#pragma once

#include <filesystem>

#include "platform/services/device.h"

namespace platform {

/// A desktop standing in for a phone. Its id lives in the profile folder, so two profiles are two devices.
class DesktopDevice : public Device {
public:
    /// Makes the id on a profile's first use. Throws an Error when it can be neither read nor stored.
    DesktopDevice(const std::filesystem::path& profileFolder, std::vector<std::string> commandLine);

    /// duskwend/profile under the XDG data folder.
    static std::filesystem::path defaultProfileFolder();

    std::string uniqueId() override { return storedId_; }
    std::string model() const override;
    std::string language() const override;
    void openUrl(const std::string& url) override;

private:
    std::string storedId_;
};

}  // namespace platform

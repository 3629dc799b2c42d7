#pragma once

#include <string>
#include <vector>

namespace platform {

/// The machine and the process that the game runs in. This base touches nothing outside the process, which suits tests
/// and the room; the client provides a DesktopDevice.
class Device {
public:
    Device() = default;
    explicit Device(std::vector<std::string> commandLine) : commandLine_(std::move(commandLine)) {}
    virtual ~Device() = default;

    /// Enough to log in with, so it is never logged. Here it is random and lasts as long as this object.
    virtual std::string uniqueId();
    virtual std::string model() const { return "Desktop"; }
    /// The two-letter code of the system's language, such as "en" or "vi".
    virtual std::string language() const { return "en"; }
    /// Opens a web page or a mail draft.
    virtual void openUrl(const std::string& url);
    virtual int processId() const;

    /// The program's name is at position 0.
    const std::vector<std::string>& commandLine() const { return commandLine_; }

    void keepAwake(bool awake) { keepsAwake_ = awake; }
    bool keepsAwake() const { return keepsAwake_; }

private:
    std::vector<std::string> commandLine_;
    std::string uniqueId_;
    bool keepsAwake_ = false;
};

}  // namespace platform

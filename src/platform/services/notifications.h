#pragma once

#include <string>

namespace platform {

struct Notification {
    float delaySeconds = 0;
    std::string title;
    std::string message;
    bool largeIcon = true;
    bool silent = false;
};

/// Reminders that the device shows while the game is away. A desktop only logs them.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void schedule(const Notification& notification);
    virtual void cancelAll();
};

}  // namespace platform

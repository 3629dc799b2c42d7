/*
 * Only logs a notification's delay and message; nothing is queued, so cancelAll() has nothing to
 * undo.
 */
#include "platform/services/notifications.h"

#include "platform/core/log.h"

namespace platform {

void Notifications::schedule(const Notification& notification) {
    log::info("Notification in {:.0f} s: {}", notification.delaySeconds, notification.message);
}

void Notifications::cancelAll() {}

}  // namespace platform

/*
 * Writes debug lines while isDebug is on; cGlobalSettings must exist before anything first uses
 * the log.
 */
#include "shell/log.h"

#include "shell/global_settings.h"

namespace duskwend {

cLog::cLog() : isDebug(cGlobalSettings::Instance()->m_DebugLog) {}

void cLog::f_Debug(std::string_view text) const {
    if (isDebug) log::info("{}", text);
}

void f_Trace(std::string_view function) {
    if (cLog::Instance()->isDebug) log::info("{}: Time = {}", function, world().clock().now());
}

}  // namespace duskwend

/*
 * Gives the game a device identity, model and language from the desktop, and hands links to the
 * system's opener. The constructor settles the id once, from the profile's file or freshly made,
 * and uniqueId() then returns that copy.
 */
#include "platform/services/desktop_device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/read_file.h"
#include "platform/core/user_folders.h"
#include "platform/storage/atomic_file.h"

namespace platform {
namespace {

/// The environment without the game's settings, some of which are secrets.
std::vector<char*> environmentForOthers() {
    std::vector<char*> variables;
    // The entries point into the process's own environment and are not copied; the null added at
    // the end is what tells the spawned program where the list stops.
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view(*entry).starts_with("DUSKWEND_")) variables.push_back(*entry);
    }
    variables.push_back(nullptr);
    return variables;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& profileFolder, std::vector<std::string> commandLine)
    : Device(std::move(commandLine)) {
    const std::filesystem::path file = profileFolder / "device_id";
    std::error_code error;
    if (std::filesystem::exists(file, error)) storedId_ = readFile(file);
    // An empty file counts as no id and is overwritten.
    if (!error && storedId_.empty()) {
        // Named with its class because the override would return storedId_, which is still empty
        // here.
        storedId_ = Device::uniqueId();
        error = writeFileAtomically(file, storedId_);
    }
    if (error) throw Error("the profile folder {} cannot be used: {}", profileFolder.string(), error.message());
}

std::filesystem::path DesktopDevice::defaultProfileFolder() {
    return userDataFolder() / "profile";
}

std::string DesktopDevice::model() const {
    utsname system{};
    return ::uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : Device::model();
}

std::string DesktopDevice::language() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Cuts "pt_BR.UTF-8" to "pt" and "vi:en" to "vi". The first variable that is not empty
        // decides: "C" gives the default, and later variables are not asked.
        const std::string_view code = locale.substr(0, locale.find_first_of("_.:@"));
        return code.size() == 2 ? std::string(code) : Device::language();
    }
    return Device::language();
}

void DesktopDevice::openUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        log::warning("Only web and mail addresses are opened");
        return;
    }
    Device::openUrl(url);

    // The argument list needs writable characters, hence the copies. No shell takes part, so
    // characters such as "&" in the address reach the opener unchanged.
    std::string opener = "xdg-open";
    std::string address = url;
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environmentForOthers().data()) != 0) {
        log::warning("Could not run {}", opener);
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

}  // namespace platform

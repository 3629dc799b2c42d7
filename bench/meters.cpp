#include "meters.h"

#include <ctime>
#include <fstream>

#include "platform/device/device.h"
#include "support/journey.h"

namespace duskwend::bench {

double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw platform::Error("process {} has ended", process);
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double mebibytes(pid_t process, std::string_view table, std::string_view line) {
    std::ifstream words(fmt::format("/proc/{}/{}", process, table));
    for (std::string word; words >> word;) {
        if (double kibibytes = 0; word == line && words >> kibibytes) return kibibytes / 1024;
    }
    throw platform::Error("process {} has no {} in its {}", process, line, table);
}

void show(platform::World& world) {
    offscreenDevice().draw(world);
    offscreenDevice().finish();
}

void watchTitleScreen(Journey& player) {
    player.waitUntil(
        "the menu",
        [&] {
            show(player.world());
            return static_cast<bool>(player.visible("gui_mainmenu_house"));
        },
        30);
}

}  // namespace duskwend::bench

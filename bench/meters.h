#pragma once

#include <sys/types.h>

#include <chrono>
#include <string_view>

namespace platform {
class World;
}

namespace duskwend {
class Journey;
}

/// What the measurements measure with.
namespace duskwend::bench {

/// Real time that the work takes.
template <class Work>
double milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Over all of the process's threads, since it started.
double processorSeconds(pid_t process);

/// A line of one of the kernel's tables about a process, such as "Rss:" of "smaps_rollup".
double mebibytes(pid_t process, std::string_view table, std::string_view line);

/// Draws the world into the offscreen window, and waits for the rasteriser as a real window would.
void show(platform::World& world);

/// Draws every frame from a client's start to its menu. The window uses that time to prepare for later screens.
void watchTitleScreen(Journey& player);

}  // namespace duskwend::bench

/*
 * Sends each log line either to the console or to the newest live Capture. One process-wide Output
 * holds the console and the stack of captures, and its mutex guards both of these as well as the
 * lines inside every Capture.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace platform::log {
namespace {

struct Output {
    Output() { console.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

    std::mutex mutex;
    // This sink does no locking of its own, so it must be used with `mutex` held.
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    // Not owned: a Capture adds itself when constructed and removes itself when destroyed. The
    // newest is last.
    std::vector<Capture*> captures;
};

Output& output() {
    static Output instance;
    return instance;
}

}  // namespace

void write(Level level, std::string_view text) {
    const std::lock_guard lock(output().mutex);
    if (!output().captures.empty()) {
        output().captures.back()->lines_.push_back({level, std::string(text)});
        return;
    }
    // Indexed by the value of Level, so the order here must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    output().console.log(kLevels[static_cast<int>(level)], text);
}

Capture::Capture() {
    const std::lock_guard lock(output().mutex);
    output().captures.push_back(this);
}

Capture::~Capture() {
    const std::lock_guard lock(output().mutex);
    // Erased by address and not popped, so captures may end in any order.
    std::erase(output().captures, this);
}

bool Capture::contains(std::string_view text) const {
    const std::lock_guard lock(output().mutex);
    return std::ranges::any_of(lines_, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<std::string> Capture::take(Level level) {
    const std::lock_guard lock(output().mutex);
    std::vector<std::string> taken;
    for (const Line& line : lines_) {
        if (line.level == level) taken.push_back(line.text);
    }
    // Lines of the other levels stay behind in their order, for a later call.
    std::erase_if(lines_, [&](const Line& line) { return line.level == level; });
    return taken;
}

std::string Capture::text() const {
    const std::lock_guard lock(output().mutex);
    std::string all;
    for (const Line& line : lines_) all += line.text + '\n';
    return all;
}

}  // namespace platform::log

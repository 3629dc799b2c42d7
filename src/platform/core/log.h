#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The process's log: time-stamped lines on standard error. Any thread may write.
namespace platform::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view text);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While one exists the log is collected in it instead of printed. With several, the newest collects.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// Whether any line so far holds this text.
    bool contains(std::string_view text) const;
    /// Removes and returns the lines of one level.
    std::vector<std::string> take(Level level);
    /// Every line so far, one to a row.
    std::string text() const;

private:
    friend void write(Level, std::string_view);

    struct Line {
        Level level;
        std::string text;
    };
    std::vector<Line> lines_;
};

}  // namespace platform::log

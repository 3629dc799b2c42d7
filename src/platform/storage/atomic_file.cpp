/*
 * Replaces a file by writing a sibling, syncing it, renaming it over the target and syncing the
 * folder. Each step runs only if the one before succeeded, and the first error is returned.
 */
#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {
namespace {

class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value_ >= 0) ::close(value_);
    }

    int get() const { return value_; }

private:
    int value_;
};

// Call it straight after the failure, before another call changes errno. In a return statement it
// is evaluated before Descriptor closes the file.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const std::filesystem::path& file, std::string_view content) {
    const Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (out.get() < 0) return lastError();
    while (!content.empty()) {
        // May take only part: if 4 of 10 bytes are written, the next pass offers the other 6. An
        // interrupted call is repeated.
        const ssize_t written = ::write(out.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    // Without this the rename could reach the disk ahead of the content.
    return ::fsync(out.get()) == 0 ? std::error_code() : lastError();
}

/// A rename lasts only once its folder has reached the disk.
std::error_code syncFolder(const std::filesystem::path& folder) {
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.get() >= 0 && ::fsync(directory.get()) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    // It stays in the target's folder because a rename cannot cross file systems, and the process
    // id keeps two processes off the same unfinished file.
    const std::filesystem::path unfinished = file.string() + '.' + std::to_string(::getpid()).append(kUnfinishedSuffix);
    error = writeToDisk(unfinished, content);
    if (!error) std::filesystem::rename(unfinished, file, error);
    if (error) {
        ::unlink(unfinished.c_str());
        return error;
    }
    return syncFolder(folder);
}

}  // namespace platform

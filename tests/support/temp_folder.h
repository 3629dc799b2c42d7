/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction. Copying is deleted, since two owners would both remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace duskwend {

/// An empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "duskwend-XXXXXX";
        // mkdtemp replaces the X's in the buffer itself, so the path is taken from it afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace duskwend

/*
 * Reads a file into memory block by block, without asking for its size first.
 */
#include "platform/core/read_file.h"

#include <fstream>

#include "platform/core/error.h"

namespace platform {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string content;
    char block[4096];
    // A short last block fails the read yet still delivers bytes: 10000 bytes arrive as 4096, 4096
    // and 1808.
    while (in.read(block, sizeof block) || in.gcount() > 0)
        content.append(block, static_cast<std::size_t>(in.gcount()));
    // A file that did not open never reaches its end, so this catches that case too.
    if (!in.eof()) throw Error("{} cannot be read", file.string());
    return content;
}

}  // namespace platform

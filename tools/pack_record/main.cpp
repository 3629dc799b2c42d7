// duskwend-pack-record ASSETS SOURCE OUTPUT: turns a readable battle into the record that the game plays back.
// docs/records.md describes the source.

#include <fmt/core.h>

#include <fstream>

#include "platform/core/error.h"
#include "record_source.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: duskwend-pack-record ASSETS SOURCE OUTPUT\n");
        return 2;
    }
    try {
        platform::Assets assets({argv[1]});
        const std::string packed = duskwend::packRecord(assets, assets.readJson(argv[2])).dump();
        const std::filesystem::path output = argv[3];
        std::filesystem::create_directories(output.parent_path());
        if (!(std::ofstream(output) << packed << std::endl)) throw platform::Error("cannot write {}", argv[3]);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", argv[2], failure.what());
        return 1;
    }
    return 0;
}

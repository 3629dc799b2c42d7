// Started with a room's command line, the test program plays a room that only binds its port and waits. It first
// writes its process id, arguments and password to a file named after the port, for the test to read.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr unsigned kLongestLifeSeconds = 60;

[[gnu::constructor]] void playRoomIfAsked(int argc, char** argv) {
    if (argc != 13 || std::strcmp(argv[1], "--room") != 0) return;

    std::ofstream note(std::string(std::getenv("STAND_IN_ROOM_FOLDER")) + '/' + argv[4]);
    note << getpid() << ' ' << std::getenv("DUSKWEND_INTERNAL_PASSWORD");
    for (int at = 1; at < argc; ++at) note << ' ' << argv[at];
    note.close();

    usleep(50'000);  // Long enough to expose a master that answers before its room listens.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, std::getenv("DUSKWEND_ROOM_LISTEN"), &address.sin_addr);
    address.sin_port = htons(static_cast<in_port_t>(std::atoi(argv[4])));
    if (bind(socket(AF_INET, SOCK_DGRAM, 0), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        sleep(kLongestLifeSeconds);
    }
    _exit(0);
}

}  // namespace

/*
 * Fills a Config from the settings, passing the struct's own initial values as fallbacks for those
 * such as the ports and flags.
 */
#include "master/config.h"

#include "platform/core/settings.h"

namespace master {

Config Config::from(const platform::Settings& settings) {
    Config config;
    config.listenAddress = settings.text("master_listen", config.listenAddress);
    // Falls back on the address just read, not on this field's own initial value, so it has to
    // come after listenAddress.
    config.roomListenAddress = settings.text("room_listen", config.listenAddress);
    config.clientPort = settings.port("master_port", config.clientPort);
    config.internalPort = settings.port("internal_port", config.internalPort);
    config.internalPassword = settings.secret("internal_password");
    config.loginConstant = settings.requiredText("login_constant");
    config.gameVersion = settings.text("master_game_version", config.gameVersion);
    config.maintenance = settings.flag("maintenance", config.maintenance);
    config.skipTutorial = settings.flag("skip_tutorial", config.skipTutorial);
    config.roomProgram = settings.text("room_program");
    config.maxRooms = settings.integer("max_rooms", config.maxRooms);
    return config;
}

}  // namespace master

#include "apps/client/start_up.h"

#include "apps/component_types.h"
#include "battle/session/debug_battle.h"
#include "platform/core/settings.h"
#include "platform/crypto/secrets.h"
#include "platform/scene/world.h"
#include "platform/services/desktop_device.h"
#include "platform/storage/storage.h"
#include "shell/main.h"

namespace duskwend {
namespace {

void prepareDebugBattle(platform::World& world, int map) {
    // It logs in nowhere and saves only to memory, so secrets that nobody has set can be made up.
    platform::Settings& settings = world.service<platform::Settings>();
    for (const char* secret : {"save_pass", "login_constant"}) {
        if (!settings.has(secret)) settings.set(secret, platform::secureRandomHex(16));
    }
    cMain::Instance()->f_Public_SelectFirstScreen([map] { f_StartDebugBattle(map); });
}

}  // namespace

void startClient(platform::World& world, const ClientOptions& options) {
    registerComponentTypes(world.componentTypes());
    world.setScreenSize({options.width, options.height});
    if (!world.findService<platform::Device>()) {
        world.provide<platform::Device>(
            std::make_shared<platform::DesktopDevice>(options.profile, options.commandLine));
    }
    // A debug battle hands out cards that the player does not own, so it keeps away from their save.
    if (!options.debugBattle) world.provide<platform::Storage>(std::make_shared<platform::Storage>(options.profile));
    world.loadSceneNow("start");
    if (options.debugBattle) prepareDebugBattle(world, *options.debugBattle);
}

}  // namespace duskwend

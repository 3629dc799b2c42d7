/*
 * Adds the three component classes of the master-server client to the type table that the caller
 * passes in.
 */
#include "net/master/components.h"

#include "net/master/expire_controller.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/scene/component_types.h"

namespace duskwend {

void registerMasterClientComponents(platform::ComponentTypes& types) {
    types.add<cNetworkExpireController, cNetworkMasterServerRequestConnector,
              cNetworkMasterServerRequestPackageHandler>();
}

}  // namespace duskwend

// PROVISIONAL
#pragma once

#include "shell/prelude.h"

namespace duskwend {

class cNetworkMasterServerRequestPackageHandler : public Component, public SceneSingleton<cNetworkMasterServerRequestPackageHandler> {
public:
void OnInit() {}
void f_Public_ClientRequest_ReloginToMasterServer() {}
void f_Public_ClientRequest_DateTime() {}
};

}  // namespace duskwend

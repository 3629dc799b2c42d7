// PROVISIONAL
#pragma once

#include "shell/prelude.h"

namespace duskwend {

class cNetworkMasterServerRequestConnector : public Component, public SceneSingleton<cNetworkMasterServerRequestConnector> {
public:
const std::string& _UDID() { return m_UDID; }
const std::string& _aliasID() const { return m_AliasID; }
void f_SetUDID(std::string UDID) { m_UDID = std::move(UDID); }
void f_SetAliasID(std::string aliasID) { m_AliasID = std::move(aliasID); }
void f_Public_ResetAllData() { m_UDID = m_AliasID = ""; }

private:
std::string m_UDID;
std::string m_AliasID;
};

}  // namespace duskwend

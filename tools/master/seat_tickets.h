#pragma once

#include <string>

#include "master/account.h"
#include "master/side.h"

namespace master {

/// The ticket to one seat in a room: proof, sealed with the password that master and rooms share, that this account
/// may sit on that side, with what it owns. A room checks it without asking back. docs/master-protocol.md has its form.
std::string sealSeatTicket(const std::string& password, const std::string& room, Side side, const Account& account);

/// The seat's connect code, as eight lower-case hexadecimal digits: what the client puts in its very first datagram to
/// the room, so that the room gives a place to nobody whom this master did not send there.
std::string sealConnectCode(const std::string& password, const std::string& room, Side side);

}  // namespace master

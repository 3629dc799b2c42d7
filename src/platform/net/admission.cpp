#include "platform/net/admission.h"

#include <algorithm>

namespace platform::net {

bool Allowance::take(int& left) {
    if (left > 0) {
        --left;
        return true;
    }
    hasFloodedThisRound = true;
    return false;
}

void Admission::startRound() {
    strangersDatagrams_.clear();
}

void Admission::refill(Allowance& allowance) {
    allowance.datagrams = std::min(allowance.datagrams + Allowance::kDatagramsARound, Allowance::kDatagramsAtOnce);
    allowance.packets = std::min(allowance.packets + Allowance::kPacketsARound, Allowance::kPacketsAtOnce);
}

bool Admission::letsIn(Address from, PlaceState place, std::optional<std::uint32_t> connectCode,
                       Clock::time_point now) {
    if (place == PlaceState::Gone) {
        // Its connection is over, and whatever comes from there now is a stranger's again.
        places_.erase(from);
        if (!connectCode || !mayTakePlace(from, *connectCode) || !spendStrangersDatagram(from.host)) return false;
        places_.emplace(from, Place{*connectCode, now});
        return true;
    }
    return spendStrangersDatagram(from.host);
}

bool Admission::mayTakePlace(Address from, std::uint32_t code) const {
    if (!takesConnects_) return false;
    if (!codes_.empty() && std::ranges::find(codes_, code) == codes_.end()) return false;
    int byCode = 0, byAddress = 0;
    for (const auto& [address, place] : places_) {
        byCode += place.code == code ? 1 : 0;
        byAddress += address.host == from.host ? 1 : 0;
    }
    // Without codes there are no seats to tell apart, and only the bound of an address holds.
    return (codes_.empty() || byCode < kPlacesACode) && byAddress < kPlacesAnAddress;
}

bool Admission::spendStrangersDatagram(std::uint32_t host) {
    return strangersDatagrams_[host]++ < kStrangersDatagramsARound;
}

std::vector<Address> Admission::reviewPlaces(Clock::time_point now, const std::function<PlaceState(Address)>& stateOf) {
    std::vector<Address> overdue;
    for (auto next = places_.begin(); next != places_.end();) {
        const auto current = next++;
        auto& [address, place] = *current;
        const PlaceState state = stateOf(address);
        place.isMade = place.isMade || state == PlaceState::Made;
        if (state == PlaceState::Gone) {
            places_.erase(current);
        } else if (!place.isMade && now - place.since >= kTimeToConnect) {
            overdue.push_back(address);
            places_.erase(current);
        }
    }
    return overdue;
}

bool Admission::closesAfterRound(Allowance& allowance) {
    if (!std::exchange(allowance.hasFloodedThisRound, false)) return false;
    if (allowance.floodingRounds++ == 0) floods_.warning("A peer sends too much; the rest is thrown away unread");
    if (allowance.floodingRounds < Allowance::kFloodingRounds) return false;
    floods_.warning("A peer goes on sending too much; its connection is closed");
    return true;
}

}  // namespace platform::net

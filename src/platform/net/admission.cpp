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
    for (auto& [id, place] : places_) place.datagrams = kPlaceDatagramsARound;
    strangersDatagrams_.clear();
}

void Admission::refill(Allowance& allowance) {
    allowance.datagrams = std::min(allowance.datagrams + Allowance::kDatagramsARound, Allowance::kDatagramsAtOnce);
    allowance.packets = std::min(allowance.packets + Allowance::kPacketsARound, Allowance::kPacketsAtOnce);
}

bool Admission::letsIn(Address from, std::optional<Connect> connect, std::span<const Held> held,
                       Clock::time_point now) {
    settle(held);
    if (!connect) {
        // A socket holds one place at most, which is the first of its own in the order of places.
        const auto place = places_.lower_bound(PlaceId{from, 0});
        if (place == places_.end() || place->first.from != from || place->second.datagrams == 0) return false;
        --place->second.datagrams;
        return true;
    }
    // A connect from a socket that holds a place is a new place all the same, or ENet's own resend of the one it has.
    const bool holdsAPlace = std::ranges::any_of(held, [&](const Held& place) { return place.id.from == from; });
    if (holdsAPlace || !mayTakePlace(from, connect->code) || !spendStrangersDatagram(from.host, connect->code)) {
        return false;
    }
    // Should ENet refuse the connect after all, it is forgotten when next the host's places are looked at.
    places_.insert_or_assign(PlaceId{from, connect->id}, Place{connect->code, now});
    return true;
}

void Admission::settle(std::span<const Held> held) {
    for (auto next = places_.begin(); next != places_.end();) {
        const auto current = next++;
        const auto place = std::ranges::find(held, current->first, &Held::id);
        if (place == held.end()) {
            places_.erase(current);
        } else {
            current->second.isMade = current->second.isMade || place->state == PlaceState::Made;
        }
    }
}

bool Admission::mayTakePlace(Address from, std::uint32_t code) const {
    if (!takesConnects_) return false;
    if (!codes_.empty() && std::ranges::find(codes_, code) == codes_.end()) return false;
    int byCode = 0, byAddress = 0;
    for (const auto& [id, place] : places_) {
        byCode += place.code == code ? 1 : 0;
        byAddress += id.from.host == from.host ? 1 : 0;
    }
    // Without codes there are no seats to tell apart, and only the bound of an address holds.
    return (codes_.empty() || byCode < kPlacesACode) && byAddress < kPlacesAnAddress;
}

bool Admission::spendStrangersDatagram(std::uint32_t host, std::uint32_t code) {
    // Without codes any connect may take a place, and only its address tells senders apart.
    return strangersDatagrams_[{host, codes_.empty() ? 0 : code}]++ < kStrangersDatagramsARound;
}

std::vector<Admission::PlaceId> Admission::reviewPlaces(Clock::time_point now, std::span<const Held> held) {
    settle(held);
    std::vector<PlaceId> overdue;
    for (auto next = places_.begin(); next != places_.end();) {
        const auto current = next++;
        if (!current->second.isMade && now - current->second.since >= kTimeToConnect) {
            overdue.push_back(current->first);
            places_.erase(current);
        }
    }
    // Every connect is judged at the door, so a place in the making that it did not let in has come some other way.
    // A host that only connects out has its own connection in the making, which is no stranger's.
    if (!takesConnects_) return overdue;
    for (const Held& place : held) {
        if (place.state == PlaceState::Making && !places_.contains(place.id) &&
            std::ranges::find(overdue, place.id) == overdue.end()) {
            overdue.push_back(place.id);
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

/*
 * Builds the two sealed texts that go with a seat in a room, both from the shared password, the
 * room and the side. Each use has its own label, which keeps a ticket and a connect code apart
 * although the password is the same.
 */
#include "master/seat_tickets.h"

#include <fmt/format.h>

#include "master/answer.h"
#include "platform/crypto/sealed_text.h"

namespace master {

std::string sealSeatTicket(const std::string& password, const std::string& room, Side side, const Account& account) {
    Json cards = Json::array();
    for (const auto& [id, card] : account.cards) {
        // Each card is a triple of kind, number and level; a spell numbered 4 at level 2 becomes
        // [1,4,2].
        cards.push(Json::array({id.kind == CardKind::Troop ? 0 : 1, id.number, card.level}));
    }
    const Json payload = Json::object({{"room", room},
                                       {"side", nameOf(side)},
                                       {"aid", account.alias},
                                       {"name", account.name},
                                       {"level", account.level},
                                       {"rank", account.trophies},
                                       {"cards", cards}});
    return platform::sealText(password, "duskwend-seat", payload.dump());
}

std::string sealConnectCode(const std::string& password, const std::string& room, Side side) {
    // Padding keeps leading zeros, so 0x2a becomes 0000002a.
    return fmt::format("{:08x}",
                       platform::sealNumber(password, "duskwend-connect", room + '\n' + std::string(nameOf(side))));
}

}  // namespace master

/*
 * Turns the texts that identify a seat into checked values: f_OpenSeatTicket unseals a ticket and
 * builds a SEAT_TICKET from its JSON, while f_ConnectCode and f_ReadConnectCode make and parse the
 * number for a connection. Ticket and code share the same two side names, so changing a name
 * alters both. No state is kept, and text that fails a check yields an empty optional.
 */
#include "battle/net/seat_ticket.h"

#include "platform/crypto/sealed_text.h"
#include "shell/prelude.h"

namespace duskwend {
namespace {

constexpr int k_TroopKind = 0;
constexpr int k_SpellKind = 1;

constexpr const char* k_TradeSide = "trade";
constexpr const char* k_ThiefSide = "thief";
constexpr std::size_t k_ConnectCodeDigits = 8;

std::optional<JOB_TYPE> f_SideNamed(const std::string& name) {
    if (name == k_TradeSide) return JOB_TYPE::PROTECTOR;
    if (name == k_ThiefSide) return JOB_TYPE::ATTACKER;
    return std::nullopt;
}

/// A card as `[kind, number, level]`; nothing for any other form.
std::optional<CARD_LEVEL_DATA> f_ReadCard(const Json& card) {
    if (!card.isArray() || card.size() != 3 || !card[0].isInteger() || !card[1].isInteger() || !card[2].isInteger())
        return std::nullopt;
    const int kind = card[0].asInt();
    if (kind != k_TroopKind && kind != k_SpellKind) return std::nullopt;
    // For example, `[1, 12, 3]` becomes spell number 12 at level 3.
    return CARD_LEVEL_DATA{{card[1].asInt(), kind == k_TroopKind ? CARD_TYPE::CHAR : CARD_TYPE::SPELL},
                           card[2].asInt()};
}

}  // namespace

std::optional<SEAT_TICKET> f_OpenSeatTicket(const std::string& text, const std::string& password) {
    const std::optional<std::string> payload = platform::openSealedText(password, k_SeatTicketPurpose, text);
    if (!payload) return std::nullopt;
    const Json fields = Json::parse(*payload);
    const std::optional<JOB_TYPE> side = f_SideNamed(fields["side"].asString());
    if (!side || !fields["room"].isString() || !fields["aid"].isString() || fields["aid"].asString().empty() ||
        !fields["name"].isString() || !fields["cards"].isArray()) {
        return std::nullopt;
    }

    SEAT_TICKET ticket{fields["room"].asString(), *side, fields["aid"].asString(), fields["level"].asInt(),
                       fields["rank"].asInt(),    {},    fields["name"].asString()};
    // A malformed card is skipped alone, whereas a bad side, room, alias, name or list above
    // refuses the whole ticket.
    for (const Json& card : fields["cards"].items()) {
        if (const std::optional<CARD_LEVEL_DATA> owned = f_ReadCard(card)) ticket.m_Cards.push_back(*owned);
    }
    return ticket;
}

std::uint32_t f_ConnectCode(const std::string& roomID, JOB_TYPE side, const std::string& password) {
    // The newline keeps room and side apart: room "r7" and the attacker's side give "r7", a
    // newline, then "thief".
    const std::string seat = roomID + '\n' + (side == JOB_TYPE::PROTECTOR ? k_TradeSide : k_ThiefSide);
    return platform::sealNumber(password, k_ConnectCodePurpose, seat);
}

std::optional<std::uint32_t> f_ReadConnectCode(const std::string& text) {
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    // std::stoul alone would take signs, leading spaces, a 0x prefix or trailing text, and throws
    // when it finds no digits. Eight digits always fit 32 bits: "0000002a" gives 42, "0000002A"
    // gives nothing.
    if (text.size() != k_ConnectCodeDigits || !std::ranges::all_of(text, isDigit)) return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
}

}  // namespace duskwend

/*
 * Plays a client's side of a match without running the game: it connects to a room, greets it with
 * the protocol digest and a ticket, and records what the room reports. Nothing arrives unless
 * pump() is called; it drains the transport, and note() sorts the messages into the scene, spawns,
 * living troops and calls. Sending needs the connection that the Connected event brings, so pump()
 * must have seen that event first. The free functions make deck texts, tickets and connect codes,
 * the latter two with the current world's secret.
 */
#include "support/match_puppet.h"

#include <ranges>

#include "battle/net/game_server_controller.h"
#include "data/card_total_data_manager.h"
#include "data/saved_form.h"
#include "platform/core/settings.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/bytes.h"
#include "platform/crypto/sealed_text.h"

namespace duskwend {
namespace {

using namespace platform::net;

Bytes restOf(Reader& body) {
    Bytes bytes;
    while (!body.atEnd()) bytes.push_back(body.readByte());
    return bytes;
}

}  // namespace

// The code is derived from ticket_, as the argument has been moved from by then. value_or()
// evaluates seatCode() even when a code is given, so a current world with the secret is needed for
// any readable ticket.
MatchPuppet::MatchPuppet(int port, std::string ticket, std::optional<std::uint32_t> connectCode)
    : digest_(cNetworkGameServerController::Instance()->protocolDigest()),
      ticket_(std::move(ticket)),
      templateNames_(cNetworkGameServerController::Instance()->spawnableTemplates()),
      transport_(Transport::connect("127.0.0.1", port, connectCode.value_or(seatCode(ticket_)))) {}

void MatchPuppet::pump() {
    if (!transport_) return;
    while (const auto event = transport_->poll()) {
        if (event->kind == Transport::Event::Kind::Connected) {
            connection_ = event->connection;
            Writer greeting;
            greeting.write(digest_);
            greeting.writeString(ticket_);
            sendPacket(frame(MessageType::Greeting, greeting));
        }
        // Set anew by each event, so it tells whether the latest one was a close.
        wasDropped_ = event->kind == Transport::Event::Kind::Closed;
        // The flag is true for received packets and false for sent ones.
        if (tape && !event->packet.empty()) tape(event->packet, true);
        for (const Message& message : splitPacket(event->packet, faults_)) note(message);
    }
}

// Reads the body by its type; types not listed here are ignored.
void MatchPuppet::note(const Message& message) {
    Reader body(message.body);
    if (message.type == MessageType::Scene) scene_ = body.readString();
    if (message.type == MessageType::Spawn) noteSpawn(body);
    if (message.type == MessageType::State) noteState(body);
    if (message.type == MessageType::ClientCall) {
        const std::uint32_t callId = body.readPacked();
        // Calls to other objects are left out. The player's id comes from an earlier spawn
        // message, so calls before that one do not count as its own.
        if (body.readPacked() == playerId_) calls_.emplace_back(callId, restOf(body));
    }
}

// The fields must be read in the order they were sent: id, template number, whether it is this
// client's player, position, and the state as the rest.
void MatchPuppet::noteSpawn(Reader& body) {
    const std::uint32_t id = body.readPacked();
    const std::size_t templateNumber = body.readPacked();
    if (body.readBool()) playerId_ = id;
    // Template numbers start at 1, so number 3 is templateNames_[2], and 0 stands for no template.
    // The player's id has been taken by then, so this return does not lose it.
    if (templateNumber == 0) return;
    // A braced list is evaluated from left to right, so the position is read before restOf() takes
    // everything that remains.
    spawns_.push_back({templateNames_.at(templateNumber - 1), body.readVector(), restOf(body)});
    if (!spawns_.back().templateName.starts_with("c0")) return;
    Reader state(spawns_.back().state);
    livingTroops_[id] = cNetworkStructSerializer::f_Read_CHARACTER_SETTINGS(state).m_CharacterJobType;
}

// Reads just far enough to see a tracked troop die. Objects that are not tracked and messages of
// another kind are left partly unread, which is harmless because each message has its own Reader.
void MatchPuppet::noteState(Reader& body) {
    constexpr std::uint32_t kOnlySyncVars = 2;
    const std::uint32_t id = body.readPacked();
    body.readPacked();
    if (!livingTroops_.contains(id) || body.readPacked() != kOnlySyncVars) return;
    const auto state = CHARACTER_GENERAL_STATE{cNetworkStructSerializer::f_Read_SYNC_VARS(body).m_State};
    if (state == CHARACTER_GENERAL_STATE::DEAD) livingTroops_.erase(id);
}

int MatchPuppet::livingTroops(JOB_TYPE side) const {
    return static_cast<int>(std::ranges::count(livingTroops_ | std::views::values, side));
}

void MatchPuppet::sendPacket(const Bytes& packet) {
    // Recorded before it is handed to the transport, so the tape keeps the order in which packets
    // were sent.
    if (tape) tape(packet, false);
    transport_->send(connection_, packet);
    transport_->flush();
}

void MatchPuppet::introduce(const PLAYER_DATA& player) {
    command(cPlayer::kCmdCmd_PlayerTroop, player);
    command(cPlayer::kCmdCmd_RequestChangeScene);
}

void MatchPuppet::drop(CARD_ID card, Vec3 position) {
    command(cPlayer::kCmdCmd_RequestSpawnCard, card.m_CardIDNumber, card.m_CardType, position);
}

// Returns copies in order of arrival; an empty prefix matches all of them.
std::vector<MatchPuppet::Spawn> MatchPuppet::spawns(std::string_view prefix) const {
    std::vector<Spawn> found = spawns_;
    std::erase_if(found, [&](const Spawn& spawn) { return !spawn.templateName.starts_with(prefix); });
    return found;
}

// Goes through the game's own card manager, so the text has the form in which the game saves a
// deck.
std::string deckText(const std::vector<CARD_LEVEL_DATA>& cards) {
    cCardTotalDataManager deck;
    for (const CARD_LEVEL_DATA& card : cards) deck.f_Public_Set_CardData({card.m_CardID, card.m_Level, 1});
    return deck.f_Public_GetSavingString();
}

std::string sealedTicket(const SEAT_TICKET& ticket) {
    Json cards = Json::array();
    for (const CARD_LEVEL_DATA& card : ticket.m_Cards) {
        // A troop numbered 12 at level 3 becomes [0, 12, 3]; a card that is not a troop starts
        // with 1.
        cards.push(Json::array({card.m_CardID._isTroop() ? 0 : 1, card.m_CardID.m_CardIDNumber, card.m_Level}));
    }
    const Json payload = Json::object({{"room", ticket.m_RoomID},
                                       {"side", ticket.m_JobType == JOB_TYPE::PROTECTOR ? "trade" : "thief"},
                                       {"aid", ticket.m_AliasID},
                                       {"name", ticket.m_PlayerName},
                                       {"level", ticket.m_PlayerLevel},
                                       {"rank", ticket.m_PlayerRank},
                                       {"cards", cards}});
    return platform::sealText(world().service<platform::Settings>().secret("internal_password"), k_SeatTicketPurpose,
                              payload.dump());
}

std::uint32_t seatCode(const std::string& room, JOB_TYPE side) {
    return f_ConnectCode(room, side, world().service<platform::Settings>().secret("internal_password"));
}

// Takes the room and side from the Base64 text before the first dot, or from the whole ticket if
// it has none. The result is 0 when that does not decode, the room is not a string, or the side is
// neither of the two names that sealedTicket() writes.
std::uint32_t seatCode(const std::string& ticket) {
    const std::optional<platform::Bytes> payload = platform::base64Decode(ticket.substr(0, ticket.find('.')));
    if (!payload) return 0;
    const Json fields = Json::parse(platform::textOf(*payload));
    const std::string& side = fields["side"].asString();
    if (!fields["room"].isString() || (side != "trade" && side != "thief")) return 0;
    return seatCode(fields["room"].asString(), side == "trade" ? JOB_TYPE::PROTECTOR : JOB_TYPE::ATTACKER);
}

SEAT_TICKET honestTicket(const PLAYER_DATA& player, const std::string& room) {
    SEAT_TICKET ticket{room, player.m_JobType,   player.m_AliasID, player.m_PlayerLevel, player.m_PlayerRank,
                       {},   player.m_PlayerName};
    // The cards come from the player's own selection, a JSON text, so ticket and declared deck
    // agree in card and level.
    const Json declared = Json::parse(player.m_SelectedTroops);
    for (const Json& card : declared.items()) {
        ticket.m_Cards.push_back({f_SavedCardID(card), card["LV"].asInt()});
    }
    return ticket;
}

}  // namespace duskwend

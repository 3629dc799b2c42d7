// The room from its opening to the battle's start: admission, its timers and the bot hand-over.

#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "battle/net/seat_ticket.h"
#include "battle/session/battle_context.h"
#include "data/data_manager.h"
#include "data/saved_form.h"
#include "net/master/request_handler.h"
#include "platform/core/display_name.h"
#include "platform/core/error.h"
#include "platform/core/parse_number.h"
#include "platform/core/settings.h"
#include "platform/ui/utf8.h"
#include "shell/global_settings.h"

namespace duskwend {
namespace {

using platform::net::ConnectionId;

/// Where each value stands on the command line. The words between them are only for the reader.
enum ARGUMENT_POSITION { ROOM = 2, PORT = 4, SIDE = 6, MAP = 8, HOST = 10, RANK = 12 };

/// More characters than any name that the master server accepts or gives.
constexpr std::size_t k_LongestName = 24;

[[noreturn]] void f_RefuseCommandLine() {
    throw platform::Error(cNetworkGameServerController::k_Usage);
}

int f_ParseNumber(std::string_view text) {
    const std::optional<int> number = platform::parseNumber<int>(text);
    if (!number) f_RefuseCommandLine();
    return *number;
}

/// Of the cards that a player declares, those that the catalogue knows and the ticket says they own, as many of each
/// kind as a deck holds, each at the level declared but never above the owned one.
cCardTotalDataManager f_LegalDeck(const std::string& cardList, const std::vector<CARD_LEVEL_DATA>& owned) {
    const cGlobalSettings& settings = *cGlobalSettings::Instance();
    const auto& catalogue = cDataManager::Instance()->m_CardManager.m_CardPropertiesInfoDictionary;
    int troopsLeft = settings.m_TotalCharType;
    int spellsLeft = settings.m_TotalSpellType;

    cCardTotalDataManager deck;
    const Json cards = Json::parse(cardList);
    for (const Json& card : cards.items()) {
        const CARD_ID cardID = f_SavedCardID(card);
        const auto entry = catalogue.find(cardID);
        const auto own = std::ranges::find(owned, cardID, &CARD_LEVEL_DATA::m_CardID);
        int& placesLeft = cardID._isTroop() ? troopsLeft : spellsLeft;
        if (entry == catalogue.end() || own == owned.end() || placesLeft <= 0 || deck.f_Public_ExistCardID(cardID))
            continue;
        --placesLeft;
        const int highest = std::clamp(own->m_Level, 0, entry->second.m_MaxLevel);
        deck.f_Public_Set_CardData({cardID, std::clamp(card["LV"].asInt(), 0, highest), 1});
    }
    return deck;
}

/// What the opponent is shown: only what the master server vouches for, the name made fit for their screen, and the
/// deck that the room will let the player use. The alias also goes into the report that carries both players' quests.
PLAYER_DATA f_FitToPassOn(const SEAT_TICKET& ticket, std::string deck) {
    // The master server takes no name that would turn or hide the text; the same rule here is a second line, whatever
    // the master that sealed the ticket took.
    return {platform::ui::encodeUtf8(platform::ui::decodeUtf8(ticket.m_AliasID)),
            std::move(deck),
            ticket.m_JobType,
            ticket.m_PlayerLevel,
            platform::cleanDisplayName(ticket.m_PlayerName, k_LongestName),
            ticket.m_PlayerRank};
}

}  // namespace

void cNetworkGameServerController::f_Public_StartServer(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) log::info("ARG {}: {}", i, arguments[i]);
    f_Private_ReadArguments(arguments);
    // A room is as reachable as the master server that sends players to it, unless it is told otherwise.
    const platform::Settings& settings = world().service<platform::Settings>();
    setAddress(settings.text("room_listen", settings.text("master_listen", "127.0.0.1")));
    // Only the two seats that the master server hands out can take a place, so a stranger who finds the port cannot
    // crowd the players out, from however many addresses.
    const std::string password = settings.secret("internal_password");
    setConnectCodes({f_ConnectCode(m_RoomID, JOB_TYPE::PROTECTOR, password),
                     f_ConnectCode(m_RoomID, JOB_TYPE::ATTACKER, password)});
    if (!startServer()) throw platform::Error("the room cannot listen on port {}", port());

    after("f_Callback_HostCantConnectToServer", m_TimeHostCantConnectToServer,
          [this] { f_Callback_HostCantConnectToServer(); });
    after("f_Callback_RequestBotAfterWaiting", m_TimeRequestBot, [this] { f_Callback_RequestBotAfterWaiting(); });
    after("f_Callback_AutoDisconnectGameServer", m_TimeAutoDisconnect,
          [this] { f_Callback_AutoDisconnectGameServer(); });
    log::info("Start Create Room: Time = {}", world().clock().unscaledNow());
}

void cNetworkGameServerController::f_Private_ReadArguments(const std::vector<std::string>& arguments) {
    if (arguments.size() <= RANK) f_RefuseCommandLine();
    m_RoomID = arguments[ROOM];
    setPort(f_ParseNumber(arguments[PORT]));
    if (arguments[SIDE] == "trade") cDataManager::Instance()->set_jobType(JOB_TYPE::PROTECTOR);
    if (arguments[SIDE] == "thief") cDataManager::Instance()->set_jobType(JOB_TYPE::ATTACKER);
    m_MapID = f_ParseNumber(arguments[MAP]);
    m_HostAID = arguments[HOST];
    m_RankID = arguments[RANK];
}

void cNetworkGameServerController::f_Public_ClientRequest_Admit(cPlayer& player, const PLAYER_DATA& playerData) {
    const ConnectionId connection = player.identity()->owner();
    // One who has introduced themselves waits for the master server's word, and what they say meanwhile changes
    // nothing, as it changes nothing once they sit.
    if (m_SeatClaims.contains(connection)) return;
    const std::optional<SEAT_TICKET> ticket = f_Private_TicketOf(connection);
    f_Private_DropUnless(connection, f_Private_RefuseSeat(ticket, playerData));
    // Judged now, so that a deck that is no card list is this message's fault and the player may introduce themselves
    // again.
    cCardTotalDataManager deck = f_LegalDeck(playerData.m_SelectedTroops, ticket->m_Cards);
    // A ticket shows whom the master sent, but not whether they have moved on since and the seat gone to another: only
    // the master knows that, so it is asked, once for each connection, and its word is final.
    m_SeatClaims.emplace(connection, SEAT_CLAIM{&player, std::move(deck)});
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_GSRMS_SeatPlayer(
        m_RoomID, ticket->m_AliasID, ticket->m_JobType, static_cast<std::uint32_t>(connection));
}

void cNetworkGameServerController::f_Public_GameServerRequest_SeatAnswered(ConnectionId connection, bool isTheirs) {
    auto claim = m_SeatClaims.extract(connection);
    if (claim.empty() || !claim.mapped().m_Player) return;
    SEAT_CLAIM& seatClaim = claim.mapped();
    const std::optional<SEAT_TICKET> ticket = f_Private_TicketOf(connection);
    // Another connection of the same player may have taken the seat meanwhile.
    const std::string_view refusal =
        isTheirs ? f_Private_RefuseTicket(ticket) : "the master server has not given it that seat, or no longer does";
    if (!refusal.empty()) {
        drop(connection);
        m_SeatRefusals.warning("the client has no seat in this room: {}", refusal);
        return f_Private_CloseRoomIfNobodyComes();
    }
    f_Private_TakeSeat(*seatClaim.m_Player, *ticket, std::move(seatClaim.m_Deck));
}

void cNetworkGameServerController::f_Private_TakeSeat(cPlayer& player, const SEAT_TICKET& ticket,
                                                      cCardTotalDataManager deck) {
    const ConnectionId connection = player.identity()->owner();
    const JOB_TYPE side = ticket.m_JobType;
    player.m_MyPlayerData = f_FitToPassOn(ticket, deck.f_Public_GetSavingString());
    f_Battle_RoomDeck(side) = std::move(deck);
    f_Private_Seat(side) = {player.m_MyPlayerData, connection};
    if (side == JOB_TYPE::PROTECTOR) f_Battle_SetTraderLevel(ticket.m_PlayerLevel);
    admit(connection);

    log::info("A client has connected: m_CountClientConnect = {}", ++m_CountClientConnect);
    // Only the host's own seat says that the host is there: a guest may come first.
    if (ticket.m_AliasID == m_HostAID) {
        log::info("Host connect to server: Time = {}", world().clock().unscaledNow());
        cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_GSRMS_HostConnected(m_RoomID);
    }
    player.f_Public_ServerCallback_Seated();
}

/// A seat is for whoever shows the master server's ticket to it: the host's side for the host alone, the other for
/// anyone else the master has sent, and each is given away once. Empty when the player may sit down.
std::string_view cNetworkGameServerController::f_Private_RefuseSeat(const std::optional<SEAT_TICKET>& ticket,
                                                                    const PLAYER_DATA& playerData) const {
    if (const std::string_view refusal = f_Private_RefuseTicket(ticket); !refusal.empty()) return refusal;
    if (ticket->m_JobType != playerData.m_JobType) return "it asks for a side that its ticket does not give";
    return {};
}

/// What of the seat can be judged from the ticket alone, as soon as the client greets.
std::string_view cNetworkGameServerController::f_Private_RefuseTicket(const std::optional<SEAT_TICKET>& ticket) const {
    if (!ticket) return "it shows no ticket that the master server has sealed";
    if (ticket->m_RoomID != m_RoomID) return "its ticket is for another room";
    const bool isHostSide = ticket->m_JobType == f_Battle_PlayerSide(), isHost = ticket->m_AliasID == m_HostAID;
    if (isHostSide && !isHost) return "its ticket is for the host's side but not for the host";
    if (!isHostSide && isHost) return "its ticket puts the host on the other side";
    if (f_Private_Seat(ticket->m_JobType).m_Connection != ConnectionId::None) return "its seat is taken";
    return {};
}

std::optional<SEAT_TICKET> cNetworkGameServerController::f_Private_TicketOf(ConnectionId connection) const {
    const std::string& password = world().service<platform::Settings>().secret("internal_password");
    return f_OpenSeatTicket(ticketOf(connection), password);
}

void cNetworkGameServerController::f_Private_DropUnless(ConnectionId connection, std::string_view refusal) {
    if (refusal.empty()) return;
    drop(connection);
    // Through the connection's own fault log, so that a crowd of intruders cannot flood the room's log.
    throw platform::net::BadMessage(fmt::format("the client has no seat in this room: {}", refusal));
}

/// The greeting's ticket is judged at once, so that a stranger gives its place back now rather than when its time to
/// be admitted is up. Its side is judged again, beside what the player says of themselves, when they introduce
/// themselves.
void cNetworkGameServerController::onServerConnect(ConnectionId connection) {
    f_Private_DropUnless(connection, f_Private_RefuseTicket(f_Private_TicketOf(connection)));
}

void cNetworkGameServerController::onServerDisconnect(ConnectionId connection) {
    if (m_SeatClaims.erase(connection) > 0) return f_Private_CloseRoomIfNobodyComes();
    if (std::ranges::find(m_Seats, connection, &SEAT::m_Connection) == m_Seats.end()) return;
    log::info("A client has disconnected: m_CountClientConnect = {}", m_CountClientConnect);
    --m_CountClientConnect;
    // A battle that is over is paid even if nobody waits to hear of it.
    f_Private_CloseRoomIfPaid();
}

void cNetworkGameServerController::f_Private_CloseRoom() {
    m_IsClosing = true;
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_GSRMS_ServerCloseInstance(m_RoomID);
}

void cNetworkGameServerController::f_Private_CloseRoomIfPaid() {
    if (m_IsClosing || f_Private_IsStillPaying()) return;
    if (m_CountClientConnect == 0) return f_Private_CloseRoom();
    if (!m_IsTimeUp || isPending("f_Private_CloseRoom")) return;
    // Players who are still there are given a moment to hear a result that came after the room's time.
    const float sinceResult = m_IsResultSent ? world().clock().now() - m_TimeResultSent : k_SecondsToReadALateResult;
    after("f_Private_CloseRoom", std::max(0.f, k_SecondsToReadALateResult - sinceResult),
          [this] { f_Private_CloseRoom(); });
}

void cNetworkGameServerController::f_Callback_AutoDisconnectGameServer() {
    m_IsTimeUp = true;
    if (m_IsBattleOver) return f_Private_CloseRoomIfPaid();
    // A battle still being fought is cut off.
    f_Private_CloseRoom();
}

void cNetworkGameServerController::f_Callback_HostCantConnectToServer() {
    m_IsPastTimeToCome = true;
    f_Private_CloseRoomIfNobodyComes();
}

void cNetworkGameServerController::f_Private_CloseRoomIfNobodyComes() {
    // One who introduced themselves in time is still waited for while the master's word on their seat is on its way.
    if (m_IsPastTimeToCome && m_SeatClaims.empty()) f_Private_CloseRoomIfPaid();
}

void cNetworkGameServerController::f_Callback_RequestBotAfterWaiting() {
    const std::vector<Handle<cPlayer>> players = f_Private_LivePlayers();
    if (players.size() != 1) return;
    log::info("Request Bot: Time = {}", world().clock().unscaledNow());
    // The host as a rule; but when only the opponent has come, it is they who need the bot and its reward.
    const PLAYER_DATA& waiting = players.front()->m_MyPlayerData;
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_GSRMS_RequestBot(
        waiting.m_AliasID, f_OtherSide(waiting.m_JobType), m_RoomID);
}

void cNetworkGameServerController::f_Public_GameServerRequest_ProcessClientPlayWithBot(const std::string& botData,
                                                                                       const std::string& botKey,
                                                                                       int joinStatus) {
    if (!f_Private_StillNeedsBot(__func__)) return;
    // The master may already have said yes to a player whom the room has not heard it for yet, and so tell of nobody
    // on the way.
    if (joinStatus == 0 && m_SeatClaims.empty()) return f_Private_HandOverBot(botData, botKey);
    startRoutine(f_Callback_WaitToConnectBeforePlayWithBot(m_TimeWaitingToConnectBeforePlayWithBot, botData, botKey));
}

Routine cNetworkGameServerController::f_Callback_WaitToConnectBeforePlayWithBot(float delayTime, std::string botData,
                                                                                std::string botKey) {
    co_await waitSeconds(delayTime);
    f_Private_WaitToConnectBeforePlayWithBot(botData, botKey);
}

void cNetworkGameServerController::f_Private_WaitToConnectBeforePlayWithBot(const std::string& botData,
                                                                            const std::string& botKey) {
    if (f_Private_StillNeedsBot(__func__)) f_Private_HandOverBot(botData, botKey);
}

bool cNetworkGameServerController::f_Private_StillNeedsBot(std::string_view caller) const {
    if (m_CountClientConnect != 1) {
        log::info("{}   Khong can Bot nua vi m_CountClientConnect = {}", caller, m_CountClientConnect);
        return false;
    }
    if (m_IsAlreadyChangeScene) log::info("{}   Khong can Bot nua vi da vao game choi!", caller);
    return !m_IsAlreadyChangeScene;
}

void cNetworkGameServerController::f_Private_HandOverBot(const std::string& botData, const std::string& botKey) {
    // A record that no message can carry is no bot, and the player is better told so than left waiting.
    const bool fits = botData.size() + botKey.size() <= platform::net::kMaxStringBytes;
    for (const Handle<cPlayer>& player : f_Private_LivePlayers()) {
        player->f_Public_ServerRequest_ClientPlayWithBot(fits ? botData : cPlayer::k_NoBot,
                                                         fits ? botKey : cPlayer::k_NoBot);
    }
}

}  // namespace duskwend

/*
 * Builds two kinds of match for an input to act on, each the other turned round. SeatedRoom runs a
 * real room in a world of its own and brings two puppets in through its port, by ticket,
 * introduction and command in that order. ClientInRoom opens a bare socket first and then leads
 * the shared logged-in client from its menu to that socket. Frames and packets are moved along by
 * step(), deliver() and pump().
 */
#include "fuzz/support/match_world.h"

#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "data/data_manager.h"
#include "fuzz/support/fuzz_world.h"
#include "platform/services/device.h"
#include "shell/main.h"
#include "ui/menu/main_menu.h"

namespace duskwend::fuzz {

using enum JOB_TYPE;
namespace net = platform::net;

SeatedRoom::SeatedRoom(Stage stage, const Tape& tape, const RequestTape& requestTape) : master(1, true) {
    room.makeCurrent();
    master.serve(room);
    if (requestTape) {
        // The hook outlives the constructor, so it holds its own copy of the tape. It also keeps
        // the address of this object, which therefore must stay where it was built.
        master.misbehave = [this, requestTape](const platform::http::Request& request) {
            requestTape(TestMaster::received(request));
            return master.honestly(request);
        };
    }
    room.provide<platform::Device>(std::make_shared<platform::Device>(std::vector<std::string>{
        "room", "--room", "r7", "--port", "0", "--side", "trade", "--map", "1", "--host", kHost, "--rank", "2"}));
    room.loadSceneNow("start");
    cMain::Instance()->f_Public_SelectServerRole();
    room.run(0.1);
    // The room was started with port 0, which leaves the choice to the system, so the port is
    // asked for after the room has run.
    const int port = cNetworkGameServerController::Instance()->port();
    // Each comes with the ticket that the master would have sealed for its seat.
    host.emplace(port, sealedTicket(honestTicket(puppetPlayer(kHost, PROTECTOR), "r7")));
    guest.emplace(port, sealedTicket(honestTicket(puppetPlayer(kGuest, ATTACKER), "r7")));
    if (tape) {
        host->tape = [tape](const net::Bytes& packet, bool isFromRoom) { tape(packet, isFromRoom, true); };
        guest->tape = [tape](const net::Bytes& packet, bool isFromRoom) { tape(packet, isFromRoom, false); };
    }
    // Frames pass between the stages so that each message can be taken in before the next one
    // relies on it: 8 for the greeting, then 20 for the introductions and 20 for the trader
    // requests.
    for (int frame = 0; frame < 8; ++frame) step();
    if (stage == Stage::Greeted) return;
    host->introduce(puppetPlayer(kHost, PROTECTOR));
    guest->introduce(puppetPlayer(kGuest, ATTACKER));
    for (int frame = 0; frame < 20; ++frame) step();
    host->command(cPlayer::kCmdCmd_RequestSpawnTrader);
    guest->command(cPlayer::kCmdCmd_RequestSpawnTrader);
    for (int frame = 0; frame < 20; ++frame) step();
}

void SeatedRoom::step() {
    host->pump();
    guest->pump();
    room.step();
}

bool SeatedRoom::isOver() const {
    return room.hasQuit() || !host->hasPlayer() || host->wasDropped() || guest->wasDropped();
}

void SeatedRoom::killTrader() {
    room.makeCurrent();
    const Handle<GS_ActionPhase> screen = GS_ActionPhase::Instance();
    if (screen && screen->m_TraderController)
        screen->m_TraderController->f_Common_TakeDamage({1000000, {CHAR_CARD_ID::C001_BIG_CROOD, 0}});
}

// Ticket and introduction are both made from this, so a puppet declares the same deck, side and
// rank that its ticket was sealed with.
PLAYER_DATA puppetPlayer(const std::string& alias, JOB_TYPE side) {
    using enum CHAR_CARD_ID;
    const std::vector<CARD_LEVEL_DATA> cards{
        {C001_BIG_CROOD, 1}, {C002_MONKEY, 1}, {C003_GOLEM, 1}, {C006_DODO, 1}, {SPELL_CARD_ID::S003_HEAL, 1}};
    return {alias, deckText(cards), side, 3, alias, 120};
}

ClientInRoom::ClientInRoom() : room_(net::Transport::listen("127.0.0.1", 0, 4)) {
    LoggedInClient& client = LoggedInClient::get();
    // Only a search from the menu goes on to a room, and only with a deck.
    cCardManager& cards = cDataManager::Instance()->m_CardManager;
    for (const CARD_ID card : {CARD_ID(CHAR_CARD_ID::C001_BIG_CROOD), CARD_ID(CHAR_CARD_ID::C002_MONKEY)}) {
        cards.m_UserCards.f_Public_Set_CardData({card, 0, 1});
        cards._selectedCharCards().f_Public_Set_CardDataFromUserCard(card);
    }
    cMain::Instance()->f_Public_ChangeGameState(GAME_STATE::MAIN_MENU);
    client.game.runUntil([] { return cMain::Instance()->m_CurrentGS == GAME_STATE::MAIN_MENU; });
    client.game.run(1.5);
    // Back from a battle whose room it lost, the village logs in again, and the search waits for that login.
    const std::string_view login = f_RequestPath(REQUEST_PACKAGE_TYPE::HTTP_CR_LOGIN);
    while (client.http.isOpen(login)) {
        client.http.answer(login, LoggedInClient::loginAnswer());
        client.game.step();
    }
    GS_MainMenu::Instance()->f_Public_ButtonUnclicked(client.game.find("btn_trade"));
    client.http.answer(f_RequestPath(REQUEST_PACKAGE_TYPE::HTTP_CR_TRADE_SEARCH),
                       Json::object({{"code", 200}, {"ip", "127.0.0.1"}, {"port", room_->port()}, {"map", 1}}).dump());
    // The client waits a moment before it goes to the room, and then greets it.
    for (int frame = 0; frame < 600 && !isConnected(); ++frame) {
        client.game.step();
        pump();
    }
}

// Without a connection the packet is dropped, but the game still takes its frame. The pump at the
// end notices a client that has left.
void ClientInRoom::deliver(std::span<const std::uint8_t> packet) {
    TestWorld& game = LoggedInClient::get().game;
    if (isConnected()) {
        room_->send(client_, packet);
        room_->flush();
    }
    game.step();
    pump();
}

// What the client itself sends is read and thrown away; the coming and going of a connection is
// all that is kept.
void ClientInRoom::pump() {
    while (const auto event = room_->poll()) {
        if (event->kind == net::Transport::Event::Kind::Connected) client_ = event->connection;
        if (event->kind == net::Transport::Event::Kind::Closed) client_ = net::ConnectionId::None;
    }
    room_->flush();
}

}  // namespace duskwend::fuzz

#pragma once

#include <array>
#include <map>

#include "battle/net/player_data.h"
#include "battle/net/seat_ticket.h"
#include "battle/units/character_types.h"
#include "data/card_total_data_manager.h"
#include "platform/net/fault_log.h"
#include "platform/net/manager.h"
#include "shell/prelude.h"

namespace duskwend {

class cPlayer;
struct CARD_PROPERTIES_INFO;

/// The match room's manager, and on a client the connection to that room.
///
/// A room is one process for one match. It admits the host and one opponent, and lets them through two gates, each of
/// which opens when both have asked: into the battle scene, and then to the trader's start. It spawns all that both
/// must see, and at the end has the master server reward them. A host left alone is handed a bot. The room closes when
/// it is empty, or three minutes after it opened, but not before a battle that is over has been paid.
/// docs/match-protocol.md follows a match from start to end.
///
/// The bodies are spread over the game_server_*.cpp files, under the headings used here.
class cNetworkGameServerController : public platform::net::Manager {
public:
    // Seconds from the room's start.
    static constexpr float m_TimeHostCantConnectToServer = 5;
    static constexpr float m_TimeRequestBot = 9;
    static constexpr float m_TimeAutoDisconnect = 180;
    /// How long a bot is held back while another player may still be joining.
    static constexpr float m_TimeWaitingToConnectBeforePlayWithBot = 3;
    /// How long, from the battle's end, its result waits for the master server's reward, wherever the battle ends; then
    /// it goes out without one. A room whose battle is over stays open past `m_TimeAutoDisconnect` until the result is
    /// out, so this must leave the room time to close before the master ends it, 200 s after its start.
    static constexpr float k_TimeToBePaid = 15;
    /// A room past `m_TimeAutoDisconnect` closes this long after its result has gone out, so that the players get it.
    static constexpr float k_SecondsToReadALateResult = 1.5f;
    /// After this a room has surely closed, and paid whatever it was to pay.
    static constexpr float k_LongestLife = m_TimeAutoDisconnect + k_TimeToBePaid + k_SecondsToReadALateResult;

    static constexpr const char* k_Usage =
        "usage: duskwend-room --room ID --port P --side trade|thief --map N --host ALIAS --rank R";

    /// The scene's, or else made from the template "match_network".
    static Handle<cNetworkGameServerController> Instance();

    bool _isAlreadyChangeScene() const { return m_IsAlreadyChangeScene; }
    Handle<cPlayer> _currentClientPlayer() const { return m_CurrentClientPlayer; }
    void set_currentClientPlayer(Handle<cPlayer> player) { m_CurrentClientPlayer = player; }
    int _currentMapID() const { return m_MapID; }
    const std::string& _currentRoomID() const { return m_RoomID; }
    JOB_TYPE _winnerJobType() const { return m_WinnerJobType; }
    bool _isResultSent() const { return m_IsResultSent; }
    const std::string& _rankID() const { return m_RankID; }

    // Players

    void f_Public_PlayerSpawned(Handle<cPlayer> player);
    void f_Public_PlayerDisconnected(Handle<cPlayer> player);
    int f_Public_GetPlayersCount() const { return static_cast<int>(m_AllPlayerList.size()); }
    /// True when that side has left the room.
    bool f_Public_CheckJobDisconnectConnect(JOB_TYPE jobType) const;
    /// In the room: what a side told of itself, also after it has left. The zero record before it came.
    const PLAYER_DATA& f_Public_GetPlayerData(JOB_TYPE jobType) const { return f_Private_Seat(jobType).m_PlayerData; }

    // Room

    /// Opens the room that the program's arguments describe (position 0 is the program). Throws an Error when
    /// they are malformed or the port is taken.
    void f_Public_StartServer(const std::vector<std::string>& arguments);
    /// A player has introduced themselves. One whose greeting's ticket gives them a free seat is seated once the
    /// master server says that the seat is still theirs (`f_Public_GameServerRequest_SeatAnswered`), on the side, with
    /// the level and the cards that the ticket gives; their `m_MyPlayerData` is then what the opponent will be shown.
    /// Anyone else is dropped, and a BadMessage says why.
    void f_Public_ClientRequest_Admit(cPlayer& player, const PLAYER_DATA& playerData);
    /// The master server's word on the seat of the player of that connection: only the player whom it sent to a seat,
    /// and who has not moved on since, may take it, so that no seat is ever held by one and promised to another.
    void f_Public_GameServerRequest_SeatAnswered(platform::net::ConnectionId connection, bool isTheirs);
    void f_Public_ClientRequest_ChangeScene();
    void f_Public_ClientRequest_SpawnTrader();
    /// The master server's answer to the bot request: "null" for both texts when it has none.
    void f_Public_GameServerRequest_ProcessClientPlayWithBot(const std::string& botData, const std::string& botKey,
                                                             int joinStatus);
    /// Ends the battle, once, unless the room is already closing: sets the winner, and saves the record, sends the
    /// quest report and asks for the reward, all at once. The reward's answer calls `f_Public_ContinueEndGame`. The
    /// report and the request are sent again until the master server answers, so the result can be a while on its way;
    /// it goes out without the reward `k_TimeToBePaid` after the end at the latest.
    void f_Public_GameServerRequest_ProcessEndGame(JOB_TYPE winnerJobType);
    /// The master server has answered the quest report, or refused it.
    void f_Public_GameServerRequest_QuestsCounted();
    /// Sends the result to both players, once.
    void f_Public_ContinueEndGame(JOB_TYPE winnerJobType, int chestID, const std::string& chestKey, int duration,
                                  int slot, int winnerRankPoint, int winnerScore, int loserRankPoint, int loserScore);

    // Spawning, in the room. Each result is absent when there is no template for it.

    /// A card that a player has dropped; the battle screen judges it first.
    void f_Public_ClientRequest_DropCard(JOB_TYPE jobType, CARD_ID cardID, Vec3 position);
    /// A group card spawns all its members, puts their places into `t_posArray` and returns the last.
    NodeRef f_Public_ClientRequest_SpawnCard(CHAR_CARD_ID charCardID, Vec3 position, CHARACTER_SETTINGS charSettings,
                                             std::vector<Vec3>* t_posArray = nullptr);
    NodeRef f_Public_ClientRequest_SpawnCard(JOB_TYPE playerOnGServerJobType, SPELL_CARD_ID spellCardID, Vec3 position);
    void f_Public_ClientRequest_SpawnBullet_Target(std::string_view prefabName, Vec3 fromPosition, TAG_INDEX tagIndex,
                                                   NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                                   const CARD_PROPERTIES_INFO& ownerCardInfo, short targetGOID,
                                                   short ownerGOID);
    void f_Public_ClientRequest_SpawnBullet_chunrider(std::string_view prefabName, Vec3 fromPosition,
                                                      TAG_INDEX tagIndex, NodeRef ownerGO,
                                                      const DAMAGE_INFO& damageInfo,
                                                      const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex);
    NodeRef f_Public_ClientRequest_SpawnGameObject(std::string_view prefabName, Vec3 position);
    void f_Public_GameServerRequest_ProcessClientDestroyCharacter(NodeRef charGO);
    void f_Public_ClientRequest_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType);
    void f_Public_ClientRequest_Protect();
    void f_Public_ClientRequest_Attack();

    // Client

    /// Connects to a room with the connect code that the master server gave for the seat there, and shows it the
    /// seat's ticket.
    void f_Public_ClientCommon_SettingAndStartClient(const std::string& serverIP, int serverPort,
                                                     const std::string& seatTicket, std::uint32_t connectCode);
    void f_Public_DisconnectClient();
    /// A new connection to the same room. A room never admits anyone twice, so this cannot rejoin a match.
    void f_Public_Client_Reconnect();
    void f_Public_ClientCallback_OnConnected();
    void f_Public_ClientCallback_OnDisconnected();
    /// The new connection could not be made; `messageType` is the transport's reason.
    void f_Public_ClientCallback_OnError(short messageType);

    void awake() override { node().keepAcrossScenes(); }

private:
    enum class RECONNECTION { NONE, CONNECTING, CONNECTED };

    /// A player whose seat the room has asked the master server about, and the deck that they may fight with.
    struct SEAT_CLAIM {
        Handle<cPlayer> m_Player;
        cCardTotalDataManager m_Deck;
    };

    /// One side of the match, as the room admitted it.
    struct SEAT {
        PLAYER_DATA m_PlayerData;
        /// None while the seat is free; it is never freed again.
        platform::net::ConnectionId m_Connection = platform::net::ConnectionId::None;
    };

    std::vector<const platform::net::CallTable*> callTables() const override;
    void onServerConnect(platform::net::ConnectionId connection) override;
    void onServerDisconnect(platform::net::ConnectionId connection) override;
    void onServerSceneChanged() override;
    void onClientConnect() override;
    void onClientDisconnect() override;
    bool acceptsScene(const std::string& name) const override;
    bool acceptsSpawn(const std::string& spawnableTemplate) const override;
    bool acceptsRemoval(const Node& object) const override;

    std::vector<Handle<cPlayer>> f_Private_LivePlayers() const;
    SEAT& f_Private_Seat(JOB_TYPE jobType) { return m_Seats[jobType == JOB_TYPE::ATTACKER]; }
    const SEAT& f_Private_Seat(JOB_TYPE jobType) const { return m_Seats[jobType == JOB_TYPE::ATTACKER]; }
    void f_Private_ReadArguments(const std::vector<std::string>& arguments);
    std::optional<SEAT_TICKET> f_Private_TicketOf(platform::net::ConnectionId connection) const;
    std::string_view f_Private_RefuseTicket(const std::optional<SEAT_TICKET>& ticket) const;
    std::string_view f_Private_RefuseSeat(const std::optional<SEAT_TICKET>& ticket,
                                          const PLAYER_DATA& playerData) const;
    /// Drops the connection, and throws a BadMessage that says why, when `refusal` is not empty.
    void f_Private_DropUnless(platform::net::ConnectionId connection, std::string_view refusal);
    void f_Private_TakeSeat(cPlayer& player, const SEAT_TICKET& ticket, cCardTotalDataManager deck);
    void f_Private_CloseRoom();
    /// A battle that is over holds the room open until its result is out and its quests are counted, or given up.
    bool f_Private_IsStillPaying() const { return m_IsBattleOver && !(m_IsResultSent && m_IsQuestReportSettled); }
    /// Closes the room once it has nothing more to pay, when it is empty or its time is up.
    void f_Private_CloseRoomIfPaid();
    void f_Callback_HostCantConnectToServer();
    /// Past `m_TimeHostCantConnectToServer`, a room where nobody sits closes, once nobody waits for the master's word.
    void f_Private_CloseRoomIfNobodyComes();
    void f_Callback_RequestBotAfterWaiting();
    void f_Callback_AutoDisconnectGameServer();
    void f_Callback_SendResultWithoutReward();
    Routine f_Callback_WaitServerDoneToSpawnTrader();
    Routine f_Callback_WaitToConnectBeforePlayWithBot(float delayTime, std::string botData, std::string botKey);
    void f_Private_WaitToConnectBeforePlayWithBot(const std::string& botData, const std::string& botKey);
    bool f_Private_StillNeedsBot(std::string_view caller) const;
    void f_Private_HandOverBot(const std::string& botData, const std::string& botKey);
    NodeRef f_Private_InstantiateCard(CARD_ID cardID, Vec3 position);
    template <class Bullet, class... Args>
    void f_Private_SpawnBullet(std::string_view prefabName, Vec3 fromPosition, TAG_INDEX tagIndex, const Args&... args);
    void f_Private_DestroyPlayers();

    bool m_IsAlreadyChangeScene = false;
    Handle<cPlayer> m_CurrentClientPlayer;
    int m_MapID = 1;
    std::string m_RoomID;
    JOB_TYPE m_WinnerJobType = JOB_TYPE::ATTACKER;
    std::string m_RankID;
    std::string m_HostAID;
    /// In the order in which they started.
    std::vector<Handle<cPlayer>> m_AllPlayerList;
    std::array<SEAT, 2> m_Seats;
    /// Those who wait for the master server's word on their seat, by connection.
    std::map<platform::net::ConnectionId, SEAT_CLAIM> m_SeatClaims;
    /// Players whom the master server turns away hold real tickets, and may come back as often as they like.
    platform::net::FaultLog m_SeatRefusals{"Players whom the master sent elsewhere keep coming; no more are logged"};
    /// Admitted players who are still connected.
    int m_CountClientConnect = 0;
    int m_ClientRequestSpawnTrader = 0;
    int m_ClientRequestChangeScene = 0;
    bool m_IsBattleOver = false;
    bool m_IsResultSent = false;
    bool m_IsQuestReportSettled = false;
    /// `m_TimeAutoDisconnect` has passed: the room closes as soon as it has paid.
    bool m_IsTimeUp = false;
    /// `m_TimeHostCantConnectToServer` has passed.
    bool m_IsPastTimeToCome = false;
    /// The remove-room request has gone out; nothing is begun any more.
    bool m_IsClosing = false;
    /// Game time when the players were sent the result.
    float m_TimeResultSent = 0;
    RECONNECTION m_Reconnection = RECONNECTION::NONE;
};

}  // namespace duskwend

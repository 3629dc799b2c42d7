#pragma once

#include "battle/net/player_data.h"
#include "data/card_id.h"
#include "platform/net/behaviour.h"
#include "shell/prelude.h"

namespace duskwend {

/// A player in a match: one object for each connection, in the room and on both clients, from the search to the result.
///
/// The local player's object is a client's only way to speak to the room. The room sends its calls on every player's
/// object, so a client gets each twice and acts on one.
class cPlayer : public platform::net::Behaviour {
public:
    static constexpr std::uint32_t kRpcRpc_Chat = 0xCAB4E65D;
    static constexpr std::uint32_t kRpcRpc_StartGame = 0x050D4B8F;
    static constexpr std::uint32_t kRpcRpc_SetPlayerData = 0xDA9FEEC8;
    static constexpr std::uint32_t kRpcRpc_EndGame = 0xA5A47648;
    static constexpr std::uint32_t kRpcRpc_PlayWithBot = 0xAA104EA8;
    static constexpr std::uint32_t kRpcRpc_DestroyCharacter = 0xB76687D4;
    static constexpr std::uint32_t kRpcRpc_TraderLevel = 0x23A1A5F1;
    static constexpr std::uint32_t kCmdCmd_RequestChat = 0xBB38350C;
    static constexpr std::uint32_t kCmdCmd_RequestProtect = 0xB36D689B;
    static constexpr std::uint32_t kCmdCmd_RequestAttack = 0xCB46F2FC;
    static constexpr std::uint32_t kCmdCmd_PlayerTroop = 0x974C5B76;
    static constexpr std::uint32_t kCmdCmd_RequestSpawnObject = 0xA22D8666;
    static constexpr std::uint32_t kCmdCmd_RequestSpawnCard = 0x9BB7FBF7;
    static constexpr std::uint32_t kCmdCmd_RequestSpawnTrader = 0xAB931EB5;
    static constexpr std::uint32_t kCmdCmd_RequestChangeScene = 0xBD14AE88;

    /// Stands for both the record and the key when the master server has no bot to give.
    static constexpr const char* k_NoBot = "null";

    /// On the local player's object, and in the room once the player has been admitted.
    PLAYER_DATA m_MyPlayerData;
    /// On the local player's object, from just before the battle scene loads.
    PLAYER_DATA m_EnemyPlayerData;

    PLAYER_DATA _myPlayerData() const { return m_MyPlayerData; }
    PLAYER_DATA _enemyPlayerData() const { return m_EnemyPlayerData; }
    /// In the room: whether this player holds one of the two sides.
    bool _isAdmitted() const { return m_IsAdmitted; }

    // From the local player to the room

    void f_Public_ClientRequest_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType);
    void f_Public_ClientRequest_Protect();
    void f_Public_ClientRequest_Attack();
    void f_Public_ClientRequest_SpawnCard(CARD_ID cardID, Vec3 position);
    void f_Public_ClientRequest_SpawnTrader();
    /// The room ignores it.
    void f_Public_ClientRequest_SpawnObject(const std::string& prefabName, Vec3 position);

    // From the room to the clients

    void f_Public_ServerRequest_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType);
    void f_Public_ServerRequest_StartGame();
    void f_Public_ServerRequest_SetPlayerData(const PLAYER_DATA& playerData);
    void f_Public_ServerRequest_EndGame(JOB_TYPE winnerJobType, int chestID, const std::string& chestAlias,
                                        int duration, int slot, int winnerRankPoint, int winnerScore,
                                        int loserRankPoint, int loserScore);
    void f_Public_ServerRequest_ClientPlayWithBot(const std::string& botData, const std::string& botKey);
    void f_Public_ServerRequest_DestroyCharacter(NodeRef charGO);
    void f_Public_ServerRequest_TraderLevel(int traderLevel);

    /// In the room: the player has taken their seat. What they asked for while the room waited for the master server's
    /// word on it is done now.
    void f_Public_ServerCallback_Seated();

    /// The local player leaves the room and forgets the battle's mode and deck.
    void f_Public_CancelSearch();
    /// The local player leaves the room.
    void f_Public_QuitGame();
    void f_Public_Init() {}

    static const platform::net::CallTable& callTable();
    const platform::net::CallTable* calls() const override { return &callTable(); }
    void awake() override { node().keepAcrossScenes(); }
    void start() override;
    void onDestroy() override;
    void onApplicationQuit() override;

private:
    void f_Private_Introduce();

    void Cmd_RequestChat(EMOTICON_TYPE chatID, JOB_TYPE jobType);
    void Cmd_RequestProtect();
    void Cmd_RequestAttack();
    void Cmd_PlayerTroop(const PLAYER_DATA& playerData);
    void Cmd_RequestSpawnObject(const std::string& prefabName, Vec3 position);
    void Cmd_RequestSpawnCard(int cardIDNumber, CARD_TYPE cardType, Vec3 position);
    void Cmd_RequestSpawnTrader();
    void Cmd_RequestChangeScene();
    Routine f_Private_WaitServerAndLoadGO();

    void Rpc_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType);
    void Rpc_StartGame();
    void Rpc_SetPlayerData(const PLAYER_DATA& playerData);
    void Rpc_EndGame(JOB_TYPE winnerJobType, int chestID, const std::string& chestAlias, int duration, int slot,
                     int winnerRankPoint, int winnerScore, int loserRankPoint, int loserScore);
    void Rpc_PlayWithBot(const std::string& botData, const std::string& botKey);
    void Rpc_DestroyCharacter(NodeRef charGO);
    void Rpc_TraderLevel(int traderLevel);

    bool m_IsQuit = false;
    bool m_IsAdmitted = false;
    // Each of the room's two gates counts a player once, and counts one who asked before they were seated as soon as
    // they are.
    bool m_HasRequestedScene = false;
    bool m_HasRequestedTrader = false;
    // Until these times the room passes over another such command.
    float m_NextChatTime = 0;
    float m_NextProtectTime = 0;
};

}  // namespace duskwend

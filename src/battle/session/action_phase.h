#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/session/cost_supporter.h"
#include "battle/session/counting_supporter.h"
#include "battle/session/record_manager.h"
#include "battle/session/trade_path_manager.h"

namespace platform {
class Camera;
}

namespace duskwend {

class cPlayer;
class cTraderController;

/// The battle screen: one in every battle scene, running one battle in any play mode.
///
/// It loads in steps, one to a frame, and then waits for the trader, whose arrival starts the play. From there it
/// keeps the register of units, turns the player's gestures into drops and refills the energy, until the trader dies
/// or arrives. In local modes it spawns the cards itself; online it asks the room. The room runs this same screen
/// without camera or interface, and there it keeps the accounts of both sides.
///
/// The bodies are spread over the action_phase_*.cpp files, under the headings used here.
class GS_ActionPhase : public Component, public FoundSingleton<GS_ActionPhase> {
public:
    enum class DETAIL_STATE { NONE, LOADING, WAITING_TO_SPAWN_TRADER, PLAYING, END_GAME };

    /// An attacker's win is shown once both the result and the end of the trader's fall have come, in either order.
    enum class TRADER_STATE {
        NO_SPAWN,
        LIVE,
        PLAYING_DEAD_ANIMATION,
        DONE_PLAYING_DEAD_ANIMATION_GOT_WIN_LOSE_DATA,
        DONE_PLAYING_DEAD_ANIMATION_NO_WIN_LOSE_DATA,
        DONE_PLAYING_DEAD_ANIMATION_DONE_DIALOG_WIN_LOSE,
    };

    NodeRef m_GUIGO;
    /// Named by three letters and the map's number; holds "trade_path" and "collide".
    NodeRef m_MapGO;
    /// The side of the player's drops in a debug battle.
    JOB_TYPE m_SwitchJobType = JOB_TYPE::PROTECTOR;
    cAPCostSupporter m_APCostSupporter;
    cAPCountingSupporter m_APCountingSupporter;
    cRecordManager m_RecordManager;
    cTradePathManager m_TradePathManager;
    Handle<cTraderController> m_TraderController;

    JOB_TYPE _switchJobType() const { return m_SwitchJobType; }
    DETAIL_STATE _detailState() const { return m_DetailState; }
    bool _isReady() const { return m_DetailState == DETAIL_STATE::PLAYING; }
    bool _isWaitingToSpawnTrader() const { return m_DetailState == DETAIL_STATE::WAITING_TO_SPAWN_TRADER; }
    bool _isPausedGame() const { return m_IsPauseGame; }
    int _mapIndex() const;
    /// Absent until the trader has spawned.
    NodeRef _traderTransform() const { return m_TraderTransform; }
    cRecordManager* f_Public_GetRecordController() { return &m_RecordManager; }

    // Loading

    void configure(Fields& fields) override;
    void start() override;
    void update() override;
    void f_Loading();
    void f_Unload();
    void f_Public_GameObject_TraderSpawned(NodeRef go);

    // Opponent: the start panel, waiting and disconnects

    void f_Public_ServerRequest_StartGame();
    void f_Public_Disconnected(bool isYou);
    void f_Public_Reconnect_Done();
    void f_Public_Reconnect_Fail();
    void f_Callback_Reconnect_Fail();

    // Units. The trader has index 0, and troops follow in the order in which they start. Indices outlive deaths.

    void f_Public_GameObject_CharacterSpawned(NodeRef go, JOB_TYPE charType);
    void f_Public_GameObject_CharacterDead(NodeRef charGO, CARD_ID lastCardID, JOB_TYPE charType);
    NodeRef f_Public_GameObject_GetCharacterFromList(int index) const;
    /// A troop has left its cover: the bushes check whether they still hide anyone.
    void f_Public_GameObject_CharacterBreakInvisible();
    NodeRef f_Public_Find_TraderInRadius(Vec3 position, float radius, bool withMainZoneRadius) const;
    /// The live troops of the given side within the radius.
    std::vector<NodeRef> f_Public_Find_EnemyInRadius(JOB_TYPE characterType, Vec3 position, float radius,
                                                     bool withMainZoneRadius) const;
    /// `total` spots on a circle, drawn from `totalDelta` angles and lying over `layer`; the centre once those run out.
    std::vector<Vec3> f_Public_Find_SummonPosition(Vec3 charPosition, Vec3 charDirection, float radius, int total,
                                                   float fromAngle, float toAngle, int totalDelta,
                                                   LAYER_INDEX layer) const;
    /// Where the members of a group card (Kondrill) stand when the card is dropped at `position`.
    std::vector<Vec3> f_Public_Find_GroupPosition(CARD_ID cardID, Vec3 position) const;
    /// The live troops of a side, oldest first.
    const std::vector<NodeRef>& f_Public_GameObject_GetSideList(JOB_TYPE jobType) const;
    void f_Public_ServerRequest_Attack() { f_Private_AttackProcess(); }
    void f_Public_ServerRequest_Protect() { f_Private_ProtectProcess(); }

    // Cards: the bar, selection and dragging

    /// `isUpNewCard` tells whether this drag is what selected the card.
    void f_Public_DragDrop_Begin(NodeRef cardGO, bool& isUpNewCard);
    /// Whether the pointer has left the card bar.
    bool f_Public_DragDrop_Dragging(NodeRef cardGO) const;
    void f_Public_DragDrop_End(Vec2 position, bool canDownCard);
    void f_Public_DragDrop_Click(NodeRef cardGO);

    // Drops and energy

    void f_Public_Replay_Spawn(JOB_TYPE jobType, CARD_LEVEL_DATA cardLevelData, Vec3 position, bool isNewSpawn);
    /// Gives the other side energy and refills too, for where it pays for its cards on this peer.
    void f_Public_OpenOpponentAccount();

    // Room

    /// Judges a drop that a player asks the room for: the battle runs, the card is in that side's deck, the spot is
    /// legal and the side can pay. If so the drop is paid for and counted, and the result is where to spawn it.
    std::optional<Vec3> f_Public_Room_AcceptDrop(JOB_TYPE jobType, CARD_ID cardID, Vec3 position);
    /// Records one spawned spell or troop of an accepted drop; each member of a group is recorded by itself.
    void f_Public_Room_RecordSpawn(JOB_TYPE jobType, CARD_ID cardID, Vec3 position);

    // End

    void f_Public_WinLose_CheckWinLoseWhenTraderDead_BeforeDeadAnimation();
    void f_Public_WinLose_CheckWinLoseWhenTraderDead_AfterDeadAnimation();
    void f_Public_WinLose_TraderGoToEndPoint();
    /// `chestID` is the egg won: -1 for none, lower when the reward could not be had.
    void f_Public_WinLose_ServerRequestWinLose(JOB_TYPE winnerJobType, int chestID, int winnerScore, int loserScore);
    void f_Public_WinLose_Win();
    void f_Public_WinLose_Lose();

    // Buttons and chat

    void f_Public_ButtonUnclicked(NodeRef btnGO);
    void f_Public_ServerRequest_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType);
    void f_Public_Replay_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType);

    // Tutorial

    /// Holds the energy and the cool-downs; the time scale is the tutorial's business.
    void f_Public_PauseGame(bool isPause);
    void f_Public_Tutorial_ChangeStep();
    void f_Public_Tutorial_SelectCard(CARD_ID cardID);
    void f_Public_Tutorial_DropCard(Vec2 position);
    /// Lights the time bar's mark whose number follows "collider_increase_cost".
    void f_Public_CostTrigger(std::string_view triggerName);

private:
    // Loading
    void f_Private_LoadingTradePath();
    void f_Private_LoadingModeData();
    void f_Private_StartByMode();
    void f_Private_DelayToSpawnTrader();
    void f_Private_StartPlayGame();

    // Opponent
    struct CONTENDER {
        std::string m_Name;
        int m_RankPoints = 0;
    };
    void f_Private_BotInformation();
    void f_Private_TutorialInformation();
    NodeRef f_Private_UI_CreateStartPanel();
    void f_Private_UI_ShowContenders(NodeRef panel, const CONTENDER& player, const CONTENDER& opponent);
    void f_Private_WaitForOpponent();
    void f_Private_UI_ShowWaiting();
    void f_Private_CheckPlayerDisconnect1s();
    void f_Private_CheckPlayerDisconnect10s();
    void f_Private_EndIfPlayerIsMissing();
    Handle<cPlayer> f_Private_OwnPlayer() const;
    void f_Private_UI_ShowWhoIsMissing() const;

    // Camera
    void f_Private_LoadingCamera();
    void f_Private_Tutorial_SettingFirstCamera();
    void f_Private_Camera_CalculateDeltaZ();
    void f_Private_CalculateStopCamera();
    void f_Private_Camera_CameraMove();
    void f_Private_Camera_Follow(float z);
    void f_Callback_StopCamera() { m_IsCameraStop = true; }

    // Units
    void f_Private_AttackProcess();
    void f_Private_ProtectProcess();
    std::vector<NodeRef> f_Private_FindBushes() const;

    // Cards
    void f_Private_UI_LoadingGUI();
    void f_Private_UI_InitZone();
    void f_Private_UI_ShowZone();
    void f_Private_UI_MousePointer();
    void f_Private_Card_ProcessUIWhenCardSelected(NodeRef cardGO, bool isDrag);
    void f_Private_Card_Select(NodeRef cardGO, CARD_ID cardID);
    void f_Private_Card_Deselect();
    void f_Private_Card_ProcessPointer(bool isEnable);
    void f_Private_UI_ShowWhetherTroopFits(Vec3 groundPoint);
    bool f_Private_UI_IsOverCardBar(Vec2 position) const;

    // Drops and energy
    void f_Private_UI_DropCardToBattle(Vec2 position);
    void f_Private_UI_RefuseDrop(std::optional<Vec3> refusedPlace);
    bool f_Private_UI_IsPointerTaken() const;
    std::optional<Vec3> f_Private_GroundUnderScreenPoint(Vec2 position) const;
    bool f_Private_Card_Pay(CARD_ID cardID);
    void f_Private_Card_ProcessSpawnCard(CARD_LEVEL_DATA cardLevelDataSelected, Vec3 spawnPos);
    void f_Private_RecordSpawn(CARD_LEVEL_DATA cardLevelData, Vec3 position, JOB_TYPE jobType);
    void f_Private_Card_RemoveCountingWhenSpawnCard(CARD_ID cardID);
    void f_Private_StartEnergy();
    void f_Private_OpenAccount(cAPCostData& supporter);
    void f_Callback_Energy();
    void f_Callback_EnergyProcess(cAPCostData& supporter);

    // Room
    void f_Private_Room_Load();
    void f_Private_Room_StartPlay();
    void f_Private_Room_End(JOB_TYPE winnerJobType);
    bool f_Private_Room_IsInDropZone(JOB_TYPE jobType, Vec3 position);

    // End
    void f_Private_RequestReward(bool isWin);
    void f_Private_ProcessRequestChestWhenPlayingWithBot(bool isWin);
    void f_Private_ShowResult(JOB_TYPE winnerJobType);
    void f_Private_AwaitRoomResult();
    Routine f_Coroutine_ShowResultOnItsWay();
    void f_Private_EndBattle(bool isWin);
    void f_Private_CountMatch(bool isWin);
    void f_Private_LeaveGameServer();
    void f_Private_UI_ShowResultPanel(bool isWin);
    void f_Private_UI_ShowEgg(NodeRef rewards) const;
    void f_Private_SaveRecord(bool isWin);
    void f_Private_BackToMainMenu();

    // Buttons and chat
    void f_Private_AttackButton();
    void f_Private_ProtectButton();
    void f_Private_UI_ToggleChatBoard();
    void f_Private_UI_PlayEmoticonsWhenClickButton(EMOTICON_TYPE type, JOB_TYPE jobType);
    Routine f_Coroutine_CloseEmoticonTab(EMOTICON_TYPE type, JOB_TYPE jobType);
    void f_Private_UI_PlayEmoticons(EMOTICON_TYPE type, JOB_TYPE jobType);

    DETAIL_STATE m_DetailState = DETAIL_STATE::NONE;
    TRADER_STATE m_TraderState = TRADER_STATE::NO_SPAWN;
    int m_LoadingSteps = 0;
    /// This screen runs in the room of a match rather than on a player's device.
    bool m_IsRoom = false;
    NodeRef m_TraderTransform;

    Handle<cPlayer> m_Player;
    bool m_AlreadyStart = false;
    /// Unscaled time when this screen came up; an online battle's room had opened before.
    float m_TimeEntered = 0;
    float m_ReconectTotalTime = 0;

    // Energy per second in each of the battle's three phases, and the lengths of the first two.
    float m_EnergyTime1 = 60;
    int m_EnergyCount1 = 1;
    float m_EnergyTime2 = 60;
    int m_EnergyCount2 = 2;
    int m_EnergyCount3 = 3;
    /// When the first phase began, moved on by every pause.
    float m_EnergyTime = 0;
    bool m_HasOpponentAccount = false;
    bool m_IsPauseGame = false;
    float m_PausedTime = 0;

    Handle<platform::Camera> m_MainCamera;
    float m_CameraDeltaZ = 0;
    Vec3 m_CameraAutoPosition{0};
    bool m_IsCameraStop = false;

    std::vector<NodeRef> m_CharacterGO_FullList;
    std::vector<NodeRef> m_CharacterGO_ProtectorList;
    std::vector<NodeRef> m_CharacterGO_AttackerList;
    std::int16_t m_CharacterIndexCount = 0;

    bool m_IsCardSelected = false;
    CARD_LEVEL_DATA m_CardSelectedData;
    NodeRef m_CardSelectedGO;
    NodeRef m_BGCardRecTransform;
    /// Follows the trader, shows where troops may go and carries the volumes that decide it.
    NodeRef m_ZoneGO;
    /// The room has one for each side, by JOB_TYPE, and switches it on only to judge a drop.
    std::array<NodeRef, 2> m_RoomZoneGO;
    bool m_PointerIsDragging = false;
    NodeRef m_PointerAvatarGOTransform;
    NodeRef m_PointerDecalGO;
    /// How the dragged troop and its mark look where the troop may stand, as their templates have them.
    Color m_PointerAvatarColour{1}, m_PointerDecalColour{1};
    long m_LastButtonFrame = -1;

    int m_WinnerChestID = -1;
    int m_WinnerScore = 0;
    int m_LoserScore = 0;
};

}  // namespace duskwend

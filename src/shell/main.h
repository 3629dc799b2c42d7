#pragma once

#include <string>

#include "shell/delegates.h"
#include "shell/game_state.h"
#include "shell/prelude.h"

namespace duskwend {

/// What happened to the cards of the player's deck, for analytics.
enum class LOG_CARD_TYPE { PICK, WIN, LOSE };

/// The application's root, which outlives every scene. It starts the game one step a frame, as a client or as the
/// server of one room, and then changes between the screens. A change loads the next screen's scene in the background:
/// until that is done the old state stays current.
class cMain : public Component, public SceneSingleton<cMain> {
public:
    enum class DETAIL_STATE { NONE, FIRST, STORE, IN_SCENE, START_SERVER, START_CLIENT };

    GAME_STATE m_CurrentGS = GAME_STATE::NONE;
    DETAIL_STATE m_DetailState = DETAIL_STATE::NONE;

    /// Makes this process the server of a room. Its program calls this before the first frame.
    void f_Public_SelectServerRole() { m_RoleState = DETAIL_STATE::START_SERVER; }

    /// Has the client's start-up end with this call instead of the splash screen.
    void f_Public_SelectFirstScreen(DELEGATE_TRIGGER enter) { m_EnterFirstScreen = std::move(enter); }

    GAME_STATE f_Public_GetGameState() const { return m_CurrentGS; }
    /// Leaves the current screen, and loads the splash screen or the main menu.
    void f_Public_ChangeGameState(GAME_STATE state);
    void f_Public_ChangeToActionPhase(int actionPhaseMapID);
    /// For a scene that the match's network loaded: only notes the state.
    void f_Public_ChangeGameStateFromServer(GAME_STATE state) { m_CurrentGS = state; }
    /// Forgets the session and goes back to the splash screen.
    void f_Public_RestartGame();
    static std::string f_Public_ActionPhaseSceneName(int actionPhaseMapID);

    /// Notes a successful login or relogin.
    void f_Public_SetTimeGetTime();

    void f_Public_CreateNotification();
    void f_Public_CancelNotification();
    void f_Public_LogEvent_Common(std::string_view eventString);
    void f_Public_LogEvent_AllCards(LOG_CARD_TYPE logCardType);

    void awake() override;
    void update() override;
    void onApplicationFocus(bool hasFocus) override { onApplicationPause(!hasFocus); }
    void onApplicationPause(bool pauseStatus) override;
    void onApplicationQuit() override;

private:
    void f_Private_First();
    void f_Private_Start();
    void f_Private_StartClient();
    void f_Private_StartServer();
    void f_Private_CheckBackKey();
    void f_Private_CheckRelogin();
    void f_Private_CheckNotification();
    void f_Private_StartLoading(std::string levelName, GAME_STATE gameState);
    Routine f_Private_LoadingLevel(std::string levelName, GAME_STATE gameState);

    /// The step that follows STORE.
    DETAIL_STATE m_RoleState = DETAIL_STATE::START_CLIENT;
    DELEGATE_TRIGGER m_EnterFirstScreen;
    /// Paused, or without focus.
    bool m_IsPause = false;
    /// The unscaled time of the last login or relogin; negative before the first.
    float m_GetTimeTime = -1;
    bool m_IsCreatedNotification = false;
};

}  // namespace duskwend

// The battle's buttons, the two orders and the chat.

#include <algorithm>
#include <array>
#include <map>

#include "battle/net/player.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "net/master/request_handler.h"
#include "platform/ui/rect.h"
#include "shell/convertor.h"
#include "shell/main.h"
#include "shell/resource_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

constexpr std::string_view k_ChatBoardPath = "dummy_bg/btn_dummy_chat_board";
/// The share of the screen's height at which the opponent speaks.
constexpr float k_OpponentChatHeight = 0.89f;

/// By EMOTICON_TYPE.
constexpr std::array<std::string_view, 10> k_EmoticonButtons{
    "btn_emoticon1",       "btn_emoticon2", "btn_emoticon3",   "btn_emoticon4",     "btn_word_goodluck",
    "btn_word_wellplayed", "btn_word_wow",  "btn_word_thanks", "btn_word_goodgame", "btn_word_oops"};

// The dialog is taken down first, so that it does not cover the outcome of the repeated request.
void f_RetryRewardRequest() {
    cDialogController::Instance()->f_Public_RemoveDialog(DIALOG_TYPE::AP_DISCONNECT_WHEN_END_GAME);
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_RetryLast();
}

void f_CloseDialogOrPanel(const Node& button) {
    if (cDialogController::Instance()->f_Public_CheckHasDialog()) {
        cDialogController::Instance()->f_Public_RemoveLastDialog();
    } else {
        // With no dialog open, the button belongs to a plain panel, taken to be the node two
        // levels above it. A button using this name must keep that nesting, or the wrong node is
        // destroyed.
        button.find("../..")->destroy();
    }
}

}  // namespace

// Dispatches a click by the name of its node: first the table of actions, then the emoticon list.
// A name found in neither does nothing, so renaming a button in a scene means renaming it here
// too.
void GS_ActionPhase::f_Public_ButtonUnclicked(NodeRef btnGO) {
    using Screen = GS_ActionPhase;
    // Built once and shared by every later screen, which is why the handlers capture nothing and
    // get the screen and button as arguments.
    static const std::map<std::string_view, void (*)(Screen&, Node&)> actions{
        {"btn_back", [](Screen& screen, Node&) { screen.f_Private_BackToMainMenu(); }},
        {"btn_select_card", [](Screen& screen, Node& button) { screen.f_Public_DragDrop_Click(button.parent()); }},
        {"btn_attack", [](Screen& screen, Node&) { screen.f_Private_AttackButton(); }},
        {"btn_protect", [](Screen& screen, Node&) { screen.f_Private_ProtectButton(); }},
        {"btn_chat", [](Screen& screen, Node&) { screen.f_Private_UI_ToggleChatBoard(); }},
        {"btn_retry", [](Screen&, Node&) { f_RetryRewardRequest(); }},
        {"btn_close_dialog", [](Screen&, Node& button) { f_CloseDialogOrPanel(button); }},
        {"btn_end_of_session_yes", [](Screen&, Node&) { cMain::Instance()->f_Public_RestartGame(); }},
        {"btn_exit",
         [](Screen&, Node&) { cDialogController::Instance()->f_Public_ShowDialog(DIALOG_TYPE::EXIT_GAME); }},
        {"btn_exit_game", [](Screen&, Node&) { world().quit(); }},
    };

    // Noted before the tutorial can refuse the click, so a refused click still counts as a button
    // press in this frame.
    m_LastButtonFrame = world().clock().frame();
    if (f_Battle_IsTutorial() && !cTutorialController::Instance()->f_Public_Check_ClickButton(btnGO)) return;

    if (const auto action = actions.find(btnGO->name()); action != actions.end()) {
        action->second(*this, *btnGO);
    } else if (const auto emoticon = std::ranges::find(k_EmoticonButtons, btnGO->name());
               emoticon != k_EmoticonButtons.end()) {
        // The position in k_EmoticonButtons is the enum value: "btn_word_wow" stands at index 6
        // and so becomes EMOTICON_TYPE 6. Reordering either list alone would send the wrong
        // emoticon.
        f_Private_UI_PlayEmoticonsWhenClickButton(static_cast<EMOTICON_TYPE>(emoticon - k_EmoticonButtons.begin()),
                                                  f_Battle_PlayerSide());
    }
}

// Offline the order takes effect at once. Online it is only sent through m_Player, and
// f_Public_ServerRequest_Attack runs the same process when the order comes back, so it is not
// applied twice here.
void GS_ActionPhase::f_Private_AttackButton() {
    if (!f_Battle_IsOnline()) f_Private_AttackProcess();
    if (m_Player) m_Player->f_Public_ClientRequest_Attack();
    for (const NodeRef& bush : f_Private_FindBushes()) {
        // A bush without a "decal" child is passed over.
        if (const NodeRef highlight = bush->find("decal")) highlight->setActive(false);
    }
    f_Battle_PlaySound("townbell");
}

// Follows the same split between offline and online as f_Private_AttackButton, but leaves the
// bushes' highlights alone.
void GS_ActionPhase::f_Private_ProtectButton() {
    if (!f_Battle_IsOnline()) f_Private_ProtectProcess();
    if (m_Player) m_Player->f_Public_ClientRequest_Protect();
    f_Battle_PlaySound("townbell");
}

void GS_ActionPhase::f_Private_UI_ToggleChatBoard() {
    const NodeRef board = m_GUIGO->find(k_ChatBoardPath);
    board->setActive(!board->isActiveInScene());
}

// Sends the emoticon, records it in online battles, and leaves the display to a coroutine. The
// player's own emoticon is shown from here, because f_Public_ServerRequest_Chat ignores it when it
// comes back.
void GS_ActionPhase::f_Private_UI_PlayEmoticonsWhenClickButton(EMOTICON_TYPE type, JOB_TYPE jobType) {
    if (m_Player) m_Player->f_Public_ClientRequest_Chat(type, jobType);
    if (f_Battle_IsOnline()) m_RecordManager.f_Public_Cmd_Chat(type, jobType);
    startRoutine(f_Coroutine_CloseEmoticonTab(type, jobType));
}

// The first wait lets the frame of the click finish before the board is hidden; the second puts
// the emoticon off until the end of the next frame, when the board is already gone.
Routine GS_ActionPhase::f_Coroutine_CloseEmoticonTab(EMOTICON_TYPE type, JOB_TYPE jobType) {
    co_await endOfFrame();
    m_GUIGO->find(k_ChatBoardPath)->setActive(false);
    co_await endOfFrame();
    f_Private_UI_PlayEmoticons(type, jobType);
}

void GS_ActionPhase::f_Private_UI_PlayEmoticons(EMOTICON_TYPE type, JOB_TYPE jobType) {
    const NodeRef emoticon =
        cResourceController::Instance()->f_Instantiate(cConvertor::f_Convert_EmoticonType_To_Prefabname(type));
    // The player's own emoticon stays where its prefab puts it; only the opponent's is moved.
    if (jobType == f_Battle_PlayerSide()) return;
    platform::ui::Rect& rect = platform::ui::Rect::of(*emoticon->find("dummy"));
    // Only the vertical anchors change: a minimum of (0.5, 0.2) becomes (0.5, 0.89). Zeroing the
    // anchored position then drops the prefab's own offset, which was meant for the old anchors.
    rect.setAnchors({rect.anchorMin().x, k_OpponentChatHeight}, {rect.anchorMax().x, k_OpponentChatHeight});
    rect.setAnchoredPosition(Vec2(0));
}

void GS_ActionPhase::f_Public_ServerRequest_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType) {
    // The player's own words were shown when they were sent.
    if (jobType != f_Battle_PlayerSide()) f_Private_UI_PlayEmoticons(chatID, jobType);
}

// Recorded chat passes through the same filter as live chat, so only lines from the side opposite
// to the player's are shown.
void GS_ActionPhase::f_Public_Replay_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType) {
    f_Public_ServerRequest_Chat(chatID, jobType);
}

}  // namespace duskwend

// The sound switches, and signing in to the games service and the social network. A sign-in only yields a proof of
// who the player is; the master server's answer to it links the account.

#include "data/data_manager.h"
#include "net/master/request_handler.h"
#include "platform/services/games_service.h"
#include "platform/ui/utf8.h"
#include "shell/global_settings.h"
#include "shell/log.h"
#include "shell/sound_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using platform::GamesService;
using platform::SocialNetwork;

// Leaves a pause between setting up the games service and the silent sign-in.
constexpr float k_SilentSignInDelay = 1;

GamesService& f_Games() {
    return world().service<GamesService>();
}

SocialNetwork& f_Social() {
    return world().service<SocialNetwork>();
}

void f_Debug(std::string_view text) {
    cLog::Instance()->f_Debug(text);
}

/// A completion for an outside client, which may well finish after the menu has been left.
template <class... Args>
auto f_WhileInMenu(Handle<GS_MainMenu> menu, void (GS_MainMenu::*callback)(Args...)) {
    // The lambda holds a handle and tests it at the time of the call, so a result that comes after
    // the menu is gone is dropped. Its parameters are taken from the member's own signature.
    return [menu, callback](Args... args) {
        if (menu) (menu.get()->*callback)(args...);
    };
}

// Runs before both the silent and the asked-for sign-in. The token and the code are requested here
// because f_Private_Social_ProcessAuthentication turns away a sign-in that lacks either.
void f_SetUpGamesService() {
    f_Games().initialise({.requestServerAuthCode = true, .forceRefresh = false, .requestIdToken = true});
}

void f_LogSignIn(bool success) {
    if (!success) return f_Debug("Authentication failed");
    const GamesService::User user = f_Games().user();
    f_Debug(
        fmt::format("Authentication successful: name = {}, id = {}, underage = {}", user.name, user.id, user.underage));
}

/// Cut between characters, never inside one.
std::string f_DisplayName(std::string_view name) {
    const auto longest = static_cast<std::size_t>(cGlobalSettings::Instance()->m_TotalUserNameLength);
    // The limit counts decoded characters, not bytes. With a limit of 4, "Zoë K" becomes "Zoë "
    // with its space, which is 5 bytes long; a shorter name passes whole.
    return platform::ui::encodeUtf8(platform::ui::decodeUtf8(name).substr(0, longest));
}

// The completion of initialise carries no result, so success has to be asked for here before
// anything else uses the network.
bool f_ActivateSocialNetwork() {
    if (!f_Social().isInitialised()) {
        f_Debug("Failed to Initialize the Facebook SDK");
        return false;
    }
    f_Social().reportActivation();
    return true;
}

/// Why a profile query's result is of no use; empty when it is.
std::string f_ProfileProblem(const SocialNetwork::Result& result) {
    // An error outranks a cancellation, and only an answer with neither is checked for being
    // empty. An empty return therefore means that there is text to parse.
    if (!result.error.empty()) return "Error Response: " + result.error;
    if (result.cancelled) return "Cancelled Response: " + result.rawAnswer;
    return result.rawAnswer.empty() ? "Empty Response" : "";
}

}  // namespace

void GS_MainMenu::f_Private_Settings_TurnOffMusic() {
    cSoundController::Instance()->f_Public_TurnOffBGMusic();
}

void GS_MainMenu::f_Private_Settings_TurnOnMusic() {
    cSoundController::Instance()->f_Public_TurnOnBGMusic();
}

void GS_MainMenu::f_Private_Settings_TurnOffSFX() {
    cSoundController::Instance()->f_Public_TurnOffSFX();
}

void GS_MainMenu::f_Private_Settings_TurnOnSFX() {
    cSoundController::Instance()->f_Public_TurnOnSFX();
    // The tap's own sound came while effects were still off.
    cSoundController::Instance()->f_Public_PlaySound("tap_button");
}

// Takes up the links that the account already has. The Google part comes first because the
// Facebook check may leave the method. Neither path sends the master server a request.
void GS_MainMenu::f_Private_Social_ResumeLinks() {
    const cDataManager& data = *cDataManager::Instance();
    if (data._isLinkedGoogle()) {
        f_SetUpGamesService();
        after("f_Invoke_AuthenticateGoogleAuto", k_SilentSignInDelay, [this] { f_Invoke_AuthenticateGoogleAuto(); });
    }
    if (!data._isLinkedFacebook()) return;
    // The network may have been initialised already, and then only the activation is left to
    // report.
    if (f_Social().isInitialised()) return f_Private_Facebook_Callback_InitAuto();
    // The hide callback is passed without f_WhileInMenu, since it touches only the world's clock
    // and needs no menu.
    f_Social().initialise(f_WhileInMenu(this, &GS_MainMenu::f_Private_Facebook_Callback_InitAuto),
                          f_Private_Facebook_Callback_OnHideGame);
}

void GS_MainMenu::f_Private_Social_ConnectGoogle(float delay) {
    f_SetUpGamesService();
    after("f_Invoke_AuthenticateGoogle", delay, [this] { f_Invoke_AuthenticateGoogle(); });
}

void GS_MainMenu::f_Invoke_AuthenticateGoogleAuto() {
    // Nothing remains to be done here when signed in, unlike in f_Invoke_AuthenticateGoogle, which
    // still has to send the proof.
    if (f_Games().isSignedIn()) return;
    f_Games().signInSilently(f_WhileInMenu(this, &GS_MainMenu::f_Private_Social_ProcessAuthenticationAuto));
}

// A silent attempt ends in the log whichever way it goes: no dialog, no sign-out and no request to
// link.
void GS_MainMenu::f_Private_Social_ProcessAuthenticationAuto(bool success) {
    f_LogSignIn(success);
}

void GS_MainMenu::f_Invoke_AuthenticateGoogle() {
    // An existing sign-in counts as a success, so its proof is sent without asking the player
    // again.
    if (f_Games().isSignedIn()) return f_Private_Social_ProcessAuthentication(true);
    f_Games().signIn(f_WhileInMenu(this, &GS_MainMenu::f_Private_Social_ProcessAuthentication));
}

void GS_MainMenu::f_Private_Social_ProcessAuthentication(bool success) {
    GamesService& games = f_Games();
    f_LogSignIn(success);
    if (!success) return games.signOut();
    if (games.idToken().empty() || games.serverAuthCode().empty()) {
        f_Debug("The games service's sign-in came without a token");
        // Signing out matters for the next try: were the player still signed in,
        // f_Invoke_AuthenticateGoogle would skip signIn and meet the same missing token.
        return games.signOut();
    }
    m_SocialName = f_DisplayName(games.user().name);
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_AuthenticationGoogle(
        games.idToken(), games.user().id, m_SocialName);
}

// Starts a chain in which each step begins the next from its completion: initialise, log in, query
// the profile, then send the name to the master server.
void GS_MainMenu::f_Private_Facebook_Connect() {
    if (f_Social().isInitialised()) return f_Private_Facebook_Callback_Init();
    f_Social().initialise(f_WhileInMenu(this, &GS_MainMenu::f_Private_Facebook_Callback_Init),
                          f_Private_Facebook_Callback_OnHideGame);
}

void GS_MainMenu::f_Private_Facebook_Callback_InitAuto() {
    // The result is ignored because nothing follows in the automatic path; a failure has been
    // logged by then.
    f_ActivateSocialNetwork();
}

void GS_MainMenu::f_Private_Facebook_Callback_Init() {
    if (!f_ActivateSocialNetwork()) return;
    f_Social().logIn({"public_profile", "email", "user_friends"},
                     f_WhileInMenu(this, &GS_MainMenu::f_Private_Facebook_Callback_Login));
}

void GS_MainMenu::f_Private_Facebook_Callback_OnHideGame(bool isGameShown) {
    // Stops the game's time while the game is hidden. On return the scale becomes 1, whatever it
    // was before.
    world().clock().setScale(isGameShown ? 1 : 0);
}

void GS_MainMenu::f_Private_Facebook_Callback_Login(const SocialNetwork::Result& /*result*/) {
    // The login state decides, not the result passed in, so an error is also logged as a cancelled
    // login.
    if (!f_Social().isLoggedIn()) {
        f_Social().logOut();
        return f_Debug("User cancelled login");
    }
    f_Social().query("/me", f_WhileInMenu(this, &GS_MainMenu::f_Private_Facebook_Callback_GetName));
}

// The one step of this chain that tells the player of a failure; the earlier ones only log it.
void GS_MainMenu::f_Private_Facebook_Callback_GetName(const SocialNetwork::Result& result) {
    if (const std::string problem = f_ProfileProblem(result); !problem.empty()) {
        f_Debug("The profile query failed\n" + problem);
        return m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::LINK_FACEBOOK_FAILED);
    }
    f_Debug("The profile query succeeded\nSuccess Response: " + result.rawAnswer);
    // Parsed only now, because f_ProfileProblem has ruled out an empty answer.
    m_SocialName = f_DisplayName(Json::parse(result.rawAnswer)["name"].asString());
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_AuthenticationFacebook(m_SocialName);
}

}  // namespace duskwend

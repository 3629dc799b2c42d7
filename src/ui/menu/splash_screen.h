#pragma once

#include "shell/prelude.h"

namespace duskwend {

class cDialogController;
enum class DIALOG_TYPE;

/// The first screen: the logo, then the title picture while the player is logged in.
///
/// The screen is not told when a login succeeds. Three seconds after each attempt it looks for an access token, and
/// either enters the main menu or says that it cannot connect; a dialog that is open by then has the word instead.
class GS_SplashScreen : public Component, public FoundSingleton<GS_SplashScreen> {
public:
    void configure(Fields& fields) override;
    void awake() override;
    void start() override;
    void update() override;

    void f_Public_ButtonUnclicked(NodeRef btnGO);
    void f_Public_ProcessBackkey();

    // The master server's refusals of a login
    void f_Public_DifferentVersion();
    void f_Public_Maintain();

private:
    void f_Private_ActiveSplashScreen();
    void f_Private_StartLoginToServer(bool useOldVersion, bool isOtherDevice);
    void f_Private_AfterWaitingLoginToServer();
    void f_Private_EnterMainMenu();
    void f_Private_SwapDialog(DIALOG_TYPE from, DIALOG_TYPE to);

    NodeRef m_GUILogo;
    NodeRef m_GUISplashScreen;
    cDialogController* m_DialogSupporter = nullptr;
    bool m_ChangeScene = false;
    /// The player has agreed to go on with this version; a login from another device then says so again.
    bool m_IsAgree = false;
};

}  // namespace duskwend

#pragma once

#include <string>

#include "shell/prelude.h"

namespace duskwend {

/// The game's configuration. The start scene overrides the defaults below, and the deployment's settings override the
/// start scene; docs/settings.md lists the key of each.
class cGlobalSettings : public Component, public SceneSingleton<cGlobalSettings> {
public:
    std::string m_GameName = "QN";
    /// Sent at login, and written into the local save.
    std::string m_GameVersionServer = "1.0.0";
    /// Shown on the splash screen.
    std::string m_GameVersionClient = "v0.2.2a";

    // The master server
    std::string m_ServerIP = "127.0.0.1";
    bool m_UseHTTPS = false;
    int m_Port = 1099;

    /// The troop and spell places of a deck.
    int m_TotalCharType = 5;
    int m_TotalSpellType = 2;
    /// The share of a spell's damage that the trader takes.
    float m_SpellToTraderMultiple = 0.8f;
    /// These two say where the battle camera stops following.
    float m_TraderMoveSpeed = 0.635f;
    float m_TraderStopTime = 100;
    /// Names taken from an outside account are cut to this many characters.
    int m_TotalUserNameLength = 10;

    /// Shows the frame time.
    bool m_FPS = true;
    bool m_DebugLog = true;
    /// Troops and spells use the numbers of their templates instead of the catalogue's.
    bool m_TestingCharacterData = true;
    /// Wipes the local storage at start-up.
    bool m_ResetLocalData = false;

    void configure(Fields& fields) override;
    void awake() override;

private:
    template <class Visit>
    void f_Private_ForEachField(Visit visit);
};

/// Ends the program over something that the game cannot start without, with one line that names it.
void f_FailStartUp(const std::exception& failure);

}  // namespace duskwend

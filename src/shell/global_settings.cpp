/*
 * Fills the configuration in two passes over one list of fields: configure reads the scene's
 * values, and awake then lays the deployment's settings over them. The overloads of f_Override
 * pick the reader that fits a field's type. A setting that cannot be read ends the program through
 * f_FailStartUp, which cMain also uses for a failed start.
 */
#include "shell/global_settings.h"

#include "platform/core/error.h"
#include "platform/core/settings.h"

namespace duskwend {
namespace {

using platform::Settings;

// The current value goes in as the fallback, so a key that is not set leaves the scene's value or
// the default in place.
void f_Override(const Settings& settings, std::string_view key, std::string& value) {
    value = settings.text(key, value);
}

void f_Override(const Settings& settings, std::string_view key, bool& value) {
    value = settings.flag(key, value);
}

// The key's ending selects the reader: "master_port" is read as a port, "deck_troops" as a plain
// integer. A new port setting therefore needs a key that ends in "_port".
void f_Override(const Settings& settings, std::string_view key, int& value) {
    value = key.ends_with("_port") ? settings.port(key, value) : settings.integer(key, value);
}

void f_Override(const Settings& settings, std::string_view key, float& value) {
    value = static_cast<float>(settings.number(key, value));
}

}  // namespace

// The single list of configurable fields, each with its name in the scene, its settings key and
// its member. A field left out here keeps its default whatever the scene or the settings say. The
// visitor takes the member by reference and must accept string, bool, int and float.
template <class Visit>
void cGlobalSettings::f_Private_ForEachField(Visit visit) {
    visit("m_GameName", "game_name", m_GameName);
    visit("m_GameVersionServer", "game_version", m_GameVersionServer);
    visit("m_GameVersionClient", "client_version", m_GameVersionClient);
    visit("m_ServerIP", "master_host", m_ServerIP);
    visit("m_UseHTTPS", "use_https", m_UseHTTPS);
    visit("m_Port", "master_port", m_Port);
    visit("m_TotalCharType", "deck_troops", m_TotalCharType);
    visit("m_TotalSpellType", "deck_spells", m_TotalSpellType);
    visit("m_SpellToTraderMultiple", "spell_to_trader_multiple", m_SpellToTraderMultiple);
    visit("m_TraderMoveSpeed", "trader_move_speed", m_TraderMoveSpeed);
    visit("m_TraderStopTime", "trader_stop_time", m_TraderStopTime);
    visit("m_TotalUserNameLength", "user_name_length", m_TotalUserNameLength);
    visit("m_FPS", "fps", m_FPS);
    visit("m_DebugLog", "debug_log", m_DebugLog);
    visit("m_TestingCharacterData", "testing_character_data", m_TestingCharacterData);
    visit("m_ResetLocalData", "reset_local_data", m_ResetLocalData);
}

void cGlobalSettings::configure(Fields& fields) {
    f_Private_ForEachField([&](std::string_view field, std::string_view, auto& value) { fields.read(field, value); });
}

void cGlobalSettings::awake() {
    const Settings& settings = world().service<Settings>();
    try {
        f_Private_ForEachField(
            [&](std::string_view, std::string_view key, auto& value) { f_Override(settings, key, value); });
    } catch (const platform::Error& failure) {
        // Fields visited before the failing one have already been overridden.
        f_FailStartUp(failure);
    }
}

void f_FailStartUp(const std::exception& failure) {
    log::error("Cannot start: {}", failure.what());
    world().quit(EXIT_FAILURE);
}

}  // namespace duskwend

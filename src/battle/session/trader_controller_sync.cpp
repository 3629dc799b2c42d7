// What the players see of the trader's health, and how that reaches them from the room.

#include "battle/session/battle_context.h"
#include "battle/session/trader_controller.h"
#include "battle/units/floating_effects.h"
#include "data/data_manager.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/resource_controller.h"
#include "shell/ui_helpers.h"

namespace duskwend {
namespace {

namespace net = platform::net;

constexpr std::uint32_t kRpcRpc_Effect_Heal = 0xFFCB21FA;
constexpr std::uint32_t kRpcRpc_Effect_Critical = 0xB7A972B1;
// Shared by f_Private_SetCurrentHP, writeState and readState; another synced field would need a
// bit of its own.
constexpr std::uint32_t k_HPDirtyBit = 1;

/// Fainter than a troop's, since the trader is often hit many times a second.
const platform::Color k_WoundFlash{1, 1, 1, 0.35f};
/// How far up the screen the bar floats, measured along the ground.
constexpr float k_HPBarDistance = 4;
const Vec3 k_HealEffectPosition{0, 3, 0};

}  // namespace

const net::CallTable& cTraderController::callTable() {
    static const net::CallTable table{
        "cTraderController",
        {net::clientCall<&cTraderController::Rpc_Effect_Heal>(kRpcRpc_Effect_Heal, "Rpc_Effect_Heal"),
         net::clientCall<&cTraderController::Rpc_Effect_Critical>(kRpcRpc_Effect_Critical, "Rpc_Effect_Critical")}};
    return table;
}

// OnInit, damage and healing change the HP through here, which marks it for sending and refreshes
// the bar. Values that arrive from the room are stored directly instead.
void cTraderController::f_Private_SetCurrentHP(int hp) {
    setSynced(m_CurrentHP, hp, k_HPDirtyBit);
    f_Private_UI_ShowHP();
}

// The first state is the HP alone; a later one is the mask of changed bits, followed by the HP if
// its bit is set. An HP of 80 is thus written as 80 at first and as 1, 80 in an update. readState
// must read in exactly this order.
bool cTraderController::writeState(net::Writer& writer, bool isInitial) {
    if (!isInitial) writer.writePacked(dirtyBits());
    const bool hasHP = isInitial || (dirtyBits() & k_HPDirtyBit) != 0;
    if (hasHP) writer.writePacked(m_CurrentHP);
    return hasHP;
}

void cTraderController::readState(net::Reader& reader, bool isInitial) {
    if (isInitial) {
        // Only stores the value; refreshing the bar and noticing a death belong to updates.
        m_CurrentHP = reader.readPackedInt();
    } else if ((reader.readPacked() & k_HPDirtyBit) != 0) {
        f_ClientOnly_SyncVarsChangeHP(reader.readPackedInt());
    }
}

void cTraderController::f_ClientOnly_SyncVarsChangeHP(int currentHP) {
    if (!net::isClientActive()) {
        log::warning("f_ClientOnly_SyncVarsChangeHP called on a peer that is no client");
        return;
    }
    // Remembered before the value is overwritten, so that only the step from living to dead starts
    // the death: 12 to 0 does, 0 to 0 does not. The bar is refreshed first because the death
    // removes it.
    const bool wasAlive = m_CurrentHP > 0;
    m_CurrentHP = currentHP;
    f_Private_UI_ShowHP();
    if (wasAlive && m_CurrentHP <= 0) f_Private_PreprocessWhenDead();
}

void cTraderController::f_Public_Effect_Heal() {
    // The server passes the effect on to the clients; any other peer shows it on the spot.
    isServer() ? send<&cTraderController::Rpc_Effect_Heal>() : Rpc_Effect_Heal();
}

void cTraderController::f_Public_Effect_Critical() {
    isServer() ? send<&cTraderController::Rpc_Effect_Critical>() : Rpc_Effect_Critical();
}

void cTraderController::Rpc_Effect_Heal() {
    f_Effect_ShowHeal(node(), k_HealEffectPosition);
}

void cTraderController::Rpc_Effect_Critical() {
    // The camera and the offset are set by f_Private_UI_CreateHPBar, so OnInit must have run on
    // this peer.
    f_Effect_ShowCritical(*m_MainCamera, m_CurrentPosition + m_HPDeltaPosition);
}

void cTraderController::f_Private_UI_CreateHPBar() {
    // The attacker watches from the far end of the path.
    const bool isAttacker = f_Battle_IsPlayerAttacker();
    // The two sides look along the path from opposite ends, so the same shift up the screen is -4
    // in z for the attacker and +4 for the protector.
    m_HPDeltaPosition = Vec3(0, 0, isAttacker ? -k_HPBarDistance : k_HPBarDistance);
    m_ModelTransform->get<platform::Model>()->setMaterial(isAttacker ? "red" : "blue");
    m_MainCamera = world().find("camera")->get<platform::Camera>();

    m_HPBarGO = cResourceController::Instance()->f_Instantiate(isAttacker ? "gui_hp_red_trader" : "gui_hp_blue_trader");
    m_HPBGGO = m_HPBarGO->find("bg");
    m_HPSlider = m_HPBGGO->getAllBelow<platform::ui::Slider>().at(0);
    m_RoadSlider = m_HPBarGO->find("road")->get<platform::ui::Slider>();
    m_HPBarHPValue = m_HPBGGO->find("txt_hp")->get<platform::ui::Text>();
    f_SetSprite(m_HPBGGO, "img_level", f_Battle_LevelIcon(cDataManager::Instance()->_traderUserLevel()));
    // Both calls use the members filled in above, so they have to stay at the end.
    f_Private_UI_ShowHP();
    f_Private_UI_MoveHPBar();
}

void cTraderController::f_Private_UI_ShowHP() {
    // There is no bar on a server, before it is created or after the trader's death.
    if (!m_HPBarGO) return;
    // The slider still holds the share shown last, so this must precede setValue. A fall from 1 to
    // 0.8 flashes the model, a heal from 0.8 to 0.9 does not.
    if (_percentHP() < m_HPSlider->value()) m_ModelTransform->get<platform::Model>()->flash(k_WoundFlash);
    m_HPSlider->setValue(_percentHP());
    m_HPBarHPValue->setText(std::to_string(m_CurrentHP));
}

void cTraderController::f_Private_UI_MoveHPBar() {
    // Before the canvas is laid out its rectangle has no size, and a screen point would be meaningless.
    if (!m_HPBarGO || m_HPBarGO->get<platform::ui::Rect>()->size() == Vec2(0)) return;
    m_HPBGGO->setPosition(Vec3(Vec2(m_MainCamera->worldToScreen(m_CurrentPosition + m_HPDeltaPosition)), 0));
    const float startZ = m_TradePathList.front().z;
    // Progress is measured in z alone: on a path from z -10 to z 10, a trader at -5 gives 5 / 20 =
    // 0.25. Either direction works, as both differences change sign together, but the two ends
    // must differ in z.
    m_RoadSlider->setValue((m_CurrentPosition.z - startZ) / (m_TradePathList.back().z - startZ));
}

void cTraderController::f_Private_UI_RemoveHPBar() {
    // The exchange empties the member as the bar is handed back, so later refreshes, moves and
    // removals find none and do nothing.
    if (m_HPBarGO) cResourceController::Instance()->f_Pool_Disable_Or_Destroy(std::exchange(m_HPBarGO, {}));
}

}  // namespace duskwend

/*
 * Plays a battle through the pointer, as a person would. A scripted player built from the battle
 * deck picks a card and a spot on the ground, the camera turns that spot into a screen point, and
 * the journey drags the card there.
 */
#include "support/battle_play.h"

#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/trader_controller.h"
#include "data/card_total_data_manager.h"
#include "platform/render/camera.h"
#include "support/journey.h"
#include "support/scripted_player.h"

namespace duskwend {

Vec2 onScreen(Vec3 ground) {
    return world().find("camera")->get<platform::Camera>()->worldToScreen(ground);
}

void waitForTrader(Journey& player) {
    player.waitUntil("the trader", [] {
        const Handle<GS_ActionPhase> screen = GS_ActionPhase::Instance();
        // playUntil uses the screen and its trader without checking them, so this wait belongs
        // before it.
        return screen && screen->m_TraderController;
    });
}

void playUntil(Journey& player, const std::function<bool()>& isEnough,
               const std::function<void(Vec2 from, Vec2 to)>& onDrag) {
    const Handle<GS_ActionPhase> screen = GS_ActionPhase::Instance();
    std::vector<CARD_ID> deck;
    for (const CARD_TOTAL_DATA& card : f_Battle_Deck().f_Public_GetAllCards()) deck.push_back(card.m_CardID);
    ScriptedPlayer mind(f_Battle_PlayerSide(), deck, 1);
    while (screen->m_TraderController->_detailState() == cTraderController::DETAIL_STATE::MOVE && !isEnough()) {
        if (const std::optional<Move> move = mind.choose(screen->m_APCostSupporter.m_APCostData_Player)) {
            // Both ends are worked out first, so that onDrag hears of the drag before it starts.
            const Vec2 from = player.reach(move->card._name()), to = onScreen(move->ground);
            if (onDrag) onDrag(from, to);
            player.drag(from, to);
        }
        // Time has to pass even when no move was found, or the loop would never see the battle
        // change.
        player.run(0.2);
    }
}

}  // namespace duskwend

/*
 * Registers the component types of the battle session, so that scenes can create them; a new
 * component of this folder has to be added to the list.
 */
#include "battle/session/components.h"

#include "battle/session/action_phase.h"
#include "battle/session/bot_trigger.h"
#include "battle/session/checking_bot.h"
#include "battle/session/drag_drop_controller.h"
#include "battle/session/trader_controller.h"
#include "platform/scene/component_types.h"

namespace duskwend {

void registerBattleSessionComponents(platform::ComponentTypes& types) {
    types.add<GS_ActionPhase, cTraderController, cBotTrigger, cCheckingBot, cDragDropController>();
}

}  // namespace duskwend

/*
 * Reads one master server answer and gives the handlers a shared way to judge its code and store
 * what it brings. A handler builds a cAnswer first, branches on the codes it knows, and leaves the
 * rest to the code policy, directly or through f_Accept. The storing functions write into the one
 * data manager without looking at the code, so they belong after that check. They do not save the
 * game; that is left to the handler.
 */
#include "net/master/answer.h"

#include "shell/log.h"
#include "tutorial/tutorial_controller.h"
#include "ui/card_views.h"
#include "ui/menu/showing_menu.h"

namespace duskwend {
namespace {

void f_GainCards(const Json& gains, CARD_TYPE type) {
    cDataManager& data = f_Data();
    cCardTotalDataManager& collection = data.m_CardManager.m_UserCards;
    for (const Json& gain : gains.items()) {
        const std::optional<CARD_ID> card = f_KnownCard(gain["id"], type);
        if (!card) continue;
        // Asked before the card is added below, or a new card would already count as owned and
        // never be announced.
        if (!collection.f_Public_ExistCardID(*card)) data.m_NotificationManager.f_Public_Army_AddNewCard(*card);
        data.m_RatingManager.f_Public_OpenCard(*card);
        collection.f_Public_AddCard(*card, gain["num"].asInt(), 0);
    }
}

/// A guided step asks only for what the account allows, and lets the player do nothing else. If that is refused, it has
/// been done already and its answer was lost, and only a new login puts the step right.
bool f_StrandsTutorial(RESPONSE_TYPE code) {
    if (code != RESPONSE_TYPE::DATA_EMPTY && code != RESPONSE_TYPE::NOT_ENOUGH_GOLD_TO_BUY_CARD) return false;
    return f_ShowingMenu() && cTutorialController::Instance()->_currentTutorialStep() < TUTORIAL_STEPS::DONE_FIRST_STEP;
}

}  // namespace

// Only a view of the handler's name is kept, so the name must outlive the answer, as __func__
// does.
cAnswer::cAnswer(std::string_view handlerName, const cRequestDataBase& request, const std::string& text)
    : m_HandlerName(handlerName), m_Root(Json::parse(text)) {
    if (f_HasSecretAnswer(request.m_RequestType)) {
        f_Trace(handlerName);
    } else {
        f_Trace(handlerName, "result = {}", text);
    }
}

void cAnswer::f_ApplyCodePolicy(std::string_view warning) const {
    if (_code() == RESPONSE_TYPE::TOKEN_EXPIRED || f_StrandsTutorial(_code())) {
        cDialogController::Instance()->f_Public_ShowDialog(DIALOG_TYPE::SESSION_EXPIRED);
    } else if (_code() == RESPONSE_TYPE::SYSTEM_IN_MAINTAIN) {
        // With no menu showing, maintenance passes without a dialog or a warning line.
        if (const auto menu = f_ShowingMenu()) menu->f_Public_Maintain();
    } else {
        f_Warn(warning);
    }
}

bool cAnswer::f_Accept(std::string_view warning) const {
    if (_code() == RESPONSE_TYPE::SUCCESS) return true;
    f_ApplyCodePolicy(warning);
    return false;
}

void cAnswer::f_Warn(std::string_view warning) const {
    log::warning("{} (code {})", warning.empty() ? m_HandlerName : warning, static_cast<int>(_code()));
}

std::optional<CARD_ID> f_KnownCard(const Json& number, CARD_TYPE type) {
    const CARD_ID card(number.asInt(-1), type);
    return f_IsInCatalogue(card) ? std::optional(card) : std::nullopt;
}

void f_StoreMoney(const Json& node) {
    f_Data().set_totalGold(node["gold"].asInt());
    f_Data().set_totalGem(node["ruby"].asInt());
}

// Money is stored as totals but cards are added up, so a second call for the same answer would
// count its cards twice.
void f_StoreEggReward(const cAnswer& answer) {
    f_StoreMoney(answer._root());
    f_GainCards(answer["card_char_plus"], CARD_TYPE::CHAR);
    f_GainCards(answer["card_spell_plus"], CARD_TYPE::SPELL);
}

bool f_StoreQuest(const Json& node) {
    // Leaves before touching the quest manager, so the stored quest stays as it was.
    if (!node.has("quest_id")) return false;
    f_Data().m_DailyQuestManager.f_Public_SetQuestFromServer(node["quest_id"].asInt(), node["quest_name"].asString(),
                                                             node["quest_count"].asInt(), node["action_count"].asInt());
    return true;
}

}  // namespace duskwend

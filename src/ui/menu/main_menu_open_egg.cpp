// The overlay on which an egg is opened: the closed egg, one reward per tap, and a summary of them all.
//
// A tap sends a card flying out of the shell, and the animation's event turns it over into the next reward. A tap
// while the card is still in the air turns it over at once.

#include "data/data_manager.h"
#include "platform/animation/animator.h"
#include "shell/convertor.h"
#include "shell/sound_controller.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_views.h"
#include "ui/presentation.h"

namespace duskwend {
namespace {

// Stands in when the reply carries no usable egg id, so that there is still a picture to show.
constexpr int k_DefaultEggID = 7;

// Written twice per reward: with the count before the reveal as the card flies up, and with one
// less as it turns over.
constexpr std::string_view k_RewardsLeft = "step1/icon_egg_number/txt_value";
constexpr std::string_view k_BrokenEgg = "step1/gui_effect_open_egg2";

struct EGG_REWARD {
    enum class KIND { GOLD, GEMS, CARD };

    KIND m_Kind;
    int m_Amount;
    // Filled in for cards alone; gold and gems leave it at its default, so the kind must be
    // checked before it is used.
    CARD_ID m_CardID{};

    std::string _gainText() const { return fmt::format("+{}", m_Amount); }
};
using KIND = EGG_REWARD::KIND;

/// The last word of the names of each kind's panels.
constexpr std::pair<KIND, std::string_view> k_PanelNames[] = {
    {KIND::GOLD, "gold"}, {KIND::GEMS, "ruby"}, {KIND::CARD, "card"}};

/// In the order in which they are revealed. A card that this version does not know is left out.
std::vector<EGG_REWARD> f_Rewards(const Json& node) {
    std::vector<EGG_REWARD> rewards;
    // An amount of zero is no reward and must not cost the player a tap. With 50 gold, no gems,
    // two troops and one spell, the list has four entries.
    if (const int gold = node["gold_plus"].asInt(); gold > 0) rewards.push_back({KIND::GOLD, gold});
    if (const int gems = node["ruby_plus"].asInt(); gems > 0) rewards.push_back({KIND::GEMS, gems});
    for (const CARD_TYPE cardType : {CARD_TYPE::CHAR, CARD_TYPE::SPELL}) {
        for (const Json& entry : node[cardType == CARD_TYPE::CHAR ? "card_char_plus" : "card_spell_plus"].items()) {
            const CARD_ID cardID(entry["id"].asInt(), cardType);
            if (f_IsInCatalogue(cardID)) rewards.push_back({KIND::CARD, entry["num"].asInt(), cardID});
        }
    }
    return rewards;
}

/// Shows the panel of one kind of reward, or none, and returns it.
NodeRef f_ShowPanel(NodeRef parent, std::string_view prefix, std::optional<KIND> shownKind) {
    NodeRef shown;
    for (const auto& [kind, name] : k_PanelNames) {
        const NodeRef panel = parent->find(fmt::format("{}{}", prefix, name));
        // An empty optional equals none of the kinds, so every panel is hidden and the returned
        // reference stays null.
        panel->setActive(kind == shownKind);
        if (kind == shownKind) shown = panel;
    }
    return shown;
}

void f_DrawCardReward(NodeRef panel, CARD_ID cardID) {
    const CARD_PROPERTIES_INFO& card = f_Catalogue(cardID);
    f_SetText(
        panel, "txt_name",
        cardID._isTroop() ? card.m_TroopName : cConvertor::f_Convert_SpellCardID_To_SpellName(cardID.m_CardIDNumber));
    f_SetTextID(panel, "txt_type", f_RarityLook(card.m_Rarity).m_TextID);
    f_DrawCardPicture(panel->find("card"), "frame", cardID);
    f_ShowRarityEffect(panel, card.m_Rarity);
    f_DrawCardProgress(panel->find("bar"), cardID);
}

void f_DrawReward(NodeRef overlay, const EGG_REWARD& reward) {
    const cDataManager& data = *cDataManager::Instance();
    const NodeRef panel = f_ShowPanel(overlay, "step1/open_", reward.m_Kind);
    f_SetText(panel, "txt_value", reward._gainText());
    switch (reward.m_Kind) {
        // The gain is shown next to the total from the data manager, which is read at the moment
        // of drawing and not added up here.
        case KIND::GOLD: return f_SetText(panel, "bg_current_gold/txt_value", data._totalGold());
        case KIND::GEMS: return f_SetText(panel, "bg_current_ruby/txt_value", data._totalGem());
        case KIND::CARD: return f_DrawCardReward(panel, reward.m_CardID);
    }
}

/// Rewards beyond the last slot are left out.
void f_DrawSummary(NodeRef slots, const std::vector<EGG_REWARD>& rewards) {
    for (const NodeRef& slot : slots->children()) {
        // The slot's number is the place in the reward list, so the summary keeps the order of the
        // reveals.
        const int index = f_NumberInName(*slot);
        // Slots without a reward are hidden, and the check below keeps the list from being read
        // past its end.
        slot->setActive(index < std::ssize(rewards));
        if (!slot->isActive()) continue;
        const EGG_REWARD& reward = rewards[index];
        const NodeRef panel = f_ShowPanel(slot, "", reward.m_Kind);
        f_SetText(panel, "txt_value", reward._gainText());
        if (reward.m_Kind == KIND::CARD) f_DrawCardPicture(panel, "frame", reward.m_CardID);
    }
}

}  // namespace

void GS_MainMenu::f_Private_OpenEgg_Open(const Json& node) {
    // Kept until the overlay closes, because each reveal builds its list from this node again.
    m_OpenEggNode = node;
    // Counts the list and not the node's entries, so cards that f_Rewards drops leave no empty
    // turn at the end.
    m_OpenEggTotalCard = static_cast<int>(f_Rewards(node).size());
    m_OpenEggEggID = node["chtid"].asInt(k_DefaultEggID);

    m_GUIOpenEgg->setActive(true);
    f_Private_OpenEgg_ShowStep(OPEN_EGG_STEP::CLOSED_EGG);
    f_SetText(m_GUIOpenEgg, "step0/icon_egg_number/txt_value", m_OpenEggTotalCard);
    f_SetSprite(m_GUIOpenEgg, "step0/gui_effect_open_egg1/icon_egg",
                cConvertor::f_Convert_EggID_To_Prefabname(m_OpenEggEggID));
}

// Records the step and shows its panel together, so that what a tap does and what is on screen
// cannot drift apart.
void GS_MainMenu::f_Private_OpenEgg_ShowStep(OPEN_EGG_STEP step) {
    m_OpenEggCurrentStep = step;
    f_SetActive(m_GUIOpenEgg, "step0", step == OPEN_EGG_STEP::CLOSED_EGG);
    f_SetActive(m_GUIOpenEgg, "step1", step == OPEN_EGG_STEP::REVEALS);
    f_SetActive(m_GUIOpenEgg, "step2", step == OPEN_EGG_STEP::SUMMARY);
}

// With two rewards, the first tap breaks the egg and sends up a card, and the call with showCard
// reveals it. The second reward goes the same way. The next tap finds 2 of 2 open and brings the
// summary, and one more closes the overlay.
void GS_MainMenu::f_Private_OpenEgg_TapScreen(bool showCard) {
    if (m_OpenEggCurrentStep == OPEN_EGG_STEP::SUMMARY) return f_Private_OpenEgg_Close();
    // There is no return here, so the tap that breaks the egg also launches the first card. An egg
    // without rewards goes straight on to the summary.
    if (m_OpenEggCurrentStep == OPEN_EGG_STEP::CLOSED_EGG) f_Private_OpenEgg_Break();
    if (showCard || m_OpenEggCurrentOpenCard >= m_OpenEggTotalCard) return f_Private_OpenEgg_Reveal();
    f_Private_OpenEgg_Tap();
}

void GS_MainMenu::f_Private_OpenEgg_Break() {
    f_Private_OpenEgg_ShowStep(OPEN_EGG_STEP::REVEALS);
    // Reset here and not in f_Private_OpenEgg_Open, which is early enough because nothing reads
    // the count before the egg is broken.
    m_OpenEggCurrentOpenCard = 0;
    cSoundController::Instance()->f_Public_PlaySound("egg_crack");

    const std::string egg = cConvertor::f_Convert_EggID_To_Prefabname(m_OpenEggEggID);
    const NodeRef brokenEgg = m_GUIOpenEgg->find(k_BrokenEgg);
    f_SetSprite(brokenEgg, "icon_egg", egg + "_break1");
    // An egg that came in while another was being opened must not inherit that one's card.
    f_SetActive(brokenEgg, "open_card", false);
    for (const NodeRef& piece : m_GUIOpenEgg->find("step1/gui_effect_open_egg_break")->children()) {
        // The node also has children that are not shell pieces; the prefix keeps their pictures as
        // they are.
        if (piece->name().starts_with("icon_egg_part")) f_SetSprite(piece, "", egg + "_break2");
    }
}

void GS_MainMenu::f_Private_OpenEgg_Tap() {
    const NodeRef brokenEgg = m_GUIOpenEgg->find(k_BrokenEgg);
    // Read once, before anything below changes the animation, so that the reveal and the start
    // point of the clip agree.
    const bool isCardInTheAir = brokenEgg->find("open_card")->isActive();
    if (isCardInTheAir) {
        f_Private_OpenEgg_Reveal();
    } else {
        f_SetText(m_GUIOpenEgg, k_RewardsLeft, m_OpenEggTotalCard - m_OpenEggCurrentOpenCard);
        // The previous reward is cleared away while the next card is flying.
        f_ShowPanel(m_GUIOpenEgg, "step1/open_", std::nullopt);
    }
    // A card in the air jumps to the end of its clip, and a new one starts from the beginning.
    brokenEgg->get<platform::Animator>()->play("card", isCardInTheAir ? 1 : 0);
}

void GS_MainMenu::f_Private_OpenEgg_Reveal() {
    const std::vector<EGG_REWARD> rewards = f_Rewards(m_OpenEggNode);
    // Takes the current place and moves on in one step. With three rewards, the calls see 0, 1 and
    // 2, and the fourth sees 3 and falls through to the summary.
    const int index = m_OpenEggCurrentOpenCard++;
    if (index < m_OpenEggTotalCard) {
        f_SetText(m_GUIOpenEgg, k_RewardsLeft, m_OpenEggTotalCard - m_OpenEggCurrentOpenCard);
        // The index is in range because the total was counted by f_Rewards from the same stored
        // node.
        f_DrawReward(m_GUIOpenEgg, rewards[index]);
        cSoundController::Instance()->f_Public_PlaySound("egg_reward");
        return;
    }
    f_Private_OpenEgg_ShowStep(OPEN_EGG_STEP::SUMMARY);
    f_SetSprite(m_GUIOpenEgg, "step2/dummy_egg/icon_egg", cConvertor::f_Convert_EggID_To_Prefabname(m_OpenEggEggID));
    f_DrawSummary(m_GUIOpenEgg->find("step2/dummy_cards"), rewards);
}

void GS_MainMenu::f_Private_OpenEgg_Close() {
    m_OpenEggNode = {};
    m_GUIOpenEgg->setActive(false);
    f_Public_RefreshData();
    cDataManager::Instance()->m_RatingManager.f_Public_CheckAndShowRating_EpicCard();
    cTutorialController& tutorial = *cTutorialController::Instance();
    // Reported after the overlay is hidden and the menu refreshed, and just while the tutorial is
    // unfinished.
    if (!tutorial._isDoneAll()) tutorial.f_Public_Check_DummyTutorialEvent("dummy_tutorial_done_open_egg");
}

}  // namespace duskwend

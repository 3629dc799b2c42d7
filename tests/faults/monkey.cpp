/*
 * Plays the client at random and then brings it back to order by pressing only known ways out.
 * Both parts look up what can be pressed in the scene and hit-test a point before they count a
 * button as reachable. The lookups read whichever world is current, so the client's is fetched
 * first where a test may have been busy with another. After random actions and on the way back, a
 * game that has quit is started again.
 */
#include "faults/monkey.h"

#include <ranges>

#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_types.h"
#include "data/data_manager.h"
#include "faults/rounds.h"
#include "master/account_store.h"
#include "net/master/request_connector.h"
#include "platform/device/device.h"
#include "platform/services/device.h"
#include "platform/ui/inspection.h"
#include "platform/ui/interface.h"
#include "platform/ui/pointer.h"
#include "shell/main.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

namespace ui = platform::ui;
using platform::Key;
using Kind = platform::InputEvent::Kind;

// Four steps make a simulated second.
constexpr double kLongFrame = 0.25;
/// Enough to sit out any time-out of the game's, and to tap through an egg with a hundred cards.
constexpr int kTurnsToFindWayBack = 400;

/// What a player who wants to get on would press, the likeliest first.
constexpr std::string_view kWaysOut[] = {"btn_retry",
                                         "btn_try_gain_connect",
                                         "btn_end_of_session_yes",
                                         "btn_different_login_yes",
                                         "btn_go_to_agree",
                                         "btn_go_to_continue",
                                         "btn_cancel_search",
                                         "btn_back",
                                         "btn_close_dialog",
                                         "btn_close_rank",
                                         "btn_close_dialog_google_failed",
                                         "btn_use_old_google_no",
                                         "btn_use_old_facebook_no",
                                         "btn_openegg_tap",
                                         "btn_cardinfo_upgrade_tap",
                                         "btn_touch_to_close"};

/// Back to front, whether covered or not.
std::vector<NodeRef> pressables() {
    // The order of shownNodes is kept, and tap relies on it when it searches from the end for the
    // topmost button.
    std::vector<NodeRef> found;
    for (const ui::ShownNode& shown : world().service<ui::Interface>().shownNodes()) {
        if (shown.node->tryGet<ui::PressHandler>()) found.emplace_back(*shown.node);
    }
    return found;
}

/// The middle of its rectangle if that reaches it, which is quicker to find out than any other point.
std::optional<Vec2> pointOn(const NodeRef& button) {
    const Vec2 middle = ui::screenBox(*button).at({0.5f, 0.5f});
    // The middle counts only if a press there really lands on this button. Otherwise tapPoint
    // searches, and an empty result means that no finger can reach it.
    return ui::pressTargetAt(middle) == button ? middle : ui::tapPoint(button);
}

GAME_STATE gameState() {
    return cMain::Instance()->f_Public_GetGameState();
}

DIALOG_TYPE topDialog() {
    return cDialogController::Instance()->f_Public_GetLastDialogType();
}

/// What only the local save knows.
std::string localProgress() {
    // Gathered as one text, so that a single comparison covers it all and a failure shows both
    // states in full.
    cDataManager& data = *cDataManager::Instance();
    std::string text = fmt::format("language {}, deck {}, {} battles, replay {}, decks",
                                   static_cast<int>(data._language()), data.m_CardManager._deckIndex(),
                                   data.m_UserAccountManager._totalMatches(), data.m_ReplayData.m_StringData);
    for (int deck = 0; deck < cCardManager::k_TotalDecks; ++deck) {
        text += " |";
        for (const CARD_TYPE type : {CARD_TYPE::CHAR, CARD_TYPE::SPELL}) {
            const cCardTotalDataManager& cards = data.m_CardManager.f_Public_SelectedCards_GetSelectedCards(deck, type);
            for (const CARD_TOTAL_DATA& card : cards.f_Public_GetAllCards_Dictionary())
                text += fmt::format(" {}", card.m_CardID._name());
        }
    }
    return text;
}

void expectClientToAgreeWith(const master::Account& account) {
    cDataManager& data = *cDataManager::Instance();
    EXPECT_EQ(cNetworkMasterServerRequestConnector::Instance()->_aliasID(), account.alias);
    EXPECT_EQ(data._totalGold(), account.gold);
    EXPECT_EQ(data._totalGem(), account.gems);
    EXPECT_EQ(data._totalRankPoints(), account.trophies);
    for (const auto& [id, owned] : account.cards) {
        const CARD_ID card(id.number, id.kind == master::CardKind::Troop ? CARD_TYPE::CHAR : CARD_TYPE::SPELL);
        const CARD_TOTAL_DATA held = data.m_CardManager.m_UserCards.f_Public_GetCardQuantityData(card);
        // Compares card, level and copies at once.
        EXPECT_EQ(held, (CARD_TOTAL_DATA{card, owned.level, owned.copies})) << card._name();
    }
    // Checks one direction only: each egg that the master has must be known to the client.
    for (const master::SlotEgg& egg : account.eggs) {
        EXPECT_TRUE(data.m_UserSlotDataManager.f_Public_GetEggInfo_UseEggKey(egg.key))
            << "the egg in slot " << egg.slot;
    }
}

}  // namespace

// The lambda uses the master as soon as the game starts, so the master must be declared before the
// game in the class.
Monkey::Monkey(std::uint64_t seed, Account account, std::function<void(platform::World&)> prepare)
    : dice(seed),
      master(seed, account == Account::Spoilt),
      game({.seed = seed, .prepare = [this, prepare](platform::World& world) {
                master.serve(world);
                if (prepare) prepare(world);
            }}) {
    reachMenu();
    const auto connector = cNetworkMasterServerRequestConnector::Instance();
    alias_ = connector->_aliasID();
    // These values must not turn up in the log, which the destructor searches for them.
    master.secrets.insert({connector->_UDID(), world().service<platform::Device>().uniqueId()});
    if (account == Account::New) return;
    // The account has to exist before it can be spoilt, hence the first trip to the menu. The
    // restart makes the client log in again and load the changed account.
    master.spoilAccounts();
    cMain::Instance()->f_Public_RestartGame();
    wait(1);
    findWayBack();
    fillDeck();
}

Monkey::~Monkey() {
    // Members are destroyed only after this body, so the log and the master's secrets can still be
    // read here.
    expectNoSecrets(logged.text(), master.secrets);
}

void Monkey::reachMenu() {
    // Allows up to 40 turns of 0.25 seconds, ten in all. The wait after it adds no time and only
    // reports a menu that was not reached.
    for (int turn = 0; turn < 40 && gameState() != GAME_STATE::MAIN_MENU; ++turn) wait(kLongFrame);
    game.waitForState(GAME_STATE::MAIN_MENU, 0);
    wait(1);
}

void Monkey::wait(double seconds) {
    // The last step takes what is left: 0.6 seconds become 0.25, 0.25 and 0.1. Zero or less does
    // nothing.
    for (; seconds > 0; seconds -= kLongFrame) game.world().step(std::min(seconds, kLongFrame));
}

void Monkey::restart() {
    game.killAndRestart();
    wait(1);
    tally("restarts");
}

void Monkey::play(int actions) {
    for (; actions > 0; --actions) {
        act();
        tally("random taps, drags and keys");
        if (game.world().hasQuit()) restart();
    }
}

void Monkey::act() {
    platform::World& world = game.world();
    // anyPoint is evaluated even when a button was found, so it uses up dice either way. Changing
    // that would change what every seed plays.
    const auto aim = [&] { return anyButton().value_or(anyPoint()); };
    // The distance between two thresholds is the chance in percent: drags take 63 to 77, so 15,
    // and a plain wait gets the last 8.
    const int roll = dice.below(100);
    if (roll < 52) {
        game.tapAt(aim());
    } else if (roll < 60) {
        game.tapAt(anyPoint());
    } else if (roll < 63) {
        // Two taps within one frame, as a hitch delivers them.
        for (const Vec2& point : {aim(), aim()}) {
            for (const Kind kind : {Kind::PointerDown, Kind::PointerUp})
                world.input().push({.kind = kind, .position = point});
        }
    } else if (roll < 78) {
        game.press(aim());
        game.moveTo(anyPoint());
        if (dice.oneIn(8)) game.pressKey(Key::Back);
        if (dice.oneIn(8)) wait(dice.between(0, 4));
        // One drag in ten may end outside the window. On a width of 540 the x runs from -540 to
        // 1080.
        game.moveTo(dice.oneIn(10) ? anyPoint() * 3.0f - world.screenSize() : anyPoint());
        game.release();
    } else if (roll < 85) {
        game.pressKey(Key::Back);
    } else if (roll < 88) {
        game.type(dice.oneIn(2) ? "Ab3dEf7hJk9mNp2r" : dice.word());
        game.pressKey(dice.pick({Key::Backspace, Key::Delete, Key::Enter, Key::Left, Key::Home, Key::End}));
    } else if (roll < 90) {
        world.input().push({.kind = Kind::Wheel, .position = anyPoint(), .wheel = dice.between(-6, 6)});
    } else if (roll < 91) {
        world.setScreenSize(dice.pick({Vec2(540, 960), Vec2(432, 936), Vec2(720, 960)}));
    } else if (roll < 92) {
        // Goes away and comes back, with one step in each state. A single step may last 9000
        // seconds, so that long time-outs fall due at once.
        for (const bool isAway : {true, false}) {
            world.setFocused(!isAway);
            world.setPaused(isAway);
            world.step(dice.pick({0.1, 10.0, 9000.0}));
        }
    } else {
        wait(dice.between(0, 5));
    }
    // Never zero, so each action is followed by at least one step that can take in its input.
    wait(dice.between(0.01f, 0.3f));
    // Drawing is slow, but has to cope with whatever has got into the scene.
    if (dice.oneIn(200)) {
        offscreenDevice().snapshot(game.world());
        tally("frames drawn");
    }
}

Vec2 Monkey::anyPoint() {
    return Vec2{dice.between(0, 1), dice.between(0, 1)} * game.world().screenSize();
}

std::optional<Vec2> Monkey::anyButton() {
    constexpr int kTries = 12;
    std::vector<NodeRef> buttons = pressables();
    if (const NodeRef dialog = cDialogController::Instance()->f_Public_GetLastDialogGameObject()) {
        // While a dialog is open only its own buttons count, since those behind it would waste the
        // tries.
        std::erase_if(buttons, [&](const NodeRef& button) { return !button->isWithin(*dialog); });
    }
    // A button may be drawn more than once, and only its middle is tested, which is cheaper than
    // pointOn. After twelve misses the caller falls back on a random point.
    for (int attempt = 0; attempt < kTries && !buttons.empty(); ++attempt) {
        const NodeRef button = dice.pick(buttons);
        // Or it would spend its time on the splash screen.
        if (button->name() == "btn_exit_game" && !dice.oneIn(4)) continue;
        const Vec2 middle = ui::screenBox(*button).at({0.5f, 0.5f});
        if (ui::pressTargetAt(middle) == button) return middle;
    }
    return {};
}

bool Monkey::tap(std::string_view name) {
    // Called for its effect alone: it makes the client's world current before pressables reads it.
    game.world();
    const std::vector<NodeRef> buttons = pressables();
    // Searches from front to back. A button of that name that is covered is passed over, and one
    // further back may still be tapped.
    for (const NodeRef& button : buttons | std::views::reverse) {
        const std::optional<Vec2> point = button->name() == name ? pointOn(button) : std::nullopt;
        if (!point) continue;
        game.tapAt(*point);
        return true;
    }
    return false;
}

void Monkey::hurry() {
    const Handle<GS_ActionPhase> battle = GS_ActionPhase::Instance();
    if (!battle || !battle->_isReady() || !battle->m_TraderController) return;
    // In a match on a game server the trader is the room's to decide on, so it is left alone here.
    if (cDataManager::Instance()->_playingMode() == PLAY_IN_MODE::BATTLE_ON_GAME_SERVER) return;
    battle->m_TraderController->f_Common_TakeDamage({1000000, {CHAR_CARD_ID::C001_BIG_CROOD, 0}});
}

bool Monkey::takeWayOut() {
    // Stops at the first name that could be tapped, so a turn presses one button and the order of
    // the list is the order of preference.
    if (std::ranges::any_of(kWaysOut, [&](std::string_view name) { return tap(name); })) return true;
    // Maintenance is the one notice that is meant to end the session.
    if (topDialog() == DIALOG_TYPE::MAINTAIN) return tap("btn_exit_game");
    // A dialog without a known button gets the Back key. This still counts as no way out, so the
    // caller waits the longer half second.
    if (topDialog() != DIALOG_TYPE::NO_DIALOG) game.pressKey(Key::Back);
    return false;
}

void Monkey::findWayBack() {
    game.world();
    for (int turn = 0; turn < kTurnsToFindWayBack; ++turn) {
        hurry();
        const bool hasActed = takeWayOut();
        if (game.world().hasQuit()) restart();
        // A turn that pressed something never counts as arrival. The game must be in the menu with
        // no dialog open and the search button within reach; if only that button is missing,
        // another tab is showing and the battle tab is tapped.
        if (!hasActed && gameState() == GAME_STATE::MAIN_MENU && topDialog() == DIALOG_TYPE::NO_DIALOG) {
            const NodeRef search = game.visible("btn_trade");
            if (search && pointOn(search)) return;
            tap("btn_battle");
        }
        wait(hasActed ? kLongFrame : 0.5);
    }
    // The condition can't come true and there is no time to wait, so this always fails, naming the
    // state and the dialog in which the game got stuck.
    game.waitUntil(
        fmt::format("a way out of state {} and {}", static_cast<int>(gameState()), f_GetDialogInfo(topDialog()).m_Name),
        [] { return false; }, 0);
}

void Monkey::fillDeck() {
    cCardManager& cards = cDataManager::Instance()->m_CardManager;
    // One troop is enough to leave the deck alone, so decks that a test has chosen survive.
    if (cards._selectedCharCards().f_Public_GetTotalCardType() > 0) return;
    using enum CHAR_CARD_ID;
    for (const CARD_ID card : {C001_BIG_CROOD, C002_MONKEY, C006_DODO})
        cards._selectedCharCards().f_Public_Set_CardDataFromUserCard(card);
    cards._selectedSpellCards().f_Public_Remove_AllCards();
    cards._selectedSpellCards().f_Public_Set_CardDataFromUserCard(SPELL_CARD_ID::S001_STONE_RAIN);
}

void Monkey::startBattle() {
    // An answer that was held back may still bring a dialog.
    for (int attempt = 0; attempt < 4 && gameState() != GAME_STATE::ACTION_PHASE; ++attempt) {
        findWayBack();
        fillDeck();
        // Either search may lead into a battle. If it hasn't within 1.5 seconds, the next attempt
        // starts from the menu again.
        tap(dice.pick({"btn_trade", "btn_thief"}));
        wait(1.5);
    }
    game.waitForState(GAME_STATE::ACTION_PHASE, 0);
}

void Monkey::expectProgressToSurvive() {
    const std::string before = localProgress();
    game.restart();
    // The local save is compared before the menu is waited for, and the master's account only
    // after it, since the client must have logged in to know its figures.
    wait(1);
    EXPECT_EQ(localProgress(), before);
    reachMenu();
    expectClientToAgreeWith(master::loadAccount(master.database(), alias_));
}

}  // namespace duskwend

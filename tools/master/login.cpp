/*
 * Lets a device into an account, creating one when the device has none, and describes that account
 * to the client. logIn checks the proof and version, finds or makes the account, stores it, and
 * builds its answer from startSession, describePlayer and describeHouse. logInAgain renews the
 * session with a shorter answer. Both rely on the order of rows in the devices table: the newest
 * row for a device tells which account it played last, and the newest row for an account tells
 * which device is using it.
 */
#include "master/login.h"

#include <algorithm>
#include <bitset>

#include "master/account_store.h"
#include "master/house.h"
#include "master/identity.h"
#include "master/progress.h"
#include "master/sessions.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

constexpr std::size_t kAliasLength = 10;
constexpr std::size_t kProofBits = 15;

/// "ctdate" is year-minute-day-hour on the player's own clock, in a time zone unknown here, so its age is not judged.
void checkProof(const Context& context) {
    constexpr std::string_view kPattern = "0000-00-00-00";
    std::string reading = context.request.text("ctdate");
    const auto fits = [](char c, char wanted) { return wanted == '-' ? c == '-' : c >= '0' && c <= '9'; };
    // The comparison covers length as well as characters, so what is left without the dashes is
    // exactly ten digits, which stoull can read without failing or overflowing.
    require(std::ranges::equal(reading, kPattern, fits), Code::BadFields);

    std::erase(reading, '-');
    // The ten digits are read as one decimal number, of which the bitset keeps the lowest 15 bits.
    // "0000-12-34-56" becomes 123456, which leaves 25152 after taking out multiples of 32768, and
    // so the text "110001001000000". That text of zeros and ones is what gets hashed, leading
    // zeros included.
    const std::string bits = std::bitset<kProofBits>(std::stoull(reading)).to_string();
    const std::string proof = platform::md5Hex(platform::md5Hex(bits) + context.config.loginConstant);
    require(platform::constantTimeEquals(proof, context.request.text("hkey")), Code::BadCredentials);
}

/// The account named by "aid", which this device must be allowed to play. Without "aid" (a lost save), or with one
/// that this master has never issued, it is the account that the device played last, if any.
std::optional<std::string> findAccount(const Context& context, const std::string& deviceHash) {
    Database& database = context.database;
    if (context.request.has("aid")) {
        const std::string& alias = context.request.text("aid");
        if (database.row("SELECT 1 FROM devices WHERE alias = ? AND device_hash = ?", {alias, deviceHash}))
            return alias;
        // An alias that exists but is not bound to this device is refused here; an unknown one
        // falls through to the search by device.
        require(!database.row("SELECT 1 FROM accounts WHERE alias = ?", {alias}), Code::BadCredentials);
    }
    const std::optional<Row> row =
        database.row("SELECT alias FROM devices WHERE device_hash = ? ORDER BY id DESC LIMIT 1", {deviceHash});
    return row ? std::optional((*row)[0].text()) : std::nullopt;
}

// The account must have at least one device row, or value() has nothing to give. Aliases from
// findAccount meet this, as both of its results rest on a row in devices.
bool isDeviceInUse(Database& database, const std::string& deviceHash, const std::string& alias) {
    const Row latest =
        database.row("SELECT device_hash FROM devices WHERE alias = ? ORDER BY id DESC LIMIT 1", {alias}).value();
    return latest[0].text() == deviceHash;
}

// Builds the account in memory; logIn stores it. Skipping the tutorial must set both the wins and
// the final egg, because describePlayer adds the two up and would otherwise report the tutorial as
// unfinished.
Account newAccount(Context& context) {
    const Economy& economy = context.tables.economy;
    const bool skipsTutorial = context.config.skipTutorial;
    const StartingKit& kit = skipsTutorial ? economy.accountPastTutorial : economy.newAccount;

    Account account;
    account.alias = platform::secureRandomText(kAliasLength, kReadableAlphabet);
    account.name = givenName(context.dice);
    account.gold = kit.money.gold;
    account.gems = kit.money.gems;
    for (const auto& [card, copies] : kit.cards) account.cards[card].copies = copies;
    account.tutorialWins = skipsTutorial ? static_cast<int>(economy.tutorialEggs.size()) : 0;
    account.finalEggTaken = skipsTutorial;
    account.today = freshDay(context);
    return account;
}

Json describeCards(const Account& account, CardKind kind) {
    Json cards = Json::array();
    for (const auto& [id, card] : account.cards) {
        if (id.kind != kind) continue;
        cards.push(Json::object({{"id", id.number}, {"level", card.level}, {"remain_card", card.copies}}));
    }
    return cards;
}

/// Opens the session, and gives what the answers to a login and to its renewal have in common.
Json startSession(Context& context, const Account& account, const std::string& deviceHash) {
    // Binding at each login, even for a known pair, keeps the order of rows current. If a device
    // plays accounts A and B and logs in to A by its alias, a later login without an alias finds
    // A.
    bindDevice(context.database, deviceHash, account.alias);
    return Json::object({{"token_id", Session::open(context, account.alias, deviceHash)},
                         {"alias_id", account.alias},
                         {"login_time", dateText(context.now)},
                         {"card_char", describeCards(account, CardKind::Troop)},
                         {"card_spell", describeCards(account, CardKind::Spell)}});
}

Json describeHouse(const Context& context, const Account& account) {
    Json slots = Json::array();
    // Lists every slot number from 1 to eggSlots, whether or not an egg lies in it; the eggs carry
    // their own slot numbers.
    for (int slot = 1; slot <= context.tables.economy.eggSlots; ++slot) slots.push(slot);
    Json eggs = Json::array();
    for (const SlotEgg& egg : account.eggs) {
        Json description = describeEgg(context.tables, egg);
        description.set("status", egg.hatchingSince ? 1 : 0);
        // This is the time at which hatching began, not when it ends; the client gets the length
        // separately, as "duration" from describeEgg.
        if (egg.hatchingSince) description.set("date_unlock", dateText(*egg.hatchingSince));
        eggs.push(description);
    }
    return Json::object(
        {{"slot_unlock", slots}, {"chest_reward", eggs}, {"daily_chest", describeFreeEgg(context, account)}});
}

Json describePlayer(const Tables& tables, const Account& account) {
    const bool wonAll = account.tutorialWins >= std::ssize(tables.economy.tutorialEggs);
    // "tutorial_complete" is a count from 0 to 2: one for winning all the tutorial battles and one
    // for taking the final egg. A player who has won them all but not taken the egg gets 1.
    return Json::object({{"name", account.name},
                         {"status_name", account.renamed ? 1 : 0},
                         {"level", account.level},
                         {"current_exp", account.experience},
                         {"tutorial_complete", (wonAll ? 1 : 0) + (account.finalEggTaken ? 1 : 0)},
                         {"tutorial_campaign_level", account.tutorialWins},
                         {"trophy_score", account.trophies},
                         {"gold", account.gold},
                         {"ruby", account.gems},
                         {"quest", describeQuest(tables, account.today)}});
}

}  // namespace

void bindDevice(Database& database, const std::string& deviceHash, const std::string& alias) {
    // REPLACE writes the row anew instead of leaving an old one in place, so that it gets the
    // highest id, which findAccount and isDeviceInUse sort by.
    database.run("REPLACE INTO devices (device_hash, alias) VALUES (?, ?)", {deviceHash, alias});
}

Json logIn(Context& context) {
    const Request& request = context.request;
    const std::string deviceHash = platform::sha256Hex(request.text("did"));
    const std::string& version = request.text("version");
    const bool acceptsOtherVersion = request.flag("flag_version");
    const bool takesOver = request.flag("odid_flag");
    checkProof(context);
    require(version == context.config.gameVersion || acceptsOtherVersion, Code::OtherVersion);

    const std::optional<std::string> alias = findAccount(context, deviceHash);
    // A device that is bound to the account but is not its latest gets in only by asking to take
    // over. With no account found there is nobody to displace, so the test is passed over.
    require(!alias || takesOver || isDeviceInUse(context.database, deviceHash, *alias), Code::OtherDevice);
    const Account account = alias ? accountAsOfNow(context, *alias) : newAccount(context);
    // The account is stored before startSession writes the device row that names it, so a new
    // alias exists by the time something refers to it.
    storeAccount(context.database, account);

    Json data = startSession(context, account, deviceHash);
    merge(data, describePlayer(context.tables, account));
    merge(data, describeHouse(context, account));
    return success(Json::object({{"data", data}}));
}

// Renews a session without the proof or the version check, but is stricter otherwise: it creates
// no account and offers no takeover, so a device that has been displaced must go through logIn.
// The account is loaded as stored and not written back, and the answer leaves out the player and
// the house.
Json logInAgain(Context& context) {
    const std::string deviceHash = platform::sha256Hex(context.request.text("did"));
    const std::optional<std::string> alias = findAccount(context, deviceHash);
    require(alias.has_value(), Code::BadCredentials);
    require(isDeviceInUse(context.database, deviceHash, *alias), Code::OtherDevice);
    return success(Json::object({{"data", startSession(context, loadAccount(context.database, *alias), deviceHash)}}));
}

Json tellTime(Context& context, Account&) {
    return success(Json::object({{"datetime", dateText(context.now)}}));
}

}  // namespace master

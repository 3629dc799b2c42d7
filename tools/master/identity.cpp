/*
 * Changes and repairs player names, and moves an account to a second device by a short-lived code.
 * makeLinkCode runs on the device that has the account and stores a hash of the code;
 * redeemLinkCode runs on the other device, looks that hash up and binds the device to the code's
 * owner. Names pass through the same display cleaning whether they are typed or already stored,
 * but a bad typed name is refused while a bad stored one is replaced.
 */
#include "master/identity.h"

#include <fmt/format.h>

#include <algorithm>

#include "master/login.h"
#include "master/sessions.h"
#include "platform/core/display_name.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

constexpr int kLongestName = 16;
constexpr int kDevicesPerAccount = 2;
constexpr int kLinkCodesPerDay = 5;
constexpr int kLinkCodeSeconds = 300;
constexpr std::size_t kLinkCodeLength = 16;

/// A typed name is refused when it would not show as it was typed: broken, too long, holding a character that turns or
/// hides the text, or blank. Its spaces are only tidied.
std::optional<std::string> showableName(std::string_view typed) {
    // Counts characters instead of bytes by skipping UTF-8 continuation bytes (10xxxxxx): "é" is
    // the two bytes C3 A9 and counts once, so 16 such letters pass although they fill 32 bytes.
    const auto characters = std::ranges::count_if(typed, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    if (characters > kLongestName || platform::holdsHiddenCharacter(typed)) return std::nullopt;
    std::string shown = platform::cleanDisplayName(typed);
    if (shown.empty()) return std::nullopt;
    return shown;
}

// COUNT yields a row even when no device matches, so value() has one to read.
int countDevices(Database& database, const std::string& alias) {
    return database.row("SELECT COUNT(*) FROM devices WHERE alias = ?", {alias}).value()[0].number();
}

}  // namespace

Json changeName(Context& context, Account& account) {
    const std::optional<std::string> name = showableName(context.request.text("name"));
    require(name.has_value(), Code::BadFields);
    // Taking an outside account's name is free, but no account here has one.
    require(!context.request.flag("flag"), Code::BadCredentials);
    require(!account.renamed, Code::AlreadyRenamed);
    account.name = *name;
    account.renamed = true;
    return success();
}

std::string givenName(Dice& dice) {
    return fmt::format("Crood{}", dice.between(1000, 9999));
}

void cleanStoredNames(Database& database, Dice& dice) {
    // A missing name shows nothing either, and must not keep the master from opening.
    for (const Row& row : database.rows("SELECT alias, CAST(IFNULL(name, '') AS TEXT) FROM accounts")) {
        const std::string& stored = row[1].text();
        std::string shown = platform::cleanDisplayName(stored, kLongestName);
        if (shown.empty()) shown = givenName(dice);
        // Names that cleaning leaves as they were cause no write.
        if (shown != stored) database.run("UPDATE accounts SET name = ? WHERE alias = ?", {shown, row[0].text()});
    }
}

Json makeLinkCode(Context& context, Account& account) {
    require(countDevices(context.database, account.alias) < kDevicesPerAccount, Code::AlreadyLinked);
    // The old count is compared, so 0 to 4 pass and the sixth request of the day is refused.
    require(account.today.linkCodesMade++ < kLinkCodesPerDay, Code::TooManyLinkCodes);

    // The code itself goes out in the answer alone; the table gets its hash.
    const std::string code = platform::secureRandomText(kLinkCodeLength, kReadableAlphabet);
    context.database.run("REPLACE INTO link_codes VALUES (?, ?, ?)",
                         {account.alias, platform::sha256Hex(code), context.now + kLinkCodeSeconds});
    return success(Json::object({{"key_code", code}, {"expired", kLinkCodeSeconds}}));
}

Json redeemLinkCode(Context& context, Account& account) {
    std::string code = context.request.text("key_code");
    // Codes are made of capitals and digits, and the hash depends on case, so a code typed in
    // small letters must be raised first. The unsigned char keeps bytes above 127 from reaching
    // toupper as negative numbers.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string deviceHash = platform::sha256Hex(context.request.text("did"));
    // The device named in the request must be the one that opened this session, since it is the
    // one that gets bound below.
    require(deviceHash == Session(context).deviceHash(), Code::BadCredentials);

    const std::optional<Row> row = context.database.row("SELECT alias, expires_at FROM link_codes WHERE code_hash = ?",
                                                        {platform::sha256Hex(code)});
    require(row.has_value(), Code::WrongLinkCode);
    const std::string& owner = (*row)[0].text();
    require(owner != account.alias, Code::OwnLinkCode);
    // A code made at second 1000 works up to 1299 and is refused from 1300 on.
    require(context.now < (*row)[1].wide(), Code::LinkCodeExpired);

    // Deleting the owner's code makes it good for one use. The binding then makes this device the
    // owner account's latest, so the former device must ask to take over at its next login.
    context.database.run("DELETE FROM link_codes WHERE alias = ?", {owner});
    bindDevice(context.database, deviceHash, owner);
    return success(Json::object({{"alias_id", owner}}));
}

Json linkGoogle(Context&, Account&) {
    throw Refusal(Code::GoogleTokenRefused);
}

Json linkFacebook(Context&, Account&) {
    throw Refusal(Code::BadCredentials);
}

}  // namespace master

#include "master/identity.h"

#include <algorithm>
#include <bit>

#include "master/login.h"
#include "master/sessions.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

constexpr int kLongestName = 16;
constexpr int kDevicesPerAccount = 2;
constexpr int kLinkCodesPerDay = 5;
constexpr int kLinkCodeSeconds = 300;
constexpr std::size_t kLinkCodeLength = 16;

/// The length of the UTF-8 character that `text` starts with; 0 for a control character or broken UTF-8.
std::size_t printableLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (byte(0) < 0x80) return byte(0) >= ' ' && byte(0) != 0x7F ? 1 : 0;

    const std::size_t length = std::countl_one(byte(0));
    if (length < 2 || length > 4 || length > text.size()) return 0;
    char32_t character = byte(0) & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if (std::countl_one(byte(at)) != 1) return 0;
        character = character << 6 | (byte(at) & 0x3F);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0, 0xA0, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= kLeastOfLength[length] && character <= 0x10FFFF && !isSurrogate ? length : 0;
}

/// Other players see it on the leader board and in battle.
bool isShowableName(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos) return false;
    for (int characters = 0; characters < kLongestName && !name.empty(); ++characters) {
        name.remove_prefix(printableLength(name));
    }
    return name.empty();
}

int countDevices(Database& database, const std::string& alias) {
    return database.row("SELECT COUNT(*) FROM devices WHERE alias = ?", {alias}).value()[0].number();
}

}  // namespace

Json changeName(Context& context, Account& account) {
    const std::string& name = context.request.text("name");
    require(isShowableName(name), Code::BadFields);
    // Taking an outside account's name is free, but no account here has one.
    require(!context.request.flag("flag"), Code::BadCredentials);
    require(!account.renamed, Code::AlreadyRenamed);
    account.name = name;
    account.renamed = true;
    return success();
}

Json makeLinkCode(Context& context, Account& account) {
    require(countDevices(context.database, account.alias) < kDevicesPerAccount, Code::AlreadyLinked);
    require(account.today.linkCodesMade++ < kLinkCodesPerDay, Code::TooManyLinkCodes);

    const std::string code = platform::secureRandomText(kLinkCodeLength, kReadableAlphabet);
    context.database.run("REPLACE INTO link_codes VALUES (?, ?, ?)",
                         {account.alias, platform::sha256Hex(code), context.now + kLinkCodeSeconds});
    return success(Json::object({{"key_code", code}, {"expired", kLinkCodeSeconds}}));
}

Json redeemLinkCode(Context& context, Account& account) {
    std::string code = context.request.text("key_code");
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string deviceHash = platform::sha256Hex(context.request.text("did"));
    require(deviceHash == Session(context).deviceHash(), Code::BadCredentials);

    const std::optional<Row> row = context.database.row("SELECT alias, expires_at FROM link_codes WHERE code_hash = ?",
                                                        {platform::sha256Hex(code)});
    require(row.has_value(), Code::WrongLinkCode);
    const std::string& owner = (*row)[0].text();
    require(owner != account.alias, Code::OwnLinkCode);
    require(context.now < (*row)[1].wide(), Code::LinkCodeExpired);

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

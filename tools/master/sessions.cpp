/*
 * Keeps login sessions and their last answers in the database without storing the token itself.
 * `open` hands the token out once and stores its hash; the constructor hashes the token of a later
 * request to find the row again. The plain token stays in the object for that request, because
 * `remember` and `earlierAnswer` derive the answer's key from it.
 */
#include "master/sessions.h"

#include <fmt/format.h>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/secrets.h"

namespace master {
namespace {

using platform::AesCbc;

constexpr std::size_t kTokenBytes = 24;
constexpr Time kSessionLife = kDay;

/// A key and a vector of its own for every request of every session.
AesCbc cipherFor(AesCbc::Direction direction, const std::string& token, int requestId, const std::string& path) {
    // Sealing and opening must build exactly the same text here, or an answer cannot be read back.
    // The digest is 64 hexadecimal characters; the key takes the first of them and the vector the
    // ones right after, so the two together may not need more than 64.
    const std::string material = platform::sha256Hex(fmt::format("answer {} {} {}", requestId, path, token));
    AesCbc::Key key{};
    AesCbc::Vector vector{};
    std::copy_n(material.begin(), key.size(), key.begin());
    std::copy_n(material.begin() + key.size(), vector.size(), vector.begin());
    return {direction, key, vector};
}

}  // namespace

std::string Session::open(Context& context, const std::string& alias, const std::string& deviceHash) {
    std::string token = platform::secureRandomHex(kTokenBytes);
    // Removes the account's earlier session, and on the way everybody's expired ones. It has to
    // run before the insert, or it would delete the new session too.
    context.database.run("DELETE FROM sessions WHERE alias = ? OR expires_at <= ?", {alias, context.now});
    context.database.run("INSERT INTO sessions VALUES (?, ?, ?, ?)",
                         {platform::sha256Hex(token), alias, deviceHash, context.now + kSessionLife});
    return token;
}

// The hash is computed from `token_`, which works because the class declares `token_` before
// `tokenHash_`: members are initialised in that order.
Session::Session(Context& context)
    : context_(context),
      token_(context.request.text("tk")),
      tokenHash_(platform::sha256Hex(token_)),
      requestId_(context.request.number("rid")) {
    // A session ends at the very second in `expires_at`: this asks for a later time, and `open`
    // deletes at an equal one.
    const std::optional<Row> row = context.database.row(
        "SELECT alias, device_hash FROM sessions WHERE token_hash = ? AND expires_at > ?", {tokenHash_, context.now});
    require(row.has_value(), Code::TokenExpired);
    alias_ = (*row)[0].text();
    deviceHash_ = (*row)[1].text();
}

// Token, request number and path must all match, so a new number on the same path finds nothing
// and the request is carried out. An answer that cannot be decoded or decrypted throws rather than
// counting as absent.
std::optional<std::string> Session::earlierAnswer() const {
    const std::string& path = context_.request.path;
    const std::optional<Row> row =
        context_.database.row("SELECT sealed_answer FROM answers WHERE token_hash = ? AND request_id = ? AND path = ?",
                              {tokenHash_, requestId_, path});
    if (!row) return std::nullopt;
    const platform::Bytes sealed = platform::base64Decode((*row)[0].text()).value();
    return platform::textOf(cipherFor(AesCbc::Direction::Decrypt, token_, requestId_, path).transform(sealed).value());
}

void Session::remember(const std::string& answer) const {
    const std::string& path = context_.request.path;
    const platform::Bytes sealed =
        cipherFor(AesCbc::Direction::Encrypt, token_, requestId_, path).transform(platform::bytesOf(answer)).value();
    // The client sends again only the latest request of each kind, and each kind has a path of its own.
    context_.database.run("DELETE FROM answers WHERE token_hash = ? AND path = ?", {tokenHash_, path});
    // The values go in by position, so their order must match the columns of the table.
    context_.database.run("INSERT INTO answers VALUES (?, ?, ?, ?)",
                          {tokenHash_, requestId_, path, platform::base64Encode(sealed)});
}

}  // namespace master

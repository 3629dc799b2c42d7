#pragma once

#include <optional>
#include <string>

#include "master/context.h"

namespace master {

/// Who a token belongs to. An account has one session at a time, so a new login ends the one before.
///
/// A session also remembers its answers, so that a resent request is not carried out twice. The client only ever sends
/// again the latest request on a path, so that is the one answer kept for each path, and they all go with the session.
/// An answer may hold a link code; it is therefore sealed with the token, which the master does not keep.
class Session {
public:
    /// Starts a session and returns its token.
    static std::string open(Context& context, const std::string& alias, const std::string& deviceHash);

    /// The session of the request's token. Refuses the request when there is none.
    explicit Session(Context& context);

    const std::string& alias() const { return alias_; }
    const std::string& deviceHash() const { return deviceHash_; }

    std::optional<std::string> earlierAnswer() const;
    void remember(const std::string& answer) const;

private:
    Context& context_;
    std::string token_;
    std::string tokenHash_;
    int requestId_ = 0;
    std::string alias_;
    std::string deviceHash_;
};

}  // namespace master

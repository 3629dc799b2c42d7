#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The social network's login client. On a desktop it initialises, and every login ends at once as a cancelled one.
class SocialNetwork {
public:
    struct Result {
        std::string error;
        bool cancelled = false;
        std::string rawAnswer;
    };
    using Completion = std::function<void(const Result&)>;

    virtual ~SocialNetwork() = default;

    /// `onGameShown` is told when the client's own view covers the game (false) and uncovers it (true).
    virtual void initialise(const std::function<void()>& done, const std::function<void(bool)>& /*onGameShown*/) {
        initialised_ = true;
        if (done) done();
    }
    virtual bool isInitialised() const { return initialised_; }
    virtual void reportActivation() {}

    virtual void logIn(const std::vector<std::string>& /*readPermissions*/, const Completion& done) {
        if (done) done({.error = {}, .cancelled = true, .rawAnswer = {}});
    }
    virtual void logOut() {}
    virtual bool isLoggedIn() const { return false; }
    virtual std::string accessToken() const { return {}; }
    virtual std::string userId() const { return {}; }

    /// A GET request on behalf of the logged-in user, such as "/me".
    virtual void query(std::string_view /*path*/, const Completion& done) {
        if (done) done({.error = "not logged in", .cancelled = false, .rawAnswer = {}});
    }

private:
    bool initialised_ = false;
};

}  // namespace platform

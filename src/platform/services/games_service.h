#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The store's games service: sign-in, leaderboards and achievements. A desktop has none, so every sign-in and report
/// fails at once, the way a declined one does.
class GamesService {
public:
    using Completion = std::function<void(bool success)>;

    struct Configuration {
        bool requestServerAuthCode = false;
        bool forceRefresh = false;
        bool requestIdToken = false;
    };

    struct User {
        std::string name;
        std::string id;
        bool underage = false;
    };

    virtual ~GamesService() = default;

    /// Sets the client up and makes it the active one.
    virtual void initialise(const Configuration&) {}

    virtual void signIn(const Completion& done) { decline(done); }
    virtual void signInSilently(const Completion& done) { decline(done); }
    virtual void signOut() {}
    virtual bool isSignedIn() const { return false; }
    virtual User user() const { return {}; }
    virtual std::string idToken() const { return {}; }
    virtual std::string serverAuthCode() const { return {}; }

    virtual void showAchievements() {}
    virtual void showLeaderboard(std::string_view /*leaderboardId*/) {}
    virtual void reportScore(std::string_view /*leaderboardId*/, int /*score*/, const Completion& done) {
        decline(done);
    }
    virtual void incrementAchievement(std::string_view /*achievementId*/, int /*steps*/, const Completion& done) {
        decline(done);
    }

private:
    static void decline(const Completion& done) {
        if (done) done(false);
    }
};

}  // namespace platform

#pragma once

#include <map>

#include "apps/client/options.h"
#include "platform/core/error.h"
#include "shell/game_state.h"
#include "support/game_test.h"
#include "support/temp_folder.h"
#include "ui/dialogs/dialog_type.h"

namespace platform::device {
class Device;
}

namespace duskwend {

class LocalMaster;

/// The offscreen window that all of a test program's pictures are drawn with.
platform::device::Device& offscreenDevice();

/// Saves build/screens/<name>.png, and fails the test on a text that is clipped, too small or still an id.
void savePicture(platform::World& world, const std::string& name);

/// The real client, started as its main starts it and played as a player would: by pointer and keys, on what is
/// visible.
///
/// Its time is injected, so a battle takes a moment. It stands still while a web request is under way, as if the master
/// answered at once; only a request that stays unanswered lets it run on into the game's time-outs. Before it claims a
/// battle against a bot, a local master is made to see the battle's time pass too.
/// A step that cannot be taken throws, which ends the test, and leaves build/screens/failed_<test>.png.
class Journey {
public:
    struct Options {
        std::map<std::string, std::string> settings;
        std::optional<int> debugBattle;
        Vec2 size{540, 960};
        std::uint64_t seed = 1;
        /// Frames take real time, to keep pace with a room. `setRealTime` changes it on the way.
        bool realTime = false;
        /// A new one unless given.
        std::filesystem::path profile;
        /// Runs before the start scene, on each start: the place to provide scripted services.
        std::function<void(platform::World&)> prepare;
    };

    explicit Journey(Options options);
    explicit Journey(const LocalMaster& master);
    Journey(const LocalMaster& master, Options options);
    ~Journey();

    /// Also makes this client's world the current one, for `cDataManager::Instance()` and its like.
    platform::World& world();
    /// Quits as closing the window does, and starts again on the same profile.
    void restart();
    /// Starts again without the game having been told that it ends.
    void killAndRestart();
    void setRealTime(bool realTime) { options_.realTime = realTime; }

    /// From now on every frame of this client is also one of `other`, for two players in one test. Null ends that.
    void keepRunning(Journey* other) { companion_ = other; }

    // Time

    void step();
    void run(double seconds);
    /// False when the condition still does not hold after so many seconds.
    bool runUntil(const std::function<bool()>& condition, double seconds = 10);
    /// The same as a step of the journey; `what` names it in the failure.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 10);
    void waitForState(GAME_STATE state, double seconds = 15);
    /// Until that dialog is the top one; NO_DIALOG waits for all to close.
    void waitForDialog(DIALOG_TYPE dialog, double seconds = 10);

    // Looking. A path is the end of an element's full path: "btn_ok", or "c001/btn_add_selected_card".

    /// The last visible element with such a path; absent when there is none.
    NodeRef visible(std::string_view path);
    /// The same, waiting for it.
    NodeRef waitFor(std::string_view path, double seconds = 10);
    std::string textOf(std::string_view path);
    /// Whether any visible text holds these words.
    bool shows(std::string_view words);
    /// Lets entry animations settle for so many seconds first. See savePicture.
    void picture(const std::string& name, double settleSeconds = 0.5);

    // Acting. Points are pixels from the bottom left.

    /// Waits until a tap can reach such an element, scrolling to it if need be, and returns where.
    Vec2 reach(std::string_view path, double seconds = 10);
    void tap(std::string_view path, double seconds = 10) { tapAt(reach(path, seconds)); }
    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void type(const std::string& text);
    void pressKey(platform::Key key);

private:
    class PatientHttp;

    Journey(Options options, const LocalMaster* master);
    void start();
    void stepAlone();
    std::vector<NodeRef> activeMatches(std::string_view path);
    void scrollTowards(Node& element);
    void pushPointer(platform::InputEvent::Kind kind, Vec2 point);

    Options options_;
    const LocalMaster* master_ = nullptr;
    TempFolder ownProfile_;
    std::unique_ptr<TestWorld> world_;
    PatientHttp* http_ = nullptr;
    Journey* companion_ = nullptr;
    std::chrono::steady_clock::time_point lastFrame_;
};

/// A journey fails on any error line that it does not take from `logged`.
class JourneyTest : public testing::Test {
protected:
    StrictLog logged;
};

}  // namespace duskwend

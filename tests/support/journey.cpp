/*
 * Drives the real client inside a test world by injected frames and input events. start() builds
 * the world, gives it settings and services, and starts the client; step() carries it on, and
 * waits, taps and drags are made of such steps. Outside real-time mode a frame is held back until
 * the web requests under way are answered or out of time, so the game's clock stands still
 * meanwhile. Elements are looked up by path among the active nodes of the scene. A wait that runs
 * out saves a picture and throws.
 */
#include "support/journey.h"

#include <ranges>
#include <thread>

#include "apps/client/start_up.h"
#include "platform/assets/assets.h"
#include "platform/core/settings.h"
#include "platform/device/device.h"
#include "platform/http/curl_client.h"
#include "platform/services/desktop_device.h"
#include "platform/ui/inspection.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shell/main.h"
#include "support/local_master.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using Kind = platform::InputEvent::Kind;
namespace ui = platform::ui;
namespace http = platform::http;

constexpr double kFrame = 1.0 / 60;

std::filesystem::path picturePath(const std::string& name) {
    return platform::programFolder() / "../screens" / (name + ".png");
}

/// Speaks English whatever the machine does, and opens no browser.
class QuietDevice : public platform::DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;
    std::string language() const override { return Device::language(); }
    void openUrl(const std::string& url) override { Device::openUrl(url); }
};

// An inactive node hides its whole subtree from the search. Parents come before their children,
// and siblings keep their order, which activeMatches() relies on when it reverses the result.
void collectActive(Node& node, std::string_view name, std::vector<NodeRef>& found) {
    if (!node.isActive()) return;
    if (node.name() == name) found.emplace_back(node);
    for (const auto& child : node.childNodes()) collectActive(*child, name, found);
}

}  // namespace

platform::device::Device& offscreenDevice() {
    static platform::device::Device device({.offscreen = true});
    return device;
}

void savePicture(platform::World& world, const std::string& name) {
    // The text checks below take no world, so this one has to be current for them.
    world.makeCurrent();
    offscreenDevice().capture(world, picturePath(name));
    EXPECT_THAT(ui::textProblems(), testing::IsEmpty()) << "in " << name;
    using testing::HasSubstr;
    EXPECT_THAT(ui::visibleTexts(), testing::Each(testing::Not(testing::AnyOf(HasSubstr("txt_"), HasSubstr("#i#")))))
        << "in " << name;
}

/// Real HTTP that holds up the frame until its requests are answered, or have had their time.
class Journey::PatientHttp : public http::Client {
public:
    explicit PatientHttp(const LocalMaster* master) : master_(master) {}

    std::shared_ptr<const http::Transfer> send(const http::Request& request) override {
        // The battles are aged before the request leaves, so the master already sees them as long
        // enough when it handles the claim.
        if (master_ && request.url.find("/reward/bot/chest/req?") != std::string::npos) master_->finishBotBattles();
        // One deadline serves all requests under way: a new one gives the older ones its full four
        // seconds too.
        deadline_ = Steady::now() + kPatience;
        return awaited_.emplace_back(real_.send(request));
    }

    void run(platform::Phase phase) override { real_.run(phase); }

    // Works both network phases by hand, since the world is not stepping meanwhile. A transfer
    // past the deadline is merely no longer waited for; nothing here cancels it.
    void awaitAnswers() {
        while (!awaited_.empty()) {
            real_.run(platform::Phase::Send);
            real_.run(platform::Phase::Receive);
            std::erase_if(awaited_,
                          [&](const auto& transfer) { return transfer->isDone || Steady::now() > deadline_; });
            if (!awaited_.empty()) std::this_thread::sleep_for(200us);
        }
    }

private:
    static constexpr auto kPatience = 4s;

    const LocalMaster* master_ = nullptr;
    http::CurlClient real_;
    std::vector<std::shared_ptr<const http::Transfer>> awaited_;
    Steady::time_point deadline_;
};

Journey::Journey(Options options) : Journey(std::move(options), nullptr) {}

Journey::Journey(const LocalMaster& master) : Journey(master, Options()) {}

Journey::Journey(const LocalMaster& master, Options options)
    : Journey(
          [&] {
              // merge() leaves keys that are already there alone, so a setting that the test gave
              // wins over the master's.
              options.settings.merge(master.connection());
              return options;
          }(),
          &master) {}

Journey::Journey(Options options, const LocalMaster* master) : options_(std::move(options)), master_(master) {
    // The chosen folder is kept in the options, so each later start() finds the same profile.
    if (options_.profile.empty()) options_.profile = ownProfile_.path();
    start();
}

Journey::~Journey() = default;

void Journey::start() {
    // The old world is gone before the new one is made, so the two never hold the profile at the
    // same time.
    world_.reset();
    world_ = std::make_unique<TestWorld>(options_.seed);
    for (const auto& [key, value] : options_.settings) world_->service<platform::Settings>().set(key, value);
    http_ = &world_->provide<http::Client>(std::make_shared<PatientHttp>(master_));
    world_->provide<platform::Device>(std::make_shared<QuietDevice>(options_.profile, std::vector<std::string>()));
    // Comes after the settings and default services and before the client starts, so what it
    // provides is there for the first scene.
    if (options_.prepare) options_.prepare(*world_);
    startClient(*world_, {.profile = options_.profile,
                          .width = static_cast<int>(options_.size.x),
                          .height = static_cast<int>(options_.size.y),
                          .debugBattle = options_.debugBattle});
    lastFrame_ = Steady::now();
}

platform::World& Journey::world() {
    world_->makeCurrent();
    return *world_;
}

void Journey::restart() {
    world().quit();
    // Gives the world one more frame after the quit, before start() destroys it.
    step();
    start();
}

void Journey::killAndRestart() {
    start();
}

void Journey::step() {
    // The companion steps alone, so two journeys that name each other do not recurse. It goes
    // first because stepAlone() makes its own world current: afterwards this journey's world is
    // the current one again.
    if (companion_) companion_->stepAlone();
    stepAlone();
}

void Journey::stepAlone() {
    double seconds = kFrame;
    if (options_.realTime) {
        std::this_thread::sleep_until(lastFrame_ + std::chrono::duration<double>(kFrame));
        // The world is told the time that really passed. After a frame of 50 ms it steps by 0.05
        // s, not by 1/60 s.
        seconds = std::chrono::duration<double>(Steady::now() - lastFrame_).count();
    } else {
        http_->awaitAnswers();
    }
    lastFrame_ = Steady::now();
    world().step(seconds);
}

void Journey::run(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool Journey::runUntil(const std::function<bool()>& condition, double seconds) {
    // Half a frame is taken off so that rounding in the clock cannot add a frame. For 0.5 s the
    // limit is about 0.492 s: frame 29 ends at 0.483 s and goes on, frame 30 at 0.5 s stops.
    // Asking for world() also makes it current before the first test of the condition.
    const double end = world().clock().unscaledNow() + seconds - kFrame / 2;
    while (!condition()) {
        if (world().clock().unscaledNow() >= end) return false;
        step();
    }
    return true;
}

void Journey::waitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (runUntil(condition, seconds)) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("failed_{}", test ? test->name() : "journey");
    // The name of a parameterized test holds a slash, which would otherwise name a folder.
    std::ranges::replace(name, '/', '_');
    // Captures directly instead of through savePicture(), whose text checks could add failures
    // that hide the real one.
    offscreenDevice().capture(world(), picturePath(name));
    throw platform::Error("waited {} s in vain for {}; see {}.png", seconds, what, name);
}

void Journey::waitForState(GAME_STATE state, double seconds) {
    const auto isThere = [&] { return cMain::Instance()->f_Public_GetGameState() == state; };
    waitUntil(fmt::format("game state {}", static_cast<int>(state)), isThere, seconds);
}

void Journey::waitForDialog(DIALOG_TYPE dialog, double seconds) {
    const auto isOnTop = [&] { return cDialogController::Instance()->f_Public_GetLastDialogType() == dialog; };
    waitUntil(f_GetDialogInfo(dialog).m_Name, isOnTop, seconds);
}

std::vector<NodeRef> Journey::activeMatches(std::string_view path) {
    std::vector<NodeRef> found;
    // Searches by the last part of the path; without a slash, rfind() gives npos, and adding 1
    // makes that 0, the whole path.
    collectActive(world().scene().root(), path.substr(path.rfind('/') + 1), found);
    const std::string ending = '/' + std::string(path);
    // The slash in front of both makes whole names match: "c001/btn_ok" fits "list/c001/btn_ok"
    // but not "list/abc001/btn_ok". A path that starts at the root fits as well.
    std::erase_if(found, [&](const NodeRef& node) { return !('/' + node->path()).ends_with(ending); });
    std::ranges::reverse(found);
    return found;
}

NodeRef Journey::visible(std::string_view path) {
    for (const NodeRef& node : activeMatches(path)) {
        if (ui::isVisible(node)) return node;
    }
    return NodeRef::missing(fmt::format("\"{}\" is not on the screen", path));
}

NodeRef Journey::waitFor(std::string_view path, double seconds) {
    waitUntil(
        fmt::format("\"{}\"", path), [&] { return static_cast<bool>(visible(path)); }, seconds);
    return visible(path);
}

std::string Journey::textOf(std::string_view path) {
    return waitFor(path)->get<ui::Text>()->text();
}

bool Journey::shows(std::string_view words) {
    // Called for its side effect, making this world the current one for visibleTexts().
    world();
    return std::ranges::any_of(ui::visibleTexts(),
                               [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

void Journey::picture(const std::string& name, double settleSeconds) {
    run(settleSeconds);
    savePicture(world(), name);
}

Vec2 Journey::reach(std::string_view path, double seconds) {
    // A player does not aim at what is still flying in.
    constexpr float kStill = 1.5f;
    std::optional<Vec2> point;
    const auto isAtRest = [&] {
        // Takes the point of the frame before and clears it, so a frame without a tappable match
        // starts the count over. With points at heights 100, 90 and 89, the first has nothing to
        // compare with, the second is 10 pixels off, and the third is 1 pixel off and accepted.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        const std::vector<NodeRef> matches = activeMatches(path);
        for (const NodeRef& node : matches) {
            if ((point = ui::tapPoint(node))) return before && glm::distance(*before, *point) < kStill;
        }
        if (!matches.empty()) scrollTowards(*matches.front());
        return false;
    };
    waitUntil(fmt::format("a way to tap \"{}\"", path), isAtRest, seconds);
    return *point;
}

// Does nothing for an element outside a scroll view, or while the view itself cannot be tapped.
// reach() calls this once a frame, so small turns of the wheel add up until the element can be
// tapped.
void Journey::scrollTowards(Node& element) {
    const auto list = element.getAbove<ui::ScrollView>();
    const std::optional<Vec2> over = list ? ui::tapPoint(list->node()) : std::nullopt;
    if (!over) return;
    const auto middle = [](Node& node) { return (ui::screenBox(node).min.y + ui::screenBox(node).max.y) / 2; };
    // Heights grow upwards, so an element above the middle of the list needs a positive turn.
    const float notches = middle(element) > middle(list->node()) ? 0.25f : -0.25f;
    world().input().push({.kind = Kind::Wheel, .position = *over, .wheel = notches});
}

void Journey::pushPointer(Kind kind, Vec2 point) {
    world().input().push({.kind = kind, .position = point});
    // Each pointer event gets a frame of its own, so a press and its release are never handled in
    // one frame.
    step();
}

void Journey::press(Vec2 point) {
    pushPointer(Kind::PointerDown, point);
}

void Journey::moveTo(Vec2 point) {
    pushPointer(Kind::PointerMove, point);
}

void Journey::release() {
    pushPointer(Kind::PointerUp, world().input().pointerPosition());
    // One frame more, for what the release sets off.
    step();
}

void Journey::tapAt(Vec2 point) {
    press(point);
    step();
    release();
}

void Journey::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 6;
    press(from);
    // Six equal moves: from 0 to 60 the pointer stops at 10, 20 and so on, and the last one lands
    // exactly on the target.
    for (int move = 1; move <= kMoves; ++move) moveTo(glm::mix(from, to, static_cast<float>(move) / kMoves));
    step();
    release();
}

void Journey::type(const std::string& text) {
    world().input().push({.kind = Kind::Text, .text = text});
    step();
}

void Journey::pressKey(platform::Key key) {
    world().input().push({.kind = Kind::KeyDown, .key = key});
    step();
}

}  // namespace duskwend

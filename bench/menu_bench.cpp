// How quickly the main menu answers a tap, and how fast it draws.

#include "budget.h"
#include "meters.h"
#include "support/journey.h"
#include "support/local_master.h"
#include "support/seasoned_player.h"

namespace duskwend::bench {
namespace {

constexpr double kLongestTapMilliseconds = 50;
constexpr double kLeastFramesPerSecond = 60;

class MenuBench {
public:
    MenuBench() {
        makeSeasonedPlayer(master_, player_);
        player_.restart();
        watchTitleScreen(player_);
        drawFrame();
    }

    /// The slowest frame from the lifted finger until the result stands, drawing included.
    double tap(std::string_view button) {
        player_.press(player_.reach(button));
        double slowest = milliseconds([this] {
            player_.release();
            show(player_.world());
        });
        for (int frame = 0; frame < 20; ++frame) slowest = std::max(slowest, milliseconds([this] { drawFrame(); }));
        return slowest;
    }

    double framesPerSecond() {
        constexpr int kFrames = 180;
        return kFrames * 1000 / milliseconds([this] {
                   for (int frame = 0; frame < kFrames; ++frame) drawFrame();
               });
    }

    /// The frame in which everything is drawn anew for another shape of screen.
    double resize(Vec2 size) {
        player_.world().setScreenSize(size);
        return milliseconds([this] { drawFrame(); });
    }

    void back() { player_.pressKey(platform::Key::Back); }

private:
    void drawFrame() {
        player_.step();
        show(player_.world());
    }

    LocalMaster master_;
    Journey player_{master_};
};

MEASUREMENT(MenuTabs) {
    MenuBench menu;
    for (const char* tab : {"battle", "troop", "shop", "house"}) {
        reportAtMost(fmt::format("First change to the {} tab", tab), menu.tap(fmt::format("btn_{}", tab)),
                     kLongestTapMilliseconds, "ms");
        reportAtLeast(fmt::format("Drawing the {} tab", tab), menu.framesPerSecond(), kLeastFramesPerSecond,
                      "frames/s");
    }
    report("The frame that ends a resize of the window", menu.resize({486, 864}), "ms");
    menu.resize({540, 960});
    menu.tap("btn_open_free_egg");
    reportAtLeast("Drawing an egg's opening", menu.framesPerSecond(), kLeastFramesPerSecond, "frames/s");
}

MEASUREMENT(MenuDialogs) {
    MenuBench menu;
    for (const char* button :
         {"btn_setting", "btn_info", "btn_rank_info", "btn_leaderboard", "btn_achievement", "btn_egg_state1"}) {
        reportAtMost(fmt::format("First opening of the dialog of {}", button), menu.tap(button),
                     kLongestTapMilliseconds, "ms");
        menu.back();
    }
    menu.tap("btn_troop");
    menu.tap("c001/btn_add_selected_card");
    reportAtMost("First opening of a card's dialog", menu.tap("btn_troop_info"), kLongestTapMilliseconds, "ms");
    reportAtLeast("Drawing a dialog over a tab", menu.framesPerSecond(), kLeastFramesPerSecond, "frames/s");
}

}  // namespace
}  // namespace duskwend::bench

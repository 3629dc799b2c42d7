#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <ranges>

#include "battle/units/hp_supporter.h"
#include "platform/assets/assets.h"
#include "platform/device/device.h"
#include "platform/render/stage.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using platform::device::Bitmap;

constexpr int kTroops = static_cast<int>(CHAR_CARD_ID::TOTAL);

/// The pixels that a troop covers. Its shadow counts, as a player sees it too.
struct Silhouette {
    int width = 0, height = 0;
    std::vector<std::uint8_t> covered;
    double x = 0, y = 0;  // its middle
    int left = 0, top = 0, right = -1, bottom = -1;
    int area = 0;

    Silhouette(int width, int height) : width(width), height(height), covered(std::size_t(width) * height) {}

    /// Where the field with the troop differs from the same frame without it.
    static Silhouette between(const Bitmap& with, const Bitmap& without) {
        Silhouette result(with.width, with.height);
        for (int row = 0; row < with.height; ++row) {
            for (int column = 0; column < with.width; ++column) {
                int difference = 0;
                for (int channel = 0; channel < 3; ++channel)
                    difference += std::abs(with.at(column, row)[channel] - without.at(column, row)[channel]);
                result.covered[row * with.width + column] = difference >= 40;
            }
        }
        result.measure();
        return result;
    }

    /// What most of a few moments of a walk cover, laid middle on middle, so that one swing of an arm decides nothing.
    static Silhouette steady(const std::vector<Silhouette>& moments) {
        Silhouette result(moments.front().width, moments.front().height);
        std::vector<int> count(result.covered.size());
        for (const Silhouette& moment : moments) {
            const int shiftX = static_cast<int>(std::lround(moments.front().x - moment.x));
            const int shiftY = static_cast<int>(std::lround(moments.front().y - moment.y));
            for (int row = 0; row < result.height; ++row) {
                for (int column = 0; column < result.width; ++column)
                    count[row * result.width + column] += moment.at(column - shiftX, row - shiftY);
            }
        }
        for (std::size_t i = 0; i < count.size(); ++i)
            result.covered[i] = 2 * count[i] > static_cast<int>(moments.size());
        result.measure();
        return result;
    }

    bool at(int column, int row) const {
        return column >= 0 && row >= 0 && column < width && row < height && covered[row * width + column];
    }

private:
    void measure() {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                if (!at(column, row)) continue;
                x += column, y += row, ++area;
                left = area == 1 ? column : std::min(left, column), right = std::max(right, column);
                top = area == 1 ? row : top, bottom = row;
            }
        }
        if (area > 0) x /= area, y /= area;
    }
};

/// How alike two outlines are, from 0 to 1: their intersection over their union, laid on each other middle on middle
/// and then nudged to wherever they overlap most, so that only shape and size tell them apart.
double likeness(const Silhouette& a, const Silhouette& b) {
    const int baseX = static_cast<int>(std::lround(b.x - a.x)), baseY = static_cast<int>(std::lround(b.y - a.y));
    double best = 0;
    for (int nudgeY = -3; nudgeY <= 3; ++nudgeY) {
        for (int nudgeX = -3; nudgeX <= 3; ++nudgeX) {
            int both = 0;
            for (int row = a.top; row <= a.bottom; ++row) {
                for (int column = a.left; column <= a.right; ++column)
                    both += a.at(column, row) && b.at(column + baseX + nudgeX, row + baseY + nudgeY);
            }
            best = std::max(best, static_cast<double>(both) / (a.area + b.area - both));
        }
    }
    return best;
}

/// A square of the picture around a point, scaled up without smoothing so that single pixels can be judged.
Bitmap closeUp(const Bitmap& picture, double x, double y, int size, int zoom) {
    Bitmap result(size * zoom, size * zoom);
    const int left = static_cast<int>(x) - size / 2, top = static_cast<int>(y) - size / 2;
    for (int row = 0; row < result.height; ++row) {
        for (int column = 0; column < result.width; ++column) {
            const int fromX = std::clamp(left + column / zoom, 0, picture.width - 1);
            const int fromY = std::clamp(top + row / zoom, 0, picture.height - 1);
            std::copy_n(picture.at(fromX, fromY), Bitmap::kChannels, result.at(column, row));
        }
    }
    return result;
}

class SilhouetteTest : public BattleTest {
protected:
    /// Each troop alone on the field, in the order of the cards, as its side's player and the other see it.
    void drawEachTroopAlone(JOB_TYPE side) {
        for (int card = 0; card < kTroops; ++card) {
            // On the open road ahead of the trader, whom the camera follows.
            const Vec3 place = battle.trader().node().position() + Vec3(-2.5f, 0, -7);
            const int before = battle.scene().root().childCount();
            battle.spawn(side, static_cast<CHAR_CARD_ID>(card), place);
            std::vector<NodeRef> troops;
            for (int i = before; i < battle.scene().root().childCount(); ++i) {
                const NodeRef node = battle.scene().root().child(i);
                if (node->tryGet<cAPHPSupporter>()) troops.push_back(node);
            }
            ASSERT_FALSE(troops.empty());
            // Past the dust of its arrival, into its walk.
            battle.run(0.9);
            std::vector<Silhouette> moments;
            for (int moment = 0; moment < 5; ++moment) {
                battle.run(0.12);
                moments.push_back(outlineOf(troops, card));
                if (moment == 0) closeUps.push_back(lastCloseUp);
            }
            silhouettes.push_back(Silhouette::steady(moments));
            for (const NodeRef& troop : troops) {
                troop->get<cAPHPSupporter>()->f_Public_DestroyHPBar();
                troop->destroy();
            }
            battle.run(0.1);
        }
    }

    /// The first of `troops` alone, without its health bar or the dust and sparks about it.
    Silhouette outlineOf(const std::vector<NodeRef>& troops, int card) {
        for (const NodeRef& effect : troops.front()->find("model")->children()) effect->setActive(false);
        for (const NodeRef& troop : troops) troop->get<cAPHPSupporter>()->_bar()->setActive(false);
        for (const NodeRef& troop : troops) troop->find("model")->setActive(false);
        troops.front()->find("model")->setActive(true);
        const Bitmap with = device.snapshot(battle);
        troops.front()->find("model")->setActive(false);
        const Bitmap without = device.snapshot(battle);
        const Silhouette outline = Silhouette::between(with, without);
        for (const NodeRef& troop : troops) troop->find("model")->setActive(true);
        EXPECT_GT(outline.area, 50) << "card " << card + 1 << " is not on the screen";
        lastCloseUp = closeUp(with, outline.x, outline.y, 110, 2);
        return outline;
    }

    platform::device::Device device{{.width = 540, .height = 960, .offscreen = true}};
    std::vector<Silhouette> silhouettes;
    std::vector<Bitmap> closeUps;
    Bitmap lastCloseUp;
};

// At a glance, in a crowd and in the side's colour, a troop is known by its outline and size alone: no two troops of a
// side may cover nearly the same pixels.
TEST_F(SilhouetteTest, EveryTroopHasAnOutlineOfItsOwn) {
    // An outline shares 0.72 with itself grown by a sixth, five pixels on a troop thirty high: a step of size that a
    // player sees. Pose alone changes less: a troop that walks on shares 0.86 to 0.98 with itself a stride later.
    constexpr double kMostAlike = 0.72;
    battle.start({.map = 1});
    battle.run(4);
    drawEachTroopAlone(JOB_TYPE::PROTECTOR);
    // The same road again, where no bush hides the other side's troops.
    battle.start({.map = 1});
    battle.run(4);
    drawEachTroopAlone(JOB_TYPE::ATTACKER);
    Bitmap::sheet(closeUps, 6).savePng(platform::programFolder() / "../screens/troop_outlines.png");

    // Then the troops of a starting deck as two squads meet, and all of them at once, for a person to judge.
    const Vec3 trader = battle.trader().node().position();
    const auto dropBoth = [&](int card, float spread) {
        const int row = card / 6, column = card % 6;
        const Vec3 place(static_cast<float>(column) * spread - 2.5f * spread, 0, static_cast<float>(row) * spread);
        battle.spawn(JOB_TYPE::PROTECTOR, static_cast<CHAR_CARD_ID>(card), trader + place + Vec3(0, 0, 4));
        battle.spawn(JOB_TYPE::ATTACKER, static_cast<CHAR_CARD_ID>(card), trader - place + Vec3(0, 0, 12));
    };
    for (CHAR_CARD_ID card : {CHAR_CARD_ID::C001_BIG_CROOD, CHAR_CARD_ID::C002_MONKEY, CHAR_CARD_ID::C003_GOLEM,
                              CHAR_CARD_ID::C005_SPEAR_LADY, CHAR_CARD_ID::C006_DODO, CHAR_CARD_ID::C014_KONDRILL})
        dropBoth(static_cast<int>(card), 2.2f);
    battle.run(2);
    device.snapshot(battle).savePng(platform::programFolder() / "../screens/troop_squads.png");
    for (int card = 0; card < kTroops; ++card) dropBoth(card, 1.6f);
    battle.run(2.5);
    device.snapshot(battle).savePng(platform::programFolder() / "../screens/troop_crowd.png");

    struct Pair {
        double likeness;
        std::string which;
    };
    std::vector<Pair> pairs;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < kTroops; ++i) {
            for (int j = 0; j < i; ++j) {
                pairs.push_back({likeness(silhouettes[side * kTroops + i], silhouettes[side * kTroops + j]),
                                 fmt::format("cards {} and {} in {}", j + 1, i + 1, side == 0 ? "blue" : "red")});
            }
        }
    }
    std::ranges::sort(pairs, std::greater{}, &Pair::likeness);
    std::cout << fmt::format("The most alike are {}: {:.2f}\n", pairs.front().which, pairs.front().likeness);
    for (const Pair& pair : pairs) EXPECT_LT(pair.likeness, kMostAlike) << pair.which;
}

}  // namespace
}  // namespace duskwend

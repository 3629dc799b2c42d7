#include "platform/device/sprite_cache.h"

#include "platform/assets/assets.h"
#include "platform/device/device.h"
#include "support/game_test.h"

namespace platform::device {
namespace {

/// A drawing ten units wide, in an atlas of its own.
class SpriteCacheTest : public duskwend::GameTest {
protected:
    static constexpr const char* kDrawing =
        R"(<svg width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";

    SpriteCacheTest() {
        game.assets().define("sprites/test/sizes.svg", kDrawing);
        sprite = ui::Sprite::load(game.assets(), "sizes");
    }

    /// The width in pixels of the picture that the cache hands out at each scale, in turn.
    std::vector<int> widthsAt(SpriteCache& cache, const std::vector<float>& scales) {
        std::vector<int> widths;
        for (const float scale : scales) {
            const AtlasRegion& region = cache.picture(game.assets(), sprite, scale).region;
            EXPECT_NE(region.texture, nullptr) << scale;
            if (!region.texture) continue;
            const float share = region.topRight.x - region.bottomLeft.x;
            widths.push_back(static_cast<int>(std::lround(share * static_cast<float>(region.texture->width()))));
        }
        return widths;
    }

    /// Only for the drawing context.
    Device device{{.width = 64, .height = 64, .offscreen = true}};
    Atlas atlas;
    Portraits portraits;
    ui::Sprite sprite;
};

TEST_F(SpriteCacheTest, ADrawingAskedForAtManySizesInOneFrameKeepsNoMoreExactOnesThanOneByOne) {
    // Eight exact sizes, and then steps of half a doubling: 32 pixels for those of 24 to 31, 23 below.
    std::vector<float> growing;
    for (int width = 20; width < 32; ++width) growing.push_back(static_cast<float>(width) / 10);
    const std::vector<float> shrinking(growing.rbegin(), growing.rend());
    const std::vector<int> grown{20, 21, 22, 23, 24, 25, 26, 27, 32, 32, 32, 32};
    const std::vector<int> shrunk{31, 30, 29, 28, 27, 26, 25, 24, 23, 23, 23, 23};
    for (const auto& [scales, settled] : {std::pair(growing, grown), std::pair(shrinking, shrunk)}) {
        SpriteCache oneByOne(atlas, portraits);
        widthsAt(oneByOne, scales);
        EXPECT_EQ(widthsAt(oneByOne, scales), settled);

        SpriteCache inOneFrame(atlas, portraits);
        std::vector<SpriteCache::Wanted> wanted;
        for (const float scale : scales) wanted.push_back({&sprite, scale});
        inOneFrame.prepare(game.assets(), wanted);
        // Each size was painted in that frame: the drawing can no longer be read.
        game.assets().define("sprites/test/sizes.svg", "<svg");
        EXPECT_EQ(widthsAt(inOneFrame, scales), settled);
        game.assets().define("sprites/test/sizes.svg", kDrawing);
    }
}

}  // namespace
}  // namespace platform::device

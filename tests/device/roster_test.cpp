/*
 * Renders the cards' portraits and loads models and particle effects straight from the assets, to
 * find faults that playing might not reach. The portrait tests share one path: portrait reads a
 * named sprite source and renders it, and the bitmaps are compared or inspected and also saved as
 * a sheet. The last test loads by path and needs no picture.
 */
#include "platform/assets/named_file.h"
#include "platform/device/device.h"
#include "platform/device/portrait.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_effect.h"
#include "support/game_test.h"

namespace platform::device {
namespace {

/// The mean difference of two pictures' channels when they are as small as at a glance, from 0 to 255.
double differenceAtAGlance(const Bitmap& first, const Bitmap& second) {
    // Shrinking first averages fine detail away, so only broad shapes and colours count. Both
    // pictures must have the same size, as one index walks both.
    const Bitmap a = first.halved().halved().halved(), b = second.halved().halved().halved();
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

class RosterTest : public duskwend::GameTest {
protected:
    Bitmap portrait(const std::string& name) {
        return readNamedFile(game.assets(), "sprites", name, [](const Json& source) { return renderPortrait(source); });
    }

    // Built after the game in the base class and destroyed before it.
    Device device{{.offscreen = true}};
};

TEST_F(RosterTest, EveryCardHasAPortraitOfItsOwn) {
    std::vector<Bitmap> portraits;
    for (const char* table : {"tables/troops.json", "tables/spells.json"}) {
        const Json cards = game.assets().readJson(table);
        for (const Json& card : cards.items()) portraits.push_back(portrait(card["SN"].asString()));
    }
    // Stops here if the tables gain or lose a card; this number has to change with them.
    ASSERT_EQ(portraits.size(), 25u);
    Bitmap::sheet(portraits, 5).savePng(programFolder() / "../screens/roster.png");
    for (std::size_t i = 0; i < portraits.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Each pair is compared once, 300 pairs for 25 cards.
            EXPECT_GT(differenceAtAGlance(portraits[i], portraits[j]), 20) << "cards " << j << " and " << i;
        }
    }
}

TEST_F(RosterTest, EveryTroopsAvatarShowsAllOfItOnAClearGround) {
    std::vector<Bitmap> avatars;
    // Avatar names count from 1 and are padded to three digits, as in icon_avatar_c001.
    for (int number = 1; number <= game.assets().readJson("tables/troops.json").size(); ++number) {
        const Bitmap& avatar = avatars.emplace_back(portrait(fmt::format("icon_avatar_c{:03}", number)));
        // Serves as the last column and the last row, so avatars must be square.
        const int last = avatar.width - 1;
        int onBorder = 0;
        for (int i = 0; i <= last; ++i)
            onBorder += avatar.at(i, 0)[3] + avatar.at(i, last)[3] + avatar.at(0, i)[3] + avatar.at(last, i)[3];
        // The sum of alpha along all four edges is zero only if every border pixel is fully clear,
        // so nothing is cut off. Corners count twice, which does not matter for zero.
        EXPECT_EQ(onBorder, 0) << "troop " << number;
        EXPECT_EQ(avatar.at(last / 2, last / 2)[3], 255) << "troop " << number;
    }
    Bitmap::sheet(avatars, 6).savePng(programFolder() / "../screens/avatars.png");
}

// Models and particles are read when first drawn, so instantiating their templates does not find their mistakes.
TEST_F(RosterTest, EveryModelAndParticleEffectBuilds) {
    Assets& assets = game.assets();
    for (const std::string& path : assets.list("models")) {
        const Mesh mesh = Mesh::load(assets, assetName(path));
        EXPECT_FALSE(mesh.indices.empty()) << path;
        EXPECT_TRUE(std::ranges::all_of(mesh.vertices, isFinite, &MeshVertex::place)) << path;
        // The result is dropped, as loading it is the whole check. Scenery is exempt.
        if (!mesh.scenery) CloseMesh::load(assets, assetName(path));
    }
    for (const std::string& path : assets.list("particles")) {
        for (const Emitter& emitter : assets.load<ParticleEffect>(assetName(path))->emitters) {
            // An emitter may name no model, but one that it names must exist.
            EXPECT_TRUE(emitter.model.empty() || !assets.locate("models", emitter.model).empty()) << path;
        }
    }
}

}  // namespace
}  // namespace platform::device

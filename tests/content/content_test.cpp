/*
 * Loads the game's own asset files and checks that they are whole and agree with each other.
 * Folder by folder, each file is opened in turn, and a broken one is reported without stopping the
 * rest. Templates and scenes are also built under an inactive node, so that their animations,
 * button actions and text ids can be followed without any of it waking. The bases they extend are
 * gathered first, because a base may be incomplete on its own.
 */
#include <set>

#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/scene/template.h"
#include "platform/scene/template_expansion.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "shell/language_controller.h"
#include "shell/text_controller.h"
#include "support/services_test.h"

namespace duskwend {
namespace {

using platform::assetName;

// Bases can be named at any depth, since a nested part may extend one too. The walk therefore goes
// down into each member's value, plain values included, and the set absorbs repeats.
void collectBases(const Json& description, std::set<std::string>& bases) {
    for (std::string& name : platform::baseNames(description)) bases.insert(std::move(name));
    for (const auto& [key, member] : description.members()) collectBases(member, bases);
}

class ContentTest : public ServicesTest {
protected:
    /// Loads each file of a folder, and reports every one that is broken.
    template <class Load>
    void loadAll(std::string_view folder, Load&& load) {
        const std::vector<std::string> paths = game.assets().list(folder);
        // A renamed or empty folder would otherwise pass without a single file having been
        // checked.
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) {
            try {
                load(path);
            } catch (const platform::Error& error) {
                ADD_FAILURE() << path << ": " << error.what();
            }
        }
    }

    /// Builds a template or a scene without waking it, and follows what it refers to by name.
    void check(const std::string& path) {
        const NodeRef shelf = game.createNode("shelf");
        // The shelf has to be inactive before anything is built under it, or the new nodes would
        // wake at once.
        shelf->setActive(false);
        const NodeRef made = game.instantiate(Template::parse(game.assets(), path, game.assets().read(path)), shelf);
        for (const auto& animator : made->getAllBelow<platform::Animator>()) animator->checkBindings();
        for (const auto& button : made->getAllBelow<platform::ui::Button>()) {
            // A button may do without an action, but a named one must be answered by something at
            // its node, or a press would do nothing.
            EXPECT_TRUE(button->action().empty() || button->node().answers(button->action())) << button->node().path();
        }
        for (const auto& label : made->getAllBelow<cTextController>()) {
            if (label->m_TextID.empty()) continue;
            EXPECT_NE(f_Localised(label->m_TextID), "") << label->m_TextID << " at " << label->node().path();
        }
        shelf->destroy();
        // Destruction is carried out at once, so that nothing from this file is still in the scene
        // when the next one is built.
        game.scene().runDestruction();
    }
};

TEST_F(ContentTest, EveryTemplateAndSceneIsWhole) {
    std::set<std::string> bases;
    for (const char* folder : {"templates", "scenes", "styles"}) {
        // All three folders are read before anything is built, since a file read late may name a
        // base listed early. Styles only add names here and are not built themselves.
        loadAll(folder, [&](const std::string& path) { collectBases(game.assets().readJson(path), bases); });
    }
    for (const char* folder : {"templates", "scenes"}) {
        loadAll(folder, [&](const std::string& path) {
            // A base is completed, and so checked, by those that extend it.
            if (!bases.contains(assetName(path))) check(path);
        });
    }
}

TEST_F(ContentTest, EveryAnimatorAndSpriteLoads) {
    loadAll("animation", [&](const auto& path) { game.assets().load<platform::AnimatorController>(assetName(path)); });
    loadAll("sprites", [&](const auto& path) { game.assets().load<platform::ui::Sprite>(assetName(path)); });
}

TEST_F(ContentTest, NoTwoAssetsOfAKindShareAName) {
    for (const char* folder : {"animation", "models", "particles", "scenes", "sounds", "sprites", "templates"}) {
        // The set is new for each folder, so a model and a sound may share a name. Within a
        // folder, two files whose paths differ but whose asset names agree are a clash.
        std::set<std::string> names;
        loadAll(folder, [&](const std::string& path) { EXPECT_TRUE(names.insert(assetName(path)).second) << path; });
    }
}

TEST_F(ContentTest, EveryTextStandsOnceInBothLanguagesWithTheSamePlaceholders) {
    std::set<std::string> ids;
    loadAll("text", [&](const std::string& path) {
        const Json texts = game.assets().readJson(path);
        for (const auto& [id, text] : texts.members()) {
            const std::string english = text["EN"].asString();
            const std::string vietnamese = text["VN"].asString();
            // The set lives outside the loader, so an id repeated in another text file is caught
            // too.
            EXPECT_TRUE(ids.insert(id).second) << id << " stands again in " << path;
            EXPECT_FALSE(english.empty() || vietnamese.empty()) << id;
            // Only the number of placeholders is compared: a text with two '#' in one language
            // needs two in the other, wherever they stand.
            EXPECT_EQ(std::ranges::count(english, '#'), std::ranges::count(vietnamese, '#')) << id;
        }
    });
}

}  // namespace
}  // namespace duskwend

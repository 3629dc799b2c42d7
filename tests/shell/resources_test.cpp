/*
 * Checks asset lookup, sprite and path lists, object pools, id conversions and shared argument
 * lists. The lookup and pool tests go through the resource controller's single instance: templates
 * are defined in the asset store, the controller is initialised again to list them, and objects
 * are then taken and handed back by name. Failures are read from the log, so a test that provokes
 * errors also takes them. The conversion and argument tests call their code directly and need no
 * templates.
 */
#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "shell/arguments.h"
#include "shell/convertor.h"
#include "shell/language_controller.h"
#include "shell/resource_controller.h"
#include "support/services_test.h"

namespace duskwend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

class Resources : public ServicesTest {
protected:
    // The assets have to be defined before OnInit, which is what makes the two names loadable.
    // test_broken is listed like test_rock, but its content is an unclosed brace, so it passes the
    // lookup and fails later, at parsing.
    void listTestTemplates() {
        game.assets().define("templates/test_rock.json", "{}");
        game.assets().define("templates/test_broken.json", "{");
        game.assets().define("lists/templates.txt",
                             "test_rock:templates/test_rock.json\ntest_broken:templates/test_broken.json");
        resources.OnInit();
    }

    // Bound once the ServicesTest base has been constructed, so the singleton must exist by then.
    cResourceController& resources = *cResourceController::Instance();
};

TEST_F(Resources, ListsSkipWhatIsMalformedAndKeepTheRest) {
    // Blank lines, lines without a colon and lines with two colons are dropped. A repeated key
    // keeps its first path: "a" stays "one" although "a:two" follows.
    const PATH_LIST paths = f_ParsePathList("a:one\n\nno colon\nb:c:d\na:two\ne:three");
    EXPECT_THAT(paths, ElementsAre(Key("a"), Key("e")));
    EXPECT_EQ(paths.at("a").m_CurrentPath, "one");

    // The atlas stands before the colon and the sprite after it. The key is the sprite path with
    // its slash turned into a dash, cards/c001 giving cards-c001, and the first atlas to claim a
    // key keeps it.
    const SPRITE_INDEX sprites = f_ParseSpriteIndex("#x:y\n:z\nno colon\ngui/main:cards/c001\nother:cards/c001\n");
    EXPECT_THAT(sprites, ElementsAre(Key("cards-c001")));
    EXPECT_EQ(sprites.at("cards-c001").m_AtlasName, "gui/main");
    // Covers both parses above, as nothing took the log between them. Fewer errors than dropped
    // lines means that some lines are skipped silently.
    EXPECT_EQ(logged.takeErrors().size(), 2u);
}

TEST_F(Resources, WhatCannotBeLoadedIsNullAndLogged) {
    listTestTemplates();
    EXPECT_FALSE(resources.f_LoadPrefab("test_unlisted"));
    EXPECT_FALSE(resources.f_LoadPrefab("test_broken"));
    EXPECT_FALSE(resources.f_LoadSprite("test_unlisted"));
    EXPECT_FALSE(resources.f_GetAudioClip("test_unlisted"));
    // Four lookups fail but three messages are expected, in call order: the missing audio clip
    // returns null without logging.
    EXPECT_THAT(logged.takeErrors(),
                ElementsAre("Khong tim thay Prefab name test_unlisted", HasSubstr("test_broken.json"),
                            "Khong the load Sprite: test_unlisted"));
}

TEST_F(Resources, TexturesAreKeptUntilTheirLastUseAndClipsUntilTheirFirstUnload) {
    resources.f_LoadTexture2D("icon_gold");
    // Weak pointers, so that the test itself keeps neither asset alive and expiry shows what the
    // controller still holds.
    const std::weak_ptr texture = resources.f_LoadTexture2D("icon_gold");
    resources.f_GetAudioClip("mm_theme");
    const std::weak_ptr clip = resources.f_GetAudioClip("mm_theme");
    // The second run unloads a clip that has already gone, which must do no harm.
    const auto unloadOnce = [&] {
        resources.f_UnloadTexture2D("icon_gold");
        resources.f_UnloadAudioClip("mm_theme");
        game.assets().releaseUnused();
    };
    ASSERT_FALSE(clip.expired());
    unloadOnce();
    // Both assets were requested twice. One unload is enough for the clip, while the texture
    // counts its loads and needs a second unload.
    EXPECT_TRUE(clip.expired());
    EXPECT_FALSE(texture.expired());
    unloadOnce();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Resources, PooledObjectsAreReusedAndOthersDestroyed) {
    listTestTemplates();
    // With a pool of one, the second load finds it empty and still gets an object, but one that
    // does not belong to the pool.
    resources.f_Pool_Set("test_rock", 1);
    const NodeRef pooled = resources.f_Pool_Load("test_rock");
    const NodeRef extra = resources.f_Pool_Load("test_rock");
    const NodeRef impostor = game.createNode("test_rock@99");
    const NodeRef poolless = game.createNode("test_tree@1");
    // Handing back the same object twice and handing back null must both be harmless. The
    // impostor's name has the pool's form, name@number, yet the pool never gave it out; the last
    // name has no pool at all.
    for (const NodeRef& object : {pooled, pooled, extra, impostor, poolless, NodeRef()})
        resources.f_Pool_Disable_Or_Destroy(object);
    game.step();
    EXPECT_FALSE(extra || impostor || poolless);
    EXPECT_FALSE(pooled->isActive());
    EXPECT_EQ(resources.f_Pool_Load("test_rock"), pooled);
    EXPECT_TRUE(pooled->isActive());

    // The object was taken again just above and is still active, so unloading destroys objects in
    // use as well as idle ones.
    resources.f_Pool_UnloadAll();
    game.step();
    EXPECT_FALSE(pooled);
}

TEST_F(Resources, PoolsRefillFiveObjectsAtATime) {
    listTestTemplates();
    resources.f_Pool_Set("test_rock", 7);
    // None of the seven is given back, so the pool is seven short. The first fill adds five,
    // numbers 8 to 12, and the second adds the remaining two, 13 and 14.
    for (int taken = 0; taken < 7; ++taken) resources.f_Pool_Load("test_rock");
    resources.f_Pool_AutoFill();
    EXPECT_TRUE(game.find("test_rock@12") && !game.find("test_rock@13"));
    resources.f_Pool_AutoFill();
    EXPECT_TRUE(game.find("test_rock@14") && !game.find("test_rock@15"));
}

TEST_F(Resources, EveryEggHasItsIconAndItsName) {
    // The ids sit at the edges of ranges: 0 and 3 are both free, 4 and 6 both quest, and 7 starts
    // the single colours. Ids such as -1 and 11001 still get an icon, the blue one.
    for (const auto& [eggID, kind] : std::map<int, std::string>{{-1, "blue"},
                                                                {0, "free"},
                                                                {3, "free"},
                                                                {4, "quest"},
                                                                {6, "quest"},
                                                                {7, "blue"},
                                                                {8, "green"},
                                                                {9, "brown"},
                                                                {10, "purple"},
                                                                {11, "red"},
                                                                {12, "blue"},
                                                                {11000, "quest"},
                                                                {11001, "blue"},
                                                                {100000, "quest"}}) {
        EXPECT_EQ(resources.f_LoadSprite(cConvertor::f_Convert_EggID_To_Prefabname(eggID))->name, "icon_egg_" + kind);
        // Checks that a text exists, not which one.
        EXPECT_NE(f_Localised(cConvertor::f_Convert_EggID_To_LanguageID(eggID)), "") << eggID;
    }
}

TEST_F(Resources, ConversionsFallBackOutsideTheirTables) {
    EXPECT_EQ(cConvertor::f_Convert_TagString_To_TagIndex("PROTECTOR_SPELL"), TAG_INDEX::PROTECTOR_SPELL);
    // Tags match by exact spelling and case; an unmatched one becomes TRADER rather than an error.
    EXPECT_EQ(cConvertor::f_Convert_TagString_To_TagIndex("attacker"), TAG_INDEX::TRADER);
    EXPECT_EQ(cConvertor::f_Convert_Tag_To_String(static_cast<TAG_INDEX>(-1)), "UNKNOWN");
    EXPECT_EQ(cConvertor::f_Convert_SpellCardID_To_SpellName(5), "No Name");
    // Map 0 falls back to the first map's text, while 3 has its own.
    EXPECT_EQ(cConvertor::f_Convert_MapID_To_LanguageID(0), "txt_map1_baobabvalley");
    EXPECT_EQ(cConvertor::f_Convert_MapID_To_LanguageID(3), "txt_map3_fireflyswamp");
    const std::vector<int>& thresholds = data().m_RankManager.m_Rank;
    EXPECT_EQ(cConvertor::f_Convert_Rank_To_MapIndex(0), 1);
    // A rank equal to a threshold already counts as past it.
    EXPECT_EQ(cConvertor::f_Convert_Rank_To_MapIndex(thresholds.front()), 2);
    EXPECT_EQ(cConvertor::f_Convert_Rank_To_MapIndex(thresholds.back()), 3);
}

TEST(Arguments, CopiesShareTheListOnceThereIsOneAndKindsAreNotConverted) {
    ARGUMENTS arguments;
    // Copied before the first f_Add, when there is no list to share, so it stays without one. The
    // later copy shares the list and therefore sees the 7 added after it was made.
    const ARGUMENTS copiedEmpty = arguments;
    arguments.f_Add("text");
    const ARGUMENTS copiedLater = arguments;
    arguments.f_Add(7);
    EXPECT_EQ(copiedEmpty._args(), nullptr);
    EXPECT_EQ(copiedLater[0]._string(), "text");
    EXPECT_EQ(copiedLater[1]._int(), 7);
    // The element holds an int, and reading it as a float throws instead of converting. An index
    // past the end throws too.
    EXPECT_THROW(arguments[1]._float(), platform::Error);
    EXPECT_THROW(arguments[2], platform::Error);
}

}  // namespace
}  // namespace duskwend

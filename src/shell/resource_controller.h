#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/prelude.h"
#include "shell/resource_lists.h"

namespace platform {
struct AnimatorController;
class AudioClip;
namespace ui {
struct Sprite;
}
}  // namespace platform

namespace duskwend {

/// Loads assets by their short names and counts their uses; also pools scene objects, and removes them. A name that
/// cannot be loaded gives null and a line in the log.
class cResourceController : public Component, public SceneSingleton<cResourceController> {
public:
    template <class Asset>
    using Ref = std::shared_ptr<const Asset>;

    /// Reads the lists.
    void OnInit();

    Ref<Template> f_LoadPrefab(std::string_view prefabName);
    /// Counts one use less. A template stays loaded, forced or not.
    void f_UnloadPrefab(std::string_view prefabName, bool isForce = false);
    void f_UnloadAllPrefab() { m_Prefabs.m_Loaded.clear(); }
    /// Loads a template and makes a copy of it. Throws an Error when there is no such template.
    NodeRef f_Instantiate(std::string_view prefabName, NodeRef parent = {});
    NodeRef f_InstantiateAt(std::string_view prefabName, Vec3 position, Quat rotation = {1, 0, 0, 0});

    /// The first sprite asked for brings its whole atlas with it.
    Ref<platform::ui::Sprite> f_LoadSprite(std::string_view spritename);
    void f_UnloadSprite(std::string_view spritename);
    void f_UnloadAllSprite() { m_Sprites.m_Loaded.clear(); }
    /// Empty for an unknown sprite.
    SPRITE_INFORMATION f_GetSpriteInfo(std::string_view spritename) const;

    /// A texture is one picture on its own, loaded without its atlas.
    Ref<platform::ui::Sprite> f_LoadTexture2D(std::string_view filename);
    void f_UnloadTexture2D(std::string_view filename);
    void f_UnloadAllTexture2D() { m_Textures.m_Loaded.clear(); }

    /// Requests are not counted, so one unload releases a clip. An unknown name is not logged.
    Ref<platform::AudioClip> f_GetAudioClip(std::string_view soundName);
    void f_UnloadAudioClip(std::string_view filename);

    Ref<platform::AnimatorController> f_LoadAnimatorController(std::string_view aniCtrlName);
    void f_UnloadAnimatorController(std::string_view aniCtrlName);
    void f_UnloadAllAnimatorController() { m_AnimatorControllers.m_Loaded.clear(); }

    /// The way to remove anything that the game has spawned: a pooled object goes back to its pool, any other is
    /// destroyed at the end of the frame. An absent one is ignored.
    void f_Pool_Disable_Or_Destroy(NodeRef iGO);

    /// Sees to it that so many idle copies of a template are ready.
    void f_Pool_Set(const std::string& prefabName, int total);
    NodeRef f_Pool_Load(const std::string& prefabName);
    void f_Pool_Unload(const std::string& prefabName);
    void f_Pool_UnloadAll();
    /// Tops the pools up, a few objects a call.
    void f_Pool_AutoFill();

    /// Hides an object now and queues it, so that the cost of destroying many can be spread over frames.
    void f_DestroyGameObject(NodeRef gameObject);
    void f_AutoDestroyGameObject();
    void f_DestroyAllOfGameObject();

    void configure(Fields& fields) override;

private:
    /// One kind of asset: where each lies, and those that are loaded.
    template <class Asset>
    struct SHELF {
        struct LOADED {
            int m_Count = 0;
            Ref<Asset> m_Asset;
        };
        PATH_LIST m_Paths;
        std::map<std::string, LOADED, std::less<>> m_Loaded;

        /// Loads a listed asset with a count of 1; null when neither of its paths can be read.
        Ref<Asset> f_Fetch(std::string_view name);
        /// Counts a use, loading the asset when need be. `kind` names it in the log.
        Ref<Asset> f_Use(std::string_view name, std::string_view kind);
        /// Counts one use less, and lets the asset go after its last.
        void f_Release(std::string_view name);
    };

    struct GAMEOBJECT_STRUCT {
        /// How many idle objects are wanted.
        int m_Total = 0;
        std::deque<NodeRef> m_Idle;
        std::vector<NodeRef> m_HandedOut;

        /// How many idle objects it is short of, once those lost with a scene are forgotten.
        int f_Missing();
    };

    const Template& f_Private_RequirePrefab(std::string_view prefabName);
    void f_Private_LoadAtlas(const std::string& atlasName);
    void f_Private_Pool_Grow(const std::string& prefabName, int count);

    // The paths of the lists.
    std::string m_TextureFilePathData;
    std::string m_SpriteDefineFilePathData;
    std::string m_AnimatorControllerFilePathData;
    std::string m_PrefabFilePathData;
    std::string m_SoundFilePathData;

    SHELF<Template> m_Prefabs;
    SHELF<platform::AnimatorController> m_AnimatorControllers;
    SHELF<platform::AudioClip> m_AudioClips;
    SHELF<platform::ui::Sprite> m_Textures;
    /// Has no paths: sprites are found through their index.
    SHELF<platform::ui::Sprite> m_Sprites;
    SPRITE_INDEX m_SpriteInformationPool;

    std::map<std::string, GAMEOBJECT_STRUCT, std::less<>> m_GameObjectPools;
    /// Numbers the pooled objects.
    int m_GameObject_Count = 0;
    std::deque<NodeRef> m_DestroyGameObjectPool;
};

}  // namespace duskwend

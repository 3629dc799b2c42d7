/*
 * Turns short names into shared assets and keeps count of their uses. OnInit fills the path lists
 * and the sprite index, and must run before the first request. Templates, textures and animator
 * controllers are requested through f_Use, which counts a hit or has f_Fetch load the file.
 * Sprites are found through the index instead and loaded an atlas at a time. Templates and sprites
 * stay loaded when their count falls, while the other kinds leave their shelf at zero.
 */
#include "shell/resource_controller.h"

#include "platform/animation/animator_controller.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/error.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"
#include "shell/log.h"

namespace duskwend {
namespace {

using platform::ui::Sprite;

// A list whose path was not set counts as empty, without a read.
std::string f_ReadList(const std::string& path) {
    return path.empty() ? "" : world().assets().read(path);
}

// Turns a platform Error into a log line and null, so that callers can try another path. Other
// exceptions pass through.
template <class Asset>
std::shared_ptr<const Asset> f_TryLoad(const std::string& path) {
    try {
        return world().assets().load<Asset>(platform::assetName(path));
    } catch (const platform::Error& failure) {
        log::error("{}", failure.what());
        return nullptr;
    }
}

}  // namespace

template <class Asset>
auto cResourceController::SHELF<Asset>::f_Fetch(std::string_view name) -> Ref<Asset> {
    const auto listed = m_Paths.find(name);
    if (listed == m_Paths.end()) return nullptr;
    const PATH_STRUCT& paths = listed->second;
    Ref<Asset> asset = f_TryLoad<Asset>(paths.m_CurrentPath);
    // The default path is the fallback for a current path that fails. When both are the same, a
    // second try would only fail and log again.
    if (!asset && paths.m_DefaultPath != paths.m_CurrentPath) asset = f_TryLoad<Asset>(paths.m_DefaultPath);
    // Only a success is stored, so a failed name is tried afresh at the next request. The count
    // starts at 1 for the request that caused the load.
    if (asset) m_Loaded[listed->first] = {1, asset};
    return asset;
}

template <class Asset>
auto cResourceController::SHELF<Asset>::f_Use(std::string_view name, std::string_view kind) -> Ref<Asset> {
    // A loaded asset is returned without a look at the path list. Two uses of one name give a
    // count of 2 and need two releases.
    if (const auto loaded = m_Loaded.find(name); loaded != m_Loaded.end()) {
        ++loaded->second.m_Count;
        return loaded->second.m_Asset;
    }
    if (!m_Paths.contains(name)) {
        log::error("Khong tim thay {} {}", kind == "Prefab" ? "Prefab name" : kind, name);
        return nullptr;
    }
    Ref<Asset> asset = f_Fetch(name);
    cLog::Instance()->f_Debug(asset ? fmt::format("Loaded {} Name = {}", kind, name)
                                    : fmt::format("Khong the load {} {}", kind, name));
    return asset;
}

template <class Asset>
void cResourceController::SHELF<Asset>::f_Release(std::string_view name) {
    const auto loaded = m_Loaded.find(name);
    // Erasing drops only the shelf's own reference. Whoever still holds a Ref keeps the asset
    // alive, but the next request loads it again.
    if (loaded != m_Loaded.end() && --loaded->second.m_Count <= 0) m_Loaded.erase(loaded);
}

void cResourceController::configure(Fields& fields) {
    fields.read("m_TextureFilePathData", m_TextureFilePathData);
    fields.read("m_SpriteDefineFilePathData", m_SpriteDefineFilePathData);
    fields.read("m_AnimatorControllerFilePathData", m_AnimatorControllerFilePathData);
    fields.read("m_PrefabFilePathData", m_PrefabFilePathData);
    fields.read("m_SoundFilePathData", m_SoundFilePathData);
}

void cResourceController::OnInit() {
    m_Textures.m_Paths = f_ParsePathList(f_ReadList(m_TextureFilePathData));
    m_AnimatorControllers.m_Paths = f_ParsePathList(f_ReadList(m_AnimatorControllerFilePathData));
    m_Prefabs.m_Paths = f_ParsePathList(f_ReadList(m_PrefabFilePathData));
    m_SpriteInformationPool = f_ParseSpriteIndex(f_ReadList(m_SpriteDefineFilePathData));
    m_AudioClips.m_Paths = f_ParsePathList(f_ReadList(m_SoundFilePathData));
}

auto cResourceController::f_LoadPrefab(std::string_view prefabName) -> Ref<Template> {
    return m_Prefabs.f_Use(prefabName, "Prefab");
}

void cResourceController::f_UnloadPrefab(std::string_view prefabName, bool /*isForce*/) {
    if (const auto loaded = m_Prefabs.m_Loaded.find(prefabName); loaded != m_Prefabs.m_Loaded.end())
        --loaded->second.m_Count;
}

NodeRef cResourceController::f_Instantiate(std::string_view prefabName, NodeRef parent) {
    return world().instantiate(f_Private_RequirePrefab(prefabName), parent);
}

NodeRef cResourceController::f_InstantiateAt(std::string_view prefabName, Vec3 position, Quat rotation) {
    return world().instantiateAt(f_Private_RequirePrefab(prefabName), position, rotation);
}

// The returned reference outlives the local Ref only because the shelf holds the template too. Use
// it at once, before anything can call f_UnloadAllPrefab. Each call also counts one use, through
// f_LoadPrefab.
const Template& cResourceController::f_Private_RequirePrefab(std::string_view prefabName) {
    const Ref<Template> prefab = f_LoadPrefab(prefabName);
    if (!prefab) throw platform::Error("the template {} is not there to be made", prefabName);
    return *prefab;
}

auto cResourceController::f_LoadSprite(std::string_view spritename) -> Ref<Sprite> {
    // Loading the atlas only fills the shelf. The lookup below then decides whether this sprite is
    // really there, since its atlas may have loaded without it.
    if (!m_Sprites.m_Loaded.contains(spritename)) {
        if (const auto listed = m_SpriteInformationPool.find(spritename); listed != m_SpriteInformationPool.end()) {
            f_Private_LoadAtlas(listed->second.m_AtlasName);
        } else {
            cLog::Instance()->f_Debug(fmt::format("Sprite pool khong co: {}", spritename));
        }
    }
    const auto loaded = m_Sprites.m_Loaded.find(spritename);
    if (loaded == m_Sprites.m_Loaded.end()) {
        log::error("Khong the load Sprite: {}", spritename);
        return nullptr;
    }
    ++loaded->second.m_Count;
    return loaded->second.m_Asset;
}

void cResourceController::f_Private_LoadAtlas(const std::string& atlasName) {
    // Goes through the whole index for the sprites of this atlas. They enter with a count of 0,
    // and f_LoadSprite then counts the one that was asked for: of sprites a, b and c, a request
    // for a leaves counts of 1, 0 and 0. Sprites already loaded are skipped, which keeps their
    // counts.
    for (const auto& [name, information] : m_SpriteInformationPool) {
        if (information.m_AtlasName != atlasName || m_Sprites.m_Loaded.contains(name)) continue;
        if (Ref<Sprite> sprite = f_TryLoad<Sprite>(name)) m_Sprites.m_Loaded[name] = {0, std::move(sprite)};
    }
}

void cResourceController::f_UnloadSprite(std::string_view spritename) {
    if (spritename.empty()) {
        log::error("Khong the unload NULL Sprite");
    } else if (const auto loaded = m_Sprites.m_Loaded.find(spritename); loaded != m_Sprites.m_Loaded.end()) {
        // The sprite stays on the shelf at any count, so its atlas need not be loaded again.
        // f_UnloadAllSprite is what clears it.
        --loaded->second.m_Count;
    } else {
        cLog::Instance()->f_Debug(fmt::format("Khong the unload Sprite: {}", spritename));
    }
}

SPRITE_INFORMATION cResourceController::f_GetSpriteInfo(std::string_view spritename) const {
    const auto listed = m_SpriteInformationPool.find(spritename);
    return listed == m_SpriteInformationPool.end() ? SPRITE_INFORMATION{} : listed->second;
}

auto cResourceController::f_LoadTexture2D(std::string_view filename) -> Ref<Sprite> {
    return m_Textures.f_Use(filename, "Texture");
}

void cResourceController::f_UnloadTexture2D(std::string_view filename) {
    m_Textures.f_Release(filename);
}

auto cResourceController::f_GetAudioClip(std::string_view soundName) -> Ref<platform::AudioClip> {
    const auto loaded = m_AudioClips.m_Loaded.find(soundName);
    // f_Fetch sets the count to 1 and later requests leave it there, so a single f_Release brings
    // it to 0 and removes the clip.
    return loaded == m_AudioClips.m_Loaded.end() ? m_AudioClips.f_Fetch(soundName) : loaded->second.m_Asset;
}

void cResourceController::f_UnloadAudioClip(std::string_view filename) {
    m_AudioClips.f_Release(filename);
}

auto cResourceController::f_LoadAnimatorController(std::string_view aniCtrlName) -> Ref<platform::AnimatorController> {
    return m_AnimatorControllers.f_Use(aniCtrlName, "Animator Controller");
}

void cResourceController::f_UnloadAnimatorController(std::string_view aniCtrlName) {
    m_AnimatorControllers.f_Release(aniCtrlName);
}

}  // namespace duskwend

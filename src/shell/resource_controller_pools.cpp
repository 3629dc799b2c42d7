// Object pools and the removal of scene objects. A pooled object is named "<template>@<number>", which is how it finds
// its way back.

#include <algorithm>

#include "shell/resource_controller.h"

namespace duskwend {
namespace {

constexpr char k_PoolMark = '@';
constexpr int k_MostObjectsPerFill = 5;

template <class Objects>
void f_DestroyAll(Objects& objects) {
    for (const NodeRef& object : objects) {
        if (object) object->destroy();
    }
    objects.clear();
}

}  // namespace

// A reference whose object is gone compares equal to an empty one, and is dropped here. Objects
// handed out do not count towards the total: with a total of 5 and 3 idle, 2 are missing, however
// many are in use.
int cResourceController::GAMEOBJECT_STRUCT::f_Missing() {
    std::erase(m_Idle, NodeRef());
    std::erase(m_HandedOut, NodeRef());
    return std::max(m_Total - static_cast<int>(m_Idle.size()), 0);
}

void cResourceController::f_Pool_Disable_Or_Destroy(NodeRef iGO) {
    if (!iGO) return;
    const std::string_view name = iGO->name();
    // The part before the mark is the pool's key, so "spark@12" belongs to "spark". An object
    // without a mark or a known pool is destroyed.
    const std::size_t mark = name.find(k_PoolMark);
    const auto found = mark == name.npos ? m_GameObjectPools.end() : m_GameObjectPools.find(name.substr(0, mark));
    if (found == m_GameObjectPools.end()) return iGO->destroy();

    GAMEOBJECT_STRUCT& pool = found->second;
    // Only an object that was handed out goes back in the queue. One that is already idle is left
    // alone, so returning it twice cannot queue it twice; one that the pool does not know is
    // destroyed.
    if (std::erase(pool.m_HandedOut, iGO) > 0) {
        pool.m_Idle.push_back(iGO);
        iGO->setActive(false);
    } else if (std::ranges::count(pool.m_Idle, iGO) == 0) {
        iGO->destroy();
    }
}

void cResourceController::f_Pool_Set(const std::string& prefabName, int total) {
    if (!f_LoadPrefab(prefabName)) return;
    GAMEOBJECT_STRUCT& pool = m_GameObjectPools[prefabName];
    const int wantedBefore = std::exchange(pool.m_Total, total);
    const int missing = pool.f_Missing();
    // The new total holds only if objects are missing for it. With a total of 6 and 6 idle, a
    // request for 4 leaves the total at 6.
    if (missing == 0) pool.m_Total = wantedBefore;
    f_Private_Pool_Grow(prefabName, missing);
}

NodeRef cResourceController::f_Pool_Load(const std::string& prefabName) {
    const auto found = m_GameObjectPools.find(prefabName);
    if (found == m_GameObjectPools.end()) {
        log::error("prefabName = {}", prefabName);
        return f_Instantiate(prefabName);
    }
    GAMEOBJECT_STRUCT& pool = found->second;
    std::erase(pool.m_Idle, NodeRef());
    if (pool.m_Idle.empty()) return pool.m_HandedOut.emplace_back(f_Instantiate(prefabName));

    const NodeRef object = pool.m_HandedOut.emplace_back(pool.m_Idle.front());
    pool.m_Idle.pop_front();
    object->setActive(true);
    return object;
}

void cResourceController::f_Pool_Unload(const std::string& prefabName) {
    // f_Pool_UnloadAll passes the pool's own key as prefabName, so the name must not be read after
    // this extraction.
    auto pool = m_GameObjectPools.extract(prefabName);
    if (!pool) return;
    f_DestroyAll(pool.mapped().m_Idle);
    f_DestroyAll(pool.mapped().m_HandedOut);
}

void cResourceController::f_Pool_UnloadAll() {
    while (!m_GameObjectPools.empty()) f_Pool_Unload(m_GameObjectPools.begin()->first);
}

void cResourceController::f_Pool_AutoFill() {
    // Shared by all pools, in the order of their names. If two pools lack 3 and 4 objects, this
    // call makes 3 and 2, and the remaining 2 wait for the next call.
    int allowance = k_MostObjectsPerFill;
    for (auto& [prefabName, pool] : m_GameObjectPools) {
        const int count = std::min(pool.f_Missing(), allowance);
        f_Private_Pool_Grow(prefabName, count);
        allowance -= count;
    }
}

void cResourceController::f_Private_Pool_Grow(const std::string& prefabName, int count) {
    for (; count > 0; --count) {
        const NodeRef object = f_Instantiate(prefabName);
        // The counter is shared by all pools and only goes up, so no two pooled objects get the
        // same number.
        object->setName(fmt::format("{}{}{}", prefabName, k_PoolMark, ++m_GameObject_Count));
        object->setActive(false);
        m_GameObjectPools[prefabName].m_Idle.push_back(object);
    }
}

void cResourceController::f_DestroyGameObject(NodeRef gameObject) {
    gameObject->setName(gameObject->name() + "_destroying");
    gameObject->setActive(false);
    m_DestroyGameObjectPool.push_back(gameObject);
}

void cResourceController::f_AutoDestroyGameObject() {
    if (m_DestroyGameObjectPool.empty()) return;
    // An object that is already gone still uses up this call's turn.
    if (const NodeRef oldest = m_DestroyGameObjectPool.front()) oldest->destroy();
    m_DestroyGameObjectPool.pop_front();
}

void cResourceController::f_DestroyAllOfGameObject() {
    f_DestroyAll(m_DestroyGameObjectPool);
}

}  // namespace duskwend

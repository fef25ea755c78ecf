#include "framework/pooling/ObjectPoolManager.h"

#include <algorithm>
#include <cstring>

#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/sound/SoundPlayer.h"

ObjectPoolManager* ObjectPoolManager::Instance() {
    if (ObjectPoolManager* current = s_Instance.Get()) return current;
    engine::GameObject* go = engine::GameObject::Create("ObjectPoolManager");
    ObjectPoolManager* manager = go->AddComponent<ObjectPoolManager>();
    s_Instance = engine::Ref<ObjectPoolManager>(manager);
    manager->InitManager();
    IsInit = true;
    return manager;
}

namespace {
constexpr const char* kPoolKeySuffix = "_PoolRoot";
}

std::string ObjectPoolManager::PoolKey(const std::string& objName) {
    return objName + kPoolKeySuffix;
}

void ObjectPoolManager::InitManager() {
    GameManager::Instance()->ClearGlobalEffectResource();
    transform()->SetPosition(engine::Vector3(-10000.0f, 0.0f, 0.0f));
    DicObjecPool.clear();
    knownPools_ = {};
    engine::GameObject* panelObj = engine::GameObject::Create("Panel", transform());
    panelObj->layer = engine::LayerMask::UI;
    panelObj->transform()->SetLocalPosition(engine::Vector3(10000.0f, 0.0f, 0.0f));
    engine::ui::Panel* panel = panelObj->AddComponent<engine::ui::Panel>();
    panel->depth = 1;
    Panel = engine::Ref<engine::ui::Panel>(panel);
}

namespace {

// Up to the last 8 bytes of a name, with its length: pool names share long prefixes ("Normal_Bullet_").
uint64_t TailOf(const std::string& name) {
    uint64_t tail = 0;
    // A copy of a fixed 8 bytes is one load; one of a varying length goes through the stack, and reading
    // it back stalls on every lookup.
    if (name.size() >= sizeof(tail))
        std::memcpy(&tail, name.data() + name.size() - sizeof(tail), sizeof(tail));
    else
        std::memcpy(&tail, name.data(), name.size());
    return tail ^ static_cast<uint64_t>(name.size());
}

}  // namespace

ObjectPool* ObjectPoolManager::FindPool(const std::string& objName) const {
    const uint64_t tail = TailOf(objName);
    KnownPool* known = nullptr;
    for (KnownPool& k : knownPools_) {
        if (k.tail != tail || k.name != objName) continue;
        if (ObjectPool* pool = k.pool.Get()) return pool;
        known = &k;
        break;
    }
    // The key is built in a kept buffer, without a fresh string each time.
    static std::string key;
    key.assign(objName);
    key.append(kPoolKeySuffix);
    auto it = DicObjecPool.find(key);
    ObjectPool* pool = it == DicObjecPool.end() ? nullptr : it->second.Get();
    if (!pool) return nullptr;
    if (!known) {
        known = &knownPools_[nextKnownPool_];
        nextKnownPool_ = (nextKnownPool_ + 1) % knownPools_.size();
        known->name = objName;
        known->tail = tail;
    }
    known->pool = it->second;
    return pool;
}

ObjectPool* ObjectPoolManager::AddObjectPool(const std::string& objName, bool isNeedPanal,
                                             LoadType loadType) {
    if (objName.empty()) {
        engine::Debug::LogError(engine::Format("{0} string.Empty", objName));
        return nullptr;
    }
    const std::string key = PoolKey(objName);
    engine::GameObject* root = engine::GameObject::Create(key);
    ObjectPool* pool = root->AddComponent<ObjectPool>();
    pool->objName = objName;
    engine::Transform* parent =
        (loadType == LoadType::UIPrefab || isNeedPanal) && Panel ? Panel->transform() : transform();
    root->transform()->SetParent(parent, false);
    root->transform()->SetLocalPosition(engine::Vector3::zero());
    root->transform()->SetLocalRotation(engine::Quaternion::identity());
    root->transform()->SetLocalScale(engine::Vector3::one());
    if (parent != transform()) root->layer = engine::LayerMask::UI;
    DicObjecPool[key] = engine::Ref<ObjectPool>(pool);
    return pool;
}

engine::GameObject* ObjectPoolManager::GetObject(const std::string& objName, bool isNeedPanal,
                                                 LoadType loadType, bool isSoundPlay) {
    ObjectPool* pool = FindPool(objName);
    if (!pool) pool = AddObjectPool(objName, isNeedPanal, loadType);
    if (!pool) return nullptr;
    return pool->GetObject(objName, isNeedPanal, loadType, isSoundPlay);
}

void ObjectPoolManager::PreLoad(const std::string& objName, bool isNeedPanal, int count, LoadType loadType) {
    ObjectPool* pool = FindPool(objName);
    if (!pool) pool = AddObjectPool(objName, isNeedPanal, loadType);
    if (!pool) return;
    if (pool->IdleCount() >= count) return;
    // Keep a handle: each new object wakes inside AddObject, and its wake may destroy the pool.
    engine::Ref<ObjectPool> keep(pool);
    for (int i = 0; i < count && keep; ++i)
        if (!pool->AddObject(objName, true, loadType, true)) break;
}

void ObjectPoolManager::ReturnObject(ObjectPoolReturn* obj) {
    if (!obj) return;
    std::erase_if(endForcedReturnList,
                  [obj](const engine::Ref<ObjectPoolReturn>& r) { return r.Get() == obj; });
    if (ObjectPool* pool = FindPool(obj->gameObject()->name)) pool->AttachObject(obj->gameObject());
}

int ObjectPoolManager::GetObjectCount(const std::string& objName) const {
    const ObjectPool* pool = FindPool(objName);
    return pool ? pool->IdleCount() : 0;
}

int ObjectPoolManager::GetOutObjectCount(const std::string& objName) const {
    const ObjectPool* pool = FindPool(objName);
    return pool ? pool->OutCount() : 0;
}

namespace {

// Drops destroyed entries from the front; null when nothing live is out.
engine::GameObject* FirstOut(ObjectPool& pool) {
    while (!pool.OutList.empty()) {
        if (engine::GameObject* go = pool.OutList.front().Get()) return go;
        pool.OutList.erase(pool.OutList.begin());
    }
    return nullptr;
}

// After a return attempt: an object still listed first was not taken back (its pool is gone or it
// was renamed); it counts as handled so the loops end.
void DropIfStillFirst(ObjectPool& pool, const engine::GameObject* go) {
    if (!pool.OutList.empty() && pool.OutList.front().Get() == go) pool.OutList.erase(pool.OutList.begin());
}

ObjectPoolReturn* ReturnerOf(engine::GameObject* go) {
    ObjectPoolReturn* opr = go->GetComponent<ObjectPoolReturn>();
    return opr ? opr : go->AddComponent<ObjectPoolReturn>();
}

}  // namespace

void ObjectPoolManager::ForcedReturnFirstObj(const std::string& objName) {
    ObjectPool* pool = FindPool(objName);
    if (!pool) return;
    // Keep a handle: the return runs the object's callbacks, which may destroy the pool.
    engine::Ref<ObjectPool> keep(pool);
    engine::GameObject* go = FirstOut(*pool);
    if (!go) return;
    ReturnerOf(go)->ForcedReturnPool();
    if (keep) DropIfStillFirst(*pool, go);
}

void ObjectPoolManager::ForcedReturnAllObj(const std::string& objName) {
    ObjectPool* pool = FindPool(objName);
    if (!pool) return;
    // Keep a handle: each return runs the object's callbacks, which may destroy the pool.
    engine::Ref<ObjectPool> keep(pool);
    while (keep) {
        engine::GameObject* go = FirstOut(*pool);
        if (!go) break;
        ObjectPoolReturn* opr = ReturnerOf(go);
        opr->ClearCallbacks();
        opr->ForcedReturnPool();
        if (keep) DropIfStillFirst(*pool, go);
    }
}

void ObjectPoolManager::AddEndReturnObj(ObjectPoolReturn* obj) {
    if (obj) endForcedReturnList.emplace_back(obj);
}

void ObjectPoolManager::EndForcedReturn() {
    // Keep a handle: each return runs the object's callbacks, which may destroy this manager.
    engine::Ref<ObjectPoolManager> self(this);
    while (self && !endForcedReturnList.empty()) {
        engine::Ref<ObjectPoolReturn> first = endForcedReturnList.front();
        ObjectPoolReturn* opr = first.Get();
        if (!opr) {
            endForcedReturnList.erase(endForcedReturnList.begin());
            continue;
        }
        opr->ForcedReturnPool();
        // A return that did not reach this manager still ends the entry.
        if (self && !endForcedReturnList.empty() && endForcedReturnList.front() == first)
            endForcedReturnList.erase(endForcedReturnList.begin());
    }
}

void ObjectPoolManager::ClearCallbacksOf(const engine::Component* owner) {
    for (auto& [key, poolRef] : DicObjecPool) {
        ObjectPool* pool = poolRef.Get();
        if (!pool) continue;
        for (const auto& outRef : pool->OutList)
            if (engine::GameObject* go = outRef.Get())
                if (ObjectPoolReturn* opr = go->GetComponent<ObjectPoolReturn>())
                    opr->ClearCallbacksOf(owner);
    }
}

void ObjectPoolManager::OnDestroy() {
    if (s_Instance.Get() != this && s_Instance.Get() != nullptr) return;
    IsInit = false;
    StopAllCoroutines();
    s_Instance = nullptr;
}

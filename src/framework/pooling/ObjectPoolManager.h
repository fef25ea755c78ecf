#pragma once
// The scene's pools, made on the first pool request of a scene and destroyed with it. UI pools sit
// under a panel at the world origin; the manager itself is parked far from the play area.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/pooling/ObjectPathData.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "ui/Widget.h"

class ObjectPoolManager : public engine::Component {
  public:
    // By key (PoolKey), hashed: asked several times for every shot and hit. Its walk order is
    // unspecified, so nothing may depend on it. A pool is entered once and its entry is only replaced
    // after the pool is gone (FindPool's recent names rely on that).
    std::unordered_map<std::string, engine::Ref<ObjectPool>> DicObjecPool;
    std::vector<engine::Ref<ObjectPoolReturn>> endForcedReturnList;
    engine::Ref<engine::ui::Panel> Panel;

    // The scene's manager, made (and initialised) when there is none.
    static ObjectPoolManager* Instance();
    // The manager when one exists; never makes one.
    static ObjectPoolManager* Existing() { return s_Instance.Get(); }
    static bool IsInitialize() { return IsInit && s_Instance.Get() != nullptr; }
    // "{0}_PoolRoot" of the name: the pool's key and its root object's name.
    static std::string PoolKey(const std::string& objName);

    void InitManager();

    engine::GameObject* GetObject(const std::string& objName, bool isNeedPanal, LoadType loadType,
                                  bool isSoundPlay);
    // The object's component T; a warning and null when no object results.
    template <typename T>
    T* GetObject(const std::string& objName, bool isNeedPanal, LoadType loadType, bool isSoundPlay) {
        engine::GameObject* obj = GetObject(objName, isNeedPanal, loadType, isSoundPlay);
        T* component = obj ? obj->GetComponent<T>() : nullptr;
        if (!component) engine::Debug::LogWarning("GetObject<T> Error " + objName);
        return component;
    }
    // Makes `count` new idle objects unless the pool already holds `count` idle ones.
    void PreLoad(const std::string& objName, bool isNeedPanal, int count, LoadType loadType);

    // Makes the object idle in its pool (found by its name) and drops it from the end-of-battle list;
    // an object whose pool is gone stays where it is.
    void ReturnObject(ObjectPoolReturn* obj);
    int GetObjectCount(const std::string& objName) const;
    int GetOutObjectCount(const std::string& objName) const;
    // Returns the object that has been out longest, with its callbacks.
    void ForcedReturnFirstObj(const std::string& objName);
    // Returns every object out without calling any callback.
    void ForcedReturnAllObj(const std::string& objName);
    void AddEndReturnObj(ObjectPoolReturn* obj);
    // The battle's end: every listed object returns with its callbacks.
    void EndForcedReturn();
    // Drops every callback that `owner` set on objects now out (owners call it as they are destroyed).
    void ClearCallbacksOf(const engine::Component* owner);

    ObjectPool* FindPool(const std::string& objName) const;

    void OnDestroy() override;

  private:
    ObjectPool* AddObjectPool(const std::string& objName, bool isNeedPanal, LoadType loadType);

    // The names FindPool found lately, each with its pool: a few names (the shot, its hit effect, the
    // HUD's numbers) are asked for at every shot and hit, and comparing a name is cheaper than building
    // the key and hashing it. An entry whose pool is gone is looked up again.
    struct KnownPool {
        std::string name;
        uint64_t tail = 0;  // the name's last bytes (TailOf), told apart before the whole name
        engine::Ref<ObjectPool> pool;
    };
    mutable std::array<KnownPool, 8> knownPools_;
    mutable size_t nextKnownPool_ = 0;

    static inline engine::Ref<ObjectPoolManager> s_Instance;
    static inline bool IsInit = false;
};

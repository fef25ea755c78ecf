#pragma once
// One pool per object name, on the pool's root object: idle objects in the order they became idle
// (the oldest is handed out first) and handed-out objects in the order they went out. Every object of
// a pool is named exactly as the pool's object, which is how a returning object finds its pool.
#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Engine.h"
#include "framework/pooling/ObjectPathData.h"

class ObjectPoolReturn;

class ObjectPool : public engine::Component {
  public:
    // Queues: objects leave mostly from the front (the oldest idle is handed out, the oldest out comes
    // back or is handed out again), which a deque does without moving the rest.
    using RefList = std::deque<engine::Ref<engine::GameObject>>;

    std::string objName;
    engine::Ref<engine::GameObject> PoolObject;
    RefList PoolList;
    RefList OutList;

    // The oldest idle object, or a new one; null when the template cannot be found.
    engine::GameObject* GetObject(const std::string& name, bool isNeedPanal, LoadType loadType,
                                  bool isSoundPlay);
    // Makes one idle object from the template.
    engine::GameObject* AddObject(const std::string& name, bool prePooling, LoadType loadType,
                                  bool isSoundPlay);
    // Makes the object idle under this pool's root.
    void AttachObject(engine::GameObject* obj);

    int IdleCount() const;
    int OutCount() const;

  private:
    // Quaternion::Inverse(root turn) * world turn for an object coming back, remembered for the last
    // pair of turns (told apart by their bits): the objects of a pool come back at the same turn.
    engine::Quaternion TurnUnderRoot(engine::Quaternion world);

    // Where the last object to come back was on OutList (see AttachObject).
    size_t lastOutLeft_ = 0;
    engine::Quaternion turnRoot_;
    engine::Quaternion turnWorld_;
    engine::Quaternion turn_;
    bool turnKnown_ = false;
};

#include "framework/pooling/ObjectPool.h"

#include <algorithm>
#include <cstddef>

#include "engine/values/Math.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/sound/SoundPlayer.h"

namespace {

// Whether `r` reads as `obj`. For a live object that is the handle's identity, which spares reading
// every listed object's slot on the lists walked at each shot and hit.
bool Reads(const engine::Ref<engine::GameObject>& r, const engine::Ref<engine::GameObject>& target,
           const engine::GameObject* obj, bool live) {
    return live ? r == target : r.Get() == obj;
}

// Each list holds an object at most once (GetObject and AttachObject keep it so), so the search stops at
// the first match: objects mostly come back in the order they went out, near the front of the list.
// With `hint`, the place where the last erase found its object is tried first and then set: objects
// going back in the order they went out each leave from where the one before them left. Whether the
// object was listed.
bool EraseRef(ObjectPool::RefList& list, const engine::GameObject* obj, size_t* hint = nullptr) {
    const engine::Ref<engine::GameObject> target(const_cast<engine::GameObject*>(obj));
    const bool live = obj && target.Get() == obj;
    if (hint && live && *hint < list.size() && list[*hint] == target) {
        // Mostly the oldest out: taken off the front without the general erase.
        if (*hint == 0)
            list.pop_front();
        else
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(*hint));
        return true;
    }
    const auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<engine::GameObject>& r) {
        return Reads(r, target, obj, live);
    });
    if (it == list.end()) return false;
    if (hint) *hint = static_cast<size_t>(it - list.begin());
    list.erase(it);
    return true;
}

// q.normalized(), remembered for the last q (told apart by its bits): one pool's turn comes back each time.
engine::Quaternion NormalizedOf(engine::Quaternion q) {
    static engine::Quaternion lastIn, lastOut;
    static bool known = false;
    if (!known || !engine::SameBits(q, lastIn)) {
        lastIn = q;
        lastOut = q.normalized();
        known = true;
    }
    return lastOut;
}

}  // namespace

engine::GameObject* ObjectPool::GetObject(const std::string& name, bool isNeedPanal, LoadType loadType,
                                          bool isSoundPlay) {
    engine::GameObject* found = nullptr;
    size_t foundAt = 0;
    for (size_t i = 0; i < PoolList.size();) {
        engine::GameObject* candidate = PoolList[i].Get();
        if (!candidate) {
            // Destroyed behind the pool's back (with a parent, say): forget it, or it would block
            // every later search and the pool would grow without end.
            PoolList.erase(PoolList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!candidate->activeSelf()) {
            found = candidate;
            foundAt = i;
            break;
        }
        ++i;
    }
    bool listedAt = found != nullptr;  // still at PoolList[foundAt], unless a hook below moves it
    if (!found) {
        found = AddObject(name, false, loadType, isSoundPlay);
        if (!found) return nullptr;
    } else if (SoundPlayer* sound = found->GetComponent<SoundPlayer>()) {
        sound->IsFirst = false;
        sound->SetSoundPlay(isSoundPlay);
    }
    if (loadType != LoadType::UIPrefab && !isNeedPanal) found->transform()->SetParent(nullptr, true);
    if (loadType != LoadType::List) found->SetActive(true);
    // Waking the object may have run code that changed the lists: only then is it searched for.
    listedAt = listedAt && foundAt < PoolList.size() && PoolList[foundAt].Get() == found;
    // Still idle where it was found, it is not out as well (no object is on both lists).
    if (listedAt) {
        PoolList.erase(PoolList.begin() + static_cast<std::ptrdiff_t>(foundAt));
    } else {
        EraseRef(PoolList, found);
        EraseRef(OutList, found);
    }
    OutList.emplace_back(found);
    return found;
}

engine::GameObject* ObjectPool::AddObject(const std::string& name, bool prePooling, LoadType loadType,
                                          bool isSoundPlay) {
    if (!PoolObject) {
        GameManager* gm = GameManager::Instance();
        switch (loadType) {
            case LoadType::UIPrefab:
                PoolObject = gm->GetGlobalUIPrefabResource(name);
                break;
            case LoadType::List:
                PoolObject = gm->GetGlobalListResource(name);
                break;
            case LoadType::Effect:
                PoolObject = gm->GetGlobalResource(name);
                break;
            default:
                break;
        }
    }
    engine::GameObject* prefab = PoolObject.Get();
    if (!prefab) {
        engine::Debug::LogError(name + " null");
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(prefab);
    if (!obj) return nullptr;
    obj->name = name;
    if (SoundPlayer* sound = obj->GetComponent<SoundPlayer>()) {
        sound->SetPrePooling(prePooling);
        sound->SetSoundPlay(isSoundPlay);
    }
    ObjectPoolReturn* opr = obj->GetComponent<ObjectPoolReturn>();
    if (!opr) opr = obj->AddComponent<ObjectPoolReturn>();
    engine::Transform* t = obj->transform();
    opr->OriginalTransform.Pos = t->position();
    opr->OriginalTransform.Rotation = t->eulerAngles();
    opr->OriginalTransform.Scale = t->localScale();
    AttachObject(obj);
    return obj;
}

void ObjectPool::AttachObject(engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    engine::Transform* t = obj->transform();
    engine::Transform* root = transform();
    if (t->parent() != root && !obj->activeSelf()) {
        // Of the world placement a move keeps, only the rotation outlasts this call (position and
        // scale are set just below), so only it is carried over. The object stays switched off, so
        // nothing runs between the move and the turn that could see the difference.
        const engine::Quaternion worldRot = t->rotation();
        t->SetParent(root, false);
        if (t->parent() == root) {
            // Mostly the turn is already there (a returning object was just turned back to the angles it
            // recorded, under a root that does not turn): the set would normalise it again only to find
            // the same bits.
            const engine::Quaternion turn = TurnUnderRoot(worldRot);
            if (!engine::SameBits(t->localRotation(), NormalizedOf(turn))) t->SetLocalRotation(turn);
        }
    } else {
        t->SetParent(root, true);
    }
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    // An object returned twice is listed once: it keeps its place among the idle. One that was out
    // is not idle as well (no object is on both lists), which spares searching the idle ones.
    if (EraseRef(OutList, obj, &lastOutLeft_)) {
        PoolList.emplace_back(obj);
        return;
    }
    const engine::Ref<engine::GameObject> target(obj);
    const bool live = target.Get() == obj;
    if (std::none_of(PoolList.begin(), PoolList.end(),
                     [&](const engine::Ref<engine::GameObject>& r) { return Reads(r, target, obj, live); }))
        PoolList.emplace_back(obj);
}

engine::Quaternion ObjectPool::TurnUnderRoot(engine::Quaternion world) {
    const engine::Quaternion root = transform()->rotation();
    if (!turnKnown_ || !engine::SameBits(root, turnRoot_) || !engine::SameBits(world, turnWorld_)) {
        turnRoot_ = root;
        turnWorld_ = world;
        turn_ = engine::Quaternion::Inverse(root) * world;
        turnKnown_ = true;
    }
    return turn_;
}

int ObjectPool::IdleCount() const {
    return static_cast<int>(
        std::count_if(PoolList.begin(), PoolList.end(),
                      [](const engine::Ref<engine::GameObject>& r) { return r.IsAlive(); }));
}

int ObjectPool::OutCount() const {
    return static_cast<int>(
        std::count_if(OutList.begin(), OutList.end(),
                      [](const engine::Ref<engine::GameObject>& r) { return r.IsAlive(); }));
}

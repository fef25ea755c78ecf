#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "ui/Controls.h"

namespace {

// A copy of the template as a UI child: the parent's layer, a unit local placement, and the
// template's own name (rows are found by name).
engine::GameObject* AddChild(engine::GameObject* parent, const engine::GameObject* prefab) {
    engine::GameObject* go = engine::Instantiate(prefab, parent ? parent->transform() : nullptr);
    if (!go) return nullptr;
    go->name = prefab->name;
    if (parent) {
        engine::Transform* t = go->transform();
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3::one());
        go->layer = parent->layer;
    }
    return go;
}

void PlaceRecorded(engine::Transform* t, const TransformInfo& info) {
    t->SetLocalPosition(info.Pos);
    t->SetLocalRotation(engine::Quaternion::Euler(info.Rotation));
    t->SetLocalScale(info.Scale);
}

}  // namespace

ObjectPoolReturn* GameManager::MakeObject(const std::string& objName, engine::Vector3 position,
                                          float returnTime, ObjectReturnCallBack cb, bool isSoundPlay,
                                          engine::Component* cbOwner) {
    ObjectPoolReturn* opr = ObjectPoolManager::Instance()->GetObject<ObjectPoolReturn>(
        objName, false, LoadType::Effect, isSoundPlay);
    if (!opr) return nullptr;
    // Keep a handle: arming and placing the object run its callbacks, which may return or destroy it.
    engine::Ref<ObjectPoolReturn> keep(opr);
    opr->InitROP(returnTime, std::move(cb), cbOwner);
    if (!keep) return nullptr;
    engine::Transform* t = opr->transform();
    const TransformInfo& info = opr->OriginalTransform;
    t->SetPosition(position + info.Pos);
    t->SetRotation(engine::Quaternion::Euler(info.Rotation));
    t->SetLocalScale(info.Scale);
    return opr;
}

ObjectPoolReturn* GameManager::MakeObject(const std::string& objName, engine::Transform* parent,
                                          engine::Space space, float returnTime, ObjectReturnCallBack cb,
                                          bool isSoundPlay, LoadType loadType, engine::Component* cbOwner) {
    ObjectPoolReturn* opr =
        ObjectPoolManager::Instance()->GetObject<ObjectPoolReturn>(objName, false, loadType, isSoundPlay);
    if (!opr) return nullptr;
    // Keep a handle: arming and placing the object run its callbacks, which may return or destroy it.
    engine::Ref<ObjectPoolReturn> keep(opr);
    engine::GameObject* go = opr->gameObject();
    go->transform()->SetParent(parent, false);
    if (loadType == LoadType::UIPrefab) {
        // Its activation logic runs again under the new parent.
        go->SetActive(false);
        go->SetActive(true);
    }
    if (!keep) return nullptr;
    opr->InitROP(returnTime, std::move(cb), cbOwner);
    if (!keep) return nullptr;
    PlaceRecorded(go->transform(), opr->OriginalTransform);
    if (space == engine::Space::World) go->transform()->SetParent(nullptr, true);
    return opr;
}

ObjectPoolReturn* GameManager::MakeObject(const std::string& objName, engine::Transform* parent,
                                          engine::Vector3 pos, engine::Quaternion rot, engine::Space space,
                                          float returnTime, ObjectReturnCallBack cb, bool isSoundPlay,
                                          LoadType loadType, engine::Component* cbOwner) {
    ObjectPoolReturn* opr =
        ObjectPoolManager::Instance()->GetObject<ObjectPoolReturn>(objName, false, loadType, isSoundPlay);
    if (!opr) return nullptr;
    // Keep a handle: arming and placing the object run its callbacks, which may return or destroy it.
    engine::Ref<ObjectPoolReturn> keep(opr);
    opr->InitROP(returnTime, std::move(cb), cbOwner);
    if (!keep) return nullptr;
    engine::Transform* t = opr->transform();
    t->SetParent(parent, true);
    const TransformInfo& info = opr->OriginalTransform;
    // Exactly zero, not nearly: a caller that passes the origin means "where the template says".
    if (pos.x == 0.0f && pos.y == 0.0f && pos.z == 0.0f) {
        t->SetLocalPosition(info.Pos);
        t->SetLocalRotation(engine::Quaternion::Euler(info.Rotation));
    } else {
        t->SetPosition(pos);
        t->SetRotation(rot);
    }
    t->SetLocalScale(info.Scale);
    if (space == engine::Space::World) t->SetParent(nullptr, true);
    return opr;
}

int GameManager::GetObjectCount(const std::string& objName) {
    ObjectPoolManager* manager = ObjectPoolManager::Existing();
    return manager ? manager->GetObjectCount(objName) : 0;
}

engine::GameObject* GameManager::MakeListObj(engine::GameObject* target, const std::string& listName,
                                             bool bDrag) {
    engine::GameObject* prefab = GetGlobalListResource(listName);
    if (!prefab) return nullptr;
    engine::GameObject* go = AddChild(target, prefab);
    if (go && bDrag) go->AddComponent<engine::ui::DragScrollView>();
    return go;
}

engine::GameObject* GameManager::MakeIconObj(engine::GameObject* target, const std::string& iconName,
                                             bool bDrag) {
    return MakeListObj(target, iconName, bDrag);
}

engine::GameObject* GameManager::MakeUIPrefab(engine::GameObject* target, const std::string& prefabName) {
    engine::GameObject* prefab = GetGlobalUIPrefabResource(prefabName);
    if (!prefab) return nullptr;
    return AddChild(target, prefab);
}

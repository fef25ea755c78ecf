/*
 * Gives game objects their public face: creation, activation and attaching go to the World, while
 * the lookups here walk the World's lists of roots and objects. The searches by name and tag skip
 * destroyed objects and those not active in the hierarchy, and return null or an empty list when
 * nothing matches.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

using detail::World;

int LayerMask::NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "UI") return UI;
    if (name == "Tutorial_UI") return Tutorial_UI;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    switch (layer) {
        case Default:
            return "Default";
        case UI:
            return "UI";
        case Tutorial_UI:
            return "Tutorial_UI";
        default:
            return "";
    }
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // Each known name sets the bit of its layer, so layer number 3 would add 8. Unknown names
        // come back as -1 and must be skipped, as a shift by a negative count is undefined.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::NewObject(std::move(name), parent, true);
}

void GameObject::SetActive(bool active) {
    World::SetActive(this, active);
}

void GameObject::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    // Children are included whether active or not.
    for (Transform* child : transform_->children()) child->gameObject()->SetLayerRecursively(newLayer);
}

std::string GameObject::SceneName() const {
    int scene = World::SceneOf(this);
    if (scene == World::kKeptScene) return "DontDestroyOnLoad";
    if (scene == World::activeScene) return World::activeSceneName;
    return "";
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner) {
    return World::Attach(this, std::move(component), cloner);
}

GameObject* GameObject::Find(std::string_view name) {
    auto slash = name.find('/');
    // A name with a slash is a path from a root: "A/B/C" looks for "B/C" below each active root
    // called "A" until one has it.
    if (slash != std::string_view::npos) {
        std::string_view first = name.substr(0, slash);
        for (GameObject* root : World::roots) {
            if (root->IsDestroyed() || !root->activeInHierarchy_ || root->name != first) continue;
            Transform* t = root->transform_->Find(name.substr(slash + 1));
            // The path search also finds inactive descendants, so the result is checked here; if
            // it is inactive, the next root of that name is tried.
            if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        }
        return nullptr;
    }
    // Among several objects of the same name, the first in the World's list is returned.
    for (const auto& go : World::objects)
        if (!go->IsDestroyed() && go->activeInHierarchy_ && go->name == name) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    for (const auto& go : World::objects)
        if (!go->IsDestroyed() && go->activeInHierarchy_ && go->tag == t) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    for (const auto& go : World::objects)
        if (!go->IsDestroyed() && go->activeInHierarchy_ && go->tag == t) out.push_back(go.get());
    return out;
}

}  // namespace engine

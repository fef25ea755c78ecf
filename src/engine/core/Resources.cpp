/*
 * Keeps one process-wide map from path to entry, where an entry holds either a type-erased asset
 * or a template builder with a handle to the tree it made. Asset lookups give out the stored value
 * only when the requested type equals the registered one. Template lookups run the builder on
 * first use and return the same root while that object lives. The map is ordered by path, which
 * gives folder queries their order.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/platform/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Entry {
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<void> value;
    std::function<GameObject*()> builder;
    // A weak handle: once the root is destroyed it reads null, and the next load runs the builder
    // again.
    Ref<GameObject> built;
    bool building = false;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

// "Popup/" is trimmed to "Popup", which accepts "Popup/PopupShop" but not "PopupShop" or "Popup"
// itself, because a "/" must follow the prefix. An empty folder matches every path.
bool InFolder(const std::string& path, std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    if (folder.empty()) return true;
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

GameObject* Build(const std::string& path, Entry& e) {
    if (GameObject* ready = e.built.Get()) return ready;
    // Still set only when the builder asks for its own path, directly or through another template;
    // without this stop the builds would recurse endlessly.
    if (e.building) {
        Debug::LogError("Resources: template '" + path + "' contains itself");
        return nullptr;
    }
    // Objects made while building sit under the template holder, so they never wake.
    e.building = true;
    // A depth, not a flag: a builder may load another template, and the end of that inner build
    // must not end the outer one.
    ++detail::World::templateBuildDepth;
    GameObject* root = e.builder ? e.builder() : nullptr;
    --detail::World::templateBuildDepth;
    e.building = false;
    e.built = root;
    return root;
}

}  // namespace

void Resources::RegisterTemplate(std::string path, std::function<GameObject*()> builder) {
    Entry e;
    e.type = std::type_index(typeid(GameObject));
    e.builder = std::move(builder);
    Entries()[std::move(path)] = std::move(e);
}

void Resources::RegisterErased(std::string path, std::type_index type, std::shared_ptr<void> value) {
    Entry e;
    e.type = type;
    e.value = std::move(value);
    // Replaces an earlier entry at this path. Raw pointers from LoadErased to the old value then
    // last only as long as some LoadShared owner keeps it.
    Entries()[std::move(path)] = std::move(e);
}

void* Resources::LoadErased(std::string_view path, std::type_index type) {
    auto it = Entries().find(path);
    if (it == Entries().end() || it->second.type != type) return nullptr;
    return it->second.value.get();
}

std::shared_ptr<void> Resources::LoadSharedErased(std::string_view path, std::type_index type) {
    auto it = Entries().find(path);
    if (it == Entries().end() || it->second.type != type) return nullptr;
    return it->second.value;
}

std::vector<void*> Resources::LoadAllErased(std::string_view folder, std::type_index type) {
    std::vector<void*> out;
    for (auto& [path, e] : Entries())
        if (e.type == type && e.value && InFolder(path, folder)) out.push_back(e.value.get());
    return out;
}

template <>
GameObject* Resources::Load<GameObject>(std::string_view path) {
    auto it = Entries().find(path);
    if (it == Entries().end() || it->second.type != std::type_index(typeid(GameObject))) return nullptr;
    return Build(it->first, it->second);
}

template <>
std::vector<GameObject*> Resources::LoadAll<GameObject>(std::string_view folder) {
    std::vector<GameObject*> out;
    for (auto& [path, e] : Entries()) {
        if (e.type != std::type_index(typeid(GameObject)) || !InFolder(path, folder)) continue;
        if (GameObject* root = Build(path, e)) out.push_back(root);
    }
    return out;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> out;
    for (auto& [path, e] : Entries())
        if (InFolder(path, folder)) out.push_back(path);
    return out;
}

bool Resources::Contains(std::string_view path) {
    return Entries().find(path) != Entries().end();
}

void Resources::Unregister(std::string_view path) {
    auto it = Entries().find(path);
    if (it == Entries().end()) return;
    if (GameObject* root = it->second.built.Get()) DestroyImmediate(root);
    Entries().erase(it);
}

// Built trees go first, since the entries hold the handles needed to find their roots.
void Resources::Clear() {
    ForgetBuiltTemplates();
    Entries().clear();
}

void Resources::ForgetBuiltTemplates() {
    for (auto& [path, e] : Entries()) {
        if (GameObject* root = e.built.Get()) DestroyImmediate(root);
        e.built = nullptr;
        e.building = false;
    }
}

}  // namespace engine

#pragma once
// Everything the game loads by path, registered at start-up: templates (builders of an object
// tree), data assets, textures, audio clips, atlases, materials. A miss returns none and never
// throws. Paths are plain text ("Popup/PopupShop"); a folder is a path prefix up to a "/".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class Resources {
  public:
    // The builder makes one tree (GameObject::Create inside it makes template objects that never
    // wake) and returns its root. It runs on the first Load; Instantiate copies the result.
    static void RegisterTemplate(std::string path, std::function<GameObject*()> builder);

    // Any other asset by value: TextAsset, Texture, AudioClip, Atlas, Material or a game record.
    template <typename T>
    static void Register(std::string path, T asset) {
        RegisterErased(std::move(path), std::type_index(typeid(T)), std::make_shared<T>(std::move(asset)));
    }

    // Null on a miss or a path holding another type.
    template <typename T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(LoadErased(path, std::type_index(typeid(T))));
    }
    // Shared ownership (a renderer keeping a material).
    template <typename T>
    static std::shared_ptr<T> LoadShared(std::string_view path) {
        return std::static_pointer_cast<T>(LoadSharedErased(path, std::type_index(typeid(T))));
    }
    // Every entry of this type directly or deeper under `folder`, in path order.
    template <typename T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (void* p : LoadAllErased(folder, std::type_index(typeid(T)))) out.push_back(static_cast<T*>(p));
        return out;
    }
    // The paths under `folder`, in path order.
    static std::vector<std::string> List(std::string_view folder);

    static bool Contains(std::string_view path);
    static void Unregister(std::string_view path);
    // Removes every registration.
    static void Clear();
    // Drops built templates (they rebuild on the next Load); registrations stay.
    static void ForgetBuiltTemplates();

  private:
    static void RegisterErased(std::string path, std::type_index type, std::shared_ptr<void> value);
    static void* LoadErased(std::string_view path, std::type_index type);
    static std::shared_ptr<void> LoadSharedErased(std::string_view path, std::type_index type);
    static std::vector<void*> LoadAllErased(std::string_view folder, std::type_index type);
};

template <>
GameObject* Resources::Load<GameObject>(std::string_view path);
template <>
std::vector<GameObject*> Resources::LoadAll<GameObject>(std::string_view folder);

}  // namespace engine

#pragma once
// Base of the managers that live for the whole run: the one instance of T is found or created on first
// use, survives scene loads and runs its InitManager once; a second T destroys itself at creation.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"

template <typename T>
class SingletonManager : public engine::Component {
  public:
    // The instance, made on first request: a live T of the loaded scenes, else a new object named
    // after T carrying a new T.
    static T* Instance() {
        if (T* current = instance_.Get()) return current;
        if (T* found = engine::FindFirstObjectByType<T>()) {
            instance_ = engine::Ref<T>(found);
            return found;
        }
        engine::GameObject* obj = engine::GameObject::Create(TypeName());
        return obj->template AddComponent<T>();
    }

    // The instance when one is recorded; never makes one (used where making one would be wrong, such
    // as a listener leaving the hub at its destruction).
    static T* Existing() { return instance_.Get(); }

    static bool IsInitialize() { return IsInit; }

    virtual void InitManager() = 0;

    void Awake() override {
        // An engine reset drops every object without callbacks; the record must not outlive it.
        static const int resetHook = engine::Engine::AddResetHook([] {
            IsInit = false;
            instance_ = nullptr;
        });
        (void)resetHook;
        T* self = static_cast<T*>(this);
        if (T* current = instance_.Get(); current != nullptr && current != self) {
            engine::DestroyImmediate(gameObject());
            return;
        }
        instance_ = engine::Ref<T>(self);
        engine::DontDestroyOnLoad(gameObject());
        InitManager();
        IsInit = true;
    }

    void OnDestroy() override {
        // A duplicate that destroyed itself must leave the recorded instance and its state alone.
        if (instance_.Get() != static_cast<T*>(this)) return;
        IsInit = false;
        StopAllCoroutines();
        instance_ = engine::Ref<T>();
    }

  private:
    // The unqualified class name, as the object's name.
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name =
            status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
        const size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

    static inline engine::Ref<T> instance_;
    static inline bool IsInit = false;
};

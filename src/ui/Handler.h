#pragma once
// Event handlers of the widgets. An entry is either a (component, method) pair or a plain callback.
// The target of a pair is held by Ref, so Instantiate points a copied widget's entries at the copy
// when the target lies inside the copied subtree, and leaves other targets (and every plain
// callback) as they were. While a list runs, UIEvent::Current() names the widget that raised it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Handler {
  public:
    Handler() = default;
    // A plain callback: copied as it is.
    Handler(std::function<void()> callback) : callback_(std::move(callback)) {}
    // A method of the target's class or of one of its bases, with arguments bound by value.
    template <typename T, typename C, typename... Params, typename... Args>
    requires std::derived_from<T, C> && std::derived_from<C, Component> Handler(T* target,
                                                                                void (C::*method)(Params...),
                                                                                Args... args)
        : target_(static_cast<Component*>(target)), hasTarget_(true) {
        invoke_ = [method, args...](Component* c) { (static_cast<C*>(c)->*method)(args...); };
    }

    // False for an empty entry, and for a pair whose target has been destroyed.
    bool IsValid() const {
        return hasTarget_ ? static_cast<bool>(target_) && invoke_ != nullptr : callback_ != nullptr;
    }
    bool IsCallback() const { return !hasTarget_; }
    Component* target() const { return target_.Get(); }
    void Invoke() const;

  private:
    std::function<void()> callback_;
    Ref<Component> target_;
    std::function<void(Component*)> invoke_;
    bool hasTarget_ = false;
};

class HandlerList {
  public:
    void Add(Handler h) { entries_.push_back(std::move(h)); }
    // Replaces every entry with this one.
    void Set(Handler h) {
        entries_.clear();
        entries_.push_back(std::move(h));
    }
    void Clear() { entries_.clear(); }
    // Drops the pairs aimed at this target.
    void RemoveTarget(const Component* target);
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    const Handler& At(int i) const { return entries_[static_cast<size_t>(i)]; }

    // Runs a snapshot of the entries, so a handler may change the list (or destroy the widget) safely;
    // `sender` is UIEvent::Current() meanwhile.
    void Invoke(Component* sender) const;

  private:
    std::vector<Handler> entries_;
};

class UIEvent {
  public:
    // The widget whose handlers are running, or null outside a handler.
    static Component* Current();
    template <typename T>
    static T* Current() {
        return dynamic_cast<T*>(Current());
    }

    // Scoped: names `sender` until destroyed (nested scopes restore the outer sender).
    class Scope {
      public:
        explicit Scope(Component* sender);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        Ref<Component> previous_;
    };
};

}  // namespace engine::ui

#pragma once
// The small widget steps the shop's rows and popups share.
#include <string>

#include "engine/core/Engine.h"
#include "ui/Widget.h"

namespace shop_widgets {

// Destroys every child of the object, detached at once so a reposition in this frame skips them.
inline void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    const auto children = parent->transform()->children();
    for (engine::Transform* child : children) {
        engine::GameObject* go = child->gameObject();
        child->SetParent(nullptr, false);
        engine::Destroy(go);
    }
}

inline void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}

inline bool IsShown(const engine::Ref<engine::GameObject>& obj) {
    const engine::GameObject* go = obj.Get();
    return go && go->activeSelf();
}

inline void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

}  // namespace shop_widgets

#pragma once
// A booted engine with builders for small widget trees. The screen is 1080x1920 and every root has a
// design width of 1080, so one UI unit is one pixel and the screen centre is UI point (0, 0).
#include <string>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"
#include "ui/Ui.h"

namespace testkit::ui {

class UiFixture : public EngineFixture {
  protected:
    using GameObject = engine::GameObject;
    using Transform = engine::Transform;

    // A UI root with its own camera at `depth` (a popup has one).
    GameObject* MakeRoot(const std::string& name, float depth = 0.0f) {
        GameObject* root = GameObject::Create(name);
        auto* r = root->AddComponent<engine::ui::Root>();
        r->manualWidth = 1080;
        r->manualHeight = 1920;
        GameObject* cam = GameObject::Create("Camera", root->transform());
        cam->AddComponent<engine::Camera>()->depth = depth;
        cam->AddComponent<engine::ui::UICamera>();
        r->UpdateScale();
        return root;
    }

    GameObject* MakePanel(GameObject* parent, const std::string& name, int depth = 0) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->AddComponent<engine::ui::Panel>()->depth = depth;
        return go;
    }

    template <typename W = engine::ui::Sprite>
    W* MakeWidget(GameObject* parent, const std::string& name, int width, int height, int depth = 0,
                  engine::Vector3 pos = {}) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->transform()->SetLocalPosition(pos);
        W* w = go->template AddComponent<W>();
        w->SetDimensions(width, height);
        w->depth = depth;
        return w;
    }

    engine::ui::Sprite* MakeSprite(GameObject* parent, const std::string& name, const std::string& sprite,
                                   int width, int height, int depth = 0, engine::Vector3 pos = {}) {
        auto* s = MakeWidget<engine::ui::Sprite>(parent, name, width, height, depth, pos);
        s->spriteName = sprite;
        return s;
    }

    engine::ui::Label* MakeLabel(GameObject* parent, const std::string& name, const std::string& text,
                                 int depth = 0, engine::Vector3 pos = {}) {
        auto* l = MakeWidget<engine::ui::Label>(parent, name, 300, 40, depth, pos);
        l->SetText(text);
        return l;
    }

    // A sprite with a fitted touch area and a button.
    engine::ui::Button* MakeButton(GameObject* parent, const std::string& name, int width, int height,
                                   int depth = 0, engine::Vector3 pos = {}) {
        auto* s = MakeSprite(parent, name, "button", width, height, depth, pos);
        s->gameObject()->AddComponent<engine::ui::TouchCollider>();
        return s->gameObject()->AddComponent<engine::ui::Button>();
    }

    // A full-screen input lock: a touch area without a handler.
    GameObject* MakeLock(GameObject* parent, const std::string& name, int depth = 0) {
        auto* w = MakeWidget<engine::ui::Widget>(parent, name, 1080, 1920, depth);
        w->gameObject()->AddComponent<engine::ui::TouchCollider>();
        return w->gameObject();
    }
};

}  // namespace testkit::ui

/*
 * Creates named game objects with UI components below a given parent, filling in the layer, atlas,
 * font size and button sprite the builder carries. OnLayer and the With methods return a changed
 * copy, so calls can be chained and a shared builder keeps its settings. Larger pieces rest on
 * smaller ones: LabeledButton uses Button and Label, Button uses Sprite, and Sprite and Label both
 * create their object through Child.
 */
#include "framework/templates/TemplateBuilder.h"

#include <utility>

#include "data/ui/NuvLocalize.h"
#include "engine/render/Camera.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vector3;

TemplateBuilder TemplateBuilder::OnLayer(int layer) const {
    TemplateBuilder b = *this;
    b.layer_ = layer;
    return b;
}

TemplateBuilder TemplateBuilder::WithAtlas(std::string atlas) const {
    TemplateBuilder b = *this;
    b.atlas_ = std::move(atlas);
    return b;
}

TemplateBuilder TemplateBuilder::WithFontSize(int fontSize) const {
    TemplateBuilder b = *this;
    b.fontSize_ = fontSize;
    return b;
}

TemplateBuilder TemplateBuilder::WithButtonSprite(std::string sprite) const {
    TemplateBuilder b = *this;
    b.buttonSprite_ = std::move(sprite);
    return b;
}

GameObject* TemplateBuilder::Root(const std::string& name) const {
    GameObject* go = GameObject::Create(name);
    // The test asks whether a layer was chosen, not whether it is nonzero: layer 0 is applied too,
    // and without a choice the object keeps the one it was created with.
    if (layer_) go->layer = *layer_;
    return go;
}

GameObject* TemplateBuilder::UiRoot(const std::string& name, float cameraDepth) const {
    GameObject* root = Root(name);
    root->AddComponent<ui::Root>();
    // BuildAlarm looks this child up by its name, so the two must stay the same.
    GameObject* cam = Child(root, "Camera");
    cam->AddComponent<engine::Camera>()->depth = cameraDepth;
    cam->AddComponent<ui::UICamera>();
    return root;
}

GameObject* TemplateBuilder::Child(GameObject* parent, const std::string& name, Vector3 pos) const {
    GameObject* go = GameObject::Create(name, parent->transform());
    if (layer_) go->layer = *layer_;
    go->transform()->SetLocalPosition(pos);
    return go;
}

ui::Sprite* TemplateBuilder::Sprite(GameObject* parent, const std::string& name, const std::string& sprite,
                                    int w, int h, int depth, Vector3 pos) const {
    auto* s = Child(parent, name, pos)->AddComponent<ui::Sprite>();
    if (!atlas_.empty()) s->atlas = atlas_;
    s->spriteName = sprite;
    s->SetDimensions(w, h);
    s->depth = depth;
    return s;
}

ui::Label* TemplateBuilder::Label(GameObject* parent, const std::string& name, int w, int h, int depth,
                                  Vector3 pos, int fontSize) const {
    auto* l = Child(parent, name, pos)->AddComponent<ui::Label>();
    l->SetDimensions(w, h);
    l->depth = depth;
    // Zero or less means the builder's size: with a builder set to 40, passing 0 gives 40 and
    // passing 28 gives 28.
    l->fontSize = fontSize > 0 ? fontSize : fontSize_;
    return l;
}

ui::Label* TemplateBuilder::Localize(ui::Label* label, const std::string& sheet, int key) {
    // Every call adds another component, so a label should be localized once.
    auto* loc = label->gameObject()->AddComponent<NuvLocalize>();
    loc->LocalFileName = sheet;
    loc->Key = key;
    loc->mLabel = engine::Ref<ui::Label>(label);
    return label;
}

ui::Button* TemplateBuilder::Button(GameObject* parent, const std::string& name, int w, int h, int depth,
                                    Vector3 pos, const std::string& sprite) const {
    ui::Sprite* s = Sprite(parent, name, sprite.empty() ? buttonSprite_ : sprite, w, h, depth, pos);
    s->gameObject()->AddComponent<ui::TouchCollider>();
    return s->gameObject()->AddComponent<ui::Button>();
}

ui::Button* TemplateBuilder::LabeledButton(GameObject* parent, const std::string& name, int w, int h,
                                           int depth, Vector3 pos, const std::string& sprite) const {
    ui::Button* b = Button(parent, name, w, h, depth, pos, sprite);
    // The label is 10 units in from each side and 5 from top and bottom, one depth above the
    // button: 320 by 110 at depth 3 gives 300 by 100 at depth 4. Its size is 36 whatever the
    // builder's font size.
    Label(b->gameObject(), "Label", w - 20, h - 10, depth + 1, {}, 36);
    return b;
}

ui::Label* TemplateBuilder::ButtonLabel(ui::Button* button) {
    // Passing true includes inactive objects, which BuildCommon relies on for its hidden button.
    return button->GetComponentInChildren<ui::Label>(true);
}

ui::Sprite* TemplateBuilder::PopupDim(GameObject* root, int w, int h) const {
    ui::Sprite* dim = Sprite(root, "Dim", "popup_dim", w, h, 0);
    dim->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    dim->gameObject()->AddComponent<ui::TouchCollider>();
    return dim;
}

GameObject* TemplateBuilder::PopupBoard(GameObject* root, int w, int h, const std::string& sprite) const {
    ui::Sprite* board = Sprite(root, "Board", sprite, w, h, 1);
    board->gameObject()->AddComponent<ui::TouchCollider>();
    return board->gameObject();
}

#pragma once
// The steps every template repeats: a named child at a position, a sprite, a label, a button, a fixed
// localised text and the UI root with its camera. A builder carries what a family of templates shares
// (the layer of its objects, the sprites' atlas, the labels' text size, the buttons' sprite), so each
// template says only what is its own.
//
//   const TemplateBuilder b = TemplateBuilder().WithAtlas("UICommon").WithFontSize(40);
//   GameObject* root = b.UiRoot("PopupCommon");
//   ui::Button* ok = b.LabeledButton(b.Child(root, "OneButton", {0, -220, 0}), "OkBtn", 320, 110, 3);
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/values/Math.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class TemplateBuilder {
  public:
    // What a family of templates shares; each returns the builder changed.
    // The layer of every object made (without it, objects keep the default layer).
    TemplateBuilder OnLayer(int layer) const;
    // The atlas of every sprite (without it, the sprite's own).
    TemplateBuilder WithAtlas(std::string atlas) const;
    // The text size of a label whose step names none (without it, 24).
    TemplateBuilder WithFontSize(int fontSize) const;
    // The sprite of a button whose step names none.
    TemplateBuilder WithButtonSprite(std::string sprite) const;

    // A root object (no parent).
    engine::GameObject* Root(const std::string& name) const;
    // A root with a UI root and a child "Camera" holding a camera of this depth and a UI camera.
    engine::GameObject* UiRoot(const std::string& name, float cameraDepth = 0.0f) const;
    // A child of parent at a local position.
    engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                              engine::Vector3 pos = {}) const;

    // A child holding a sprite of the builder's atlas.
    engine::ui::Sprite* Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               int w, int h, int depth, engine::Vector3 pos = {}) const;
    // A child holding a label; fontSize 0 takes the builder's.
    engine::ui::Label* Label(engine::GameObject* parent, const std::string& name, int w, int h, int depth,
                             engine::Vector3 pos = {}, int fontSize = 0) const;
    // Shows the text of a sheet's key on the label whenever its object wakes (and again after a
    // language change); returns the label.
    static engine::ui::Label* Localize(engine::ui::Label* label, const std::string& sheet, int key);

    // A sprite that takes touches and clicks (the sprite's object holds the button).
    engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, int w, int h, int depth,
                               engine::Vector3 pos = {}, const std::string& sprite = {}) const;
    // A button with a child "Label" inside its edges: 20 narrower, 10 lower, one depth above, text 36.
    engine::ui::Button* LabeledButton(engine::GameObject* parent, const std::string& name, int w, int h,
                                      int depth, engine::Vector3 pos = {},
                                      const std::string& sprite = {}) const;
    // The label of a button made by LabeledButton: the first on its object or below (null when none).
    static engine::ui::Label* ButtonLabel(engine::ui::Button* button);

    // The dimmed full-screen collider behind a popup's board ("Dim", depth 0): it takes every touch
    // that misses the board, so nothing below the popup is tapped.
    engine::ui::Sprite* PopupDim(engine::GameObject* root, int w = 1080, int h = 1920) const;
    // A popup's board ("Board", depth 1), taking the touches between its controls.
    engine::GameObject* PopupBoard(engine::GameObject* root, int w, int h,
                                   const std::string& sprite = "popup_board") const;

  private:
    std::optional<int> layer_;
    std::string atlas_;
    int fontSize_ = 24;
    std::string buttonSprite_;
};

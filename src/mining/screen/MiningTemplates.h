#pragma once
// What the base screen's popup templates share: their builder and the popup root with its dim, board
// and close button.
#include <string>

#include "engine/core/Engine.h"
#include "framework/popups/PopupBase.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Ui.h"

namespace mining_templates {

inline const TemplateBuilder& Builder() {
    static const TemplateBuilder b =
        TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(32);
    return b;
}

// A popup root at the design size with T on it, a dim and a board ("Board") with a "closeBtn".
template <typename T>
T* PopupRoot(const std::string& name, int boardW, int boardH, engine::GameObject** board) {
    const TemplateBuilder& b = Builder();
    engine::GameObject* root = b.UiRoot(name);
    auto* r = root->GetComponent<engine::ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    auto* popup = root->AddComponent<T>();
    b.PopupDim(root);
    *board = b.PopupBoard(root, boardW, boardH);
    engine::ui::Button* close =
        b.Button(*board, "closeBtn", 100, 100, 6,
                 engine::Vector3(static_cast<float>(boardW) / 2 - 60, static_cast<float>(boardH) / 2 - 60, 0),
                 "popup_close");
    close->onClick.Add(engine::ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    return popup;
}

// A vertical scroll view "scrollview" of the given clip size holding a one-column grid "grid".
inline engine::ui::Grid* VerticalList(engine::GameObject* parent, engine::Vector3 pos, float w, float h,
                                      float cellH, engine::ui::ScrollView** view) {
    const TemplateBuilder& b = Builder();
    engine::GameObject* list = b.Child(parent, "scrollview", pos);
    auto* panel = list->AddComponent<engine::ui::Panel>();
    panel->depth = 3;
    panel->clipping = engine::ui::Clipping::SoftClip;
    panel->clipSize = engine::Vector2(w, h);
    *view = list->AddComponent<engine::ui::ScrollView>();
    (*view)->movement = engine::ui::ScrollMovement::Vertical;
    engine::GameObject* gridObj = b.Child(list, "grid", engine::Vector3(0, h / 2 - cellH / 2, 0));
    auto* grid = gridObj->AddComponent<engine::ui::Grid>();
    grid->arrangement = engine::ui::GridArrangement::Vertical;
    grid->cellWidth = w;
    grid->cellHeight = cellH;
    grid->pivot = engine::ui::Pivot::Top;
    return grid;
}

}  // namespace mining_templates

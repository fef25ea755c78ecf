#pragma once
// The steps the lobby's screen templates share: their builder, a popup root at the design size with
// its dim, board and close button, and a hidden child. A template source takes them, with the engine
// names they are written in, by `using namespace lobby_templates;`.
#include <string>

#include "engine/core/Engine.h"
#include "framework/popups/PopupBase.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

namespace lobby_templates {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;

// The UI layer, the atlas "UILobby" and text 32; made on first use, so other templates' static set-up
// may use it.
inline const TemplateBuilder& Builder() {
    static const TemplateBuilder b =
        TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(32);
    return b;
}

// A UI root scaled from the 1080 x 1920 design size.
inline engine::GameObject* PopupRoot(const std::string& name) {
    engine::GameObject* root = Builder().UiRoot(name);
    auto* r = root->GetComponent<engine::ui::Root>();
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    return root;
}

// The popup's dim behind its board, and the board.
inline engine::GameObject* DimAndBoard(engine::GameObject* root, int boardW, int boardH) {
    Builder().PopupDim(root);
    return Builder().PopupBoard(root, boardW, boardH);
}

// The board's "closeBtn" at pos, closing the popup.
inline engine::ui::Button* CloseButton(engine::GameObject* board, PopupBase* popup, engine::Vector3 pos) {
    engine::ui::Button* close = Builder().Button(board, "closeBtn", 100, 100, 6, pos, "popup_close");
    close->onClick.Add(engine::ui::Handler(popup, &PopupBase::ClosePopup));
    return close;
}

// The object, made inactive.
inline engine::GameObject* Hidden(engine::GameObject* obj) {
    obj->SetActive(false);
    return obj;
}

}  // namespace lobby_templates

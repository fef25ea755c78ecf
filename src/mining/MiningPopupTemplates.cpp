// The plain templates of the robots' reward popups: a dimmed board with a title and a close button.
#include "framework/templates/TemplateBuilder.h"
#include "mining/PopupOfflineInstantReward.h"
#include "mining/PopupRobotOfflineReward.h"
#include "ui/Ui.h"

namespace {

template <typename P>
engine::GameObject* BuildRewardPopup(const char* name) {
    const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UICommon");
    engine::GameObject* root = b.UiRoot(name, 10.0f);
    auto* popup = root->AddComponent<P>();
    b.PopupDim(root);
    engine::GameObject* board = b.PopupBoard(root, 900, 900);
    b.Label(board, "title", 800, 60, 3, engine::Vector3(0.0f, 380.0f, 0.0f), 44);
    engine::ui::Button* close =
        b.Button(board, "closeBtn", 100, 100, 4, engine::Vector3(390.0f, 390.0f, 0.0f), "popup_close");
    close->onClick.Add(engine::ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    return root;
}

}  // namespace

void PopupRobotOfflineReward::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        kTemplatePath, [] { return BuildRewardPopup<PopupRobotOfflineReward>("PopupRobotOfflineReward"); });
}

void PopupOfflineInstantReward::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        return BuildRewardPopup<PopupOfflineInstantReward>("PopupOfflineInstantReward");
    });
}

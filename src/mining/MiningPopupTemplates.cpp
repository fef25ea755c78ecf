// The templates of the robots' reward popups: a dimmed board with a title, four amounts and a close
// button; the instant reward adds the ad count and the ad button.
#include <string>

#include "framework/templates/TemplateBuilder.h"
#include "mining/PopupOfflineInstantReward.h"
#include "mining/PopupRobotOfflineReward.h"
#include "ui/Ui.h"

namespace {

namespace ui = engine::ui;

// P must derive from PopupBase and have a values array of at least four label references. The
// popup and its board are handed back so that each caller can add its own widgets to the shared
// layout before returning the root.
template <typename P>
engine::GameObject* BuildRewardPopup(const char* name, P*& popupOut, engine::GameObject*& boardOut) {
    const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UICommon");
    engine::GameObject* root = b.UiRoot(name, 10.0f);
    auto* popup = root->AddComponent<P>();
    b.PopupDim(root);
    engine::GameObject* board = b.PopupBoard(root, 900, 900);
    b.Label(board, "title", 800, 60, 3, engine::Vector3(0.0f, 380.0f, 0.0f), 44);
    ui::Button* close =
        b.Button(board, "closeBtn", 100, 100, 4, engine::Vector3(390.0f, 390.0f, 0.0f), "popup_close");
    // The cast makes the object pointer match the class of the member pointer, so one line serves
    // every P.
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    // Both arrays share one index with popup->values, and MiningRewardLabels::Show fills that
    // array as tin, tungsten, helium-3, dollars. Reordering one of them alone would put amounts
    // beside the wrong icon.
    static const char* const kNames[4] = {"tin", "tungsten", "helium3", "dollar"};
    static const char* const kIcons[4] = {"Icon_Tin", "Icon_Tungsten", "Icon_Helium3", "Icon_Dollar"};
    for (int i = 0; i < 4; ++i) {
        // The rows go down the board in steps of 110: y is 180, 70, -40 and -150.
        const float y = 180.0f - 110.0f * static_cast<float>(i);
        b.Sprite(board, std::string(kNames[i]) + "Icon", kIcons[i], 80, 80, 3,
                 engine::Vector3(-250.0f, y, 0.0f));
        // Keeps the label in the slot of its row, as Show finds labels by index and not by their
        // object names "values0" to "values3".
        popup->values[static_cast<size_t>(i)] =
            engine::Ref<ui::Label>(b.Label(board, std::string("values") + std::to_string(i), 400, 60, 3,
                                           engine::Vector3(50.0f, y, 0.0f), 40));
    }
    popupOut = popup;
    boardOut = board;
    return root;
}

}  // namespace

// The builder lambda captures nothing and creates its objects from locals, so each run yields a
// separate popup.
void PopupRobotOfflineReward::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        PopupRobotOfflineReward* popup = nullptr;
        engine::GameObject* board = nullptr;
        engine::GameObject* root = BuildRewardPopup("PopupRobotOfflineReward", popup, board);
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UICommon");
        // Placed at y 290, between the title at 380 and the first amount row at 180.
        // InitOfflineReward writes its text.
        popup->explain = engine::Ref<ui::Label>(
            b.Label(board, "explain", 800, 60, 3, engine::Vector3(0.0f, 290.0f, 0.0f)));
        return root;
    });
}

void PopupOfflineInstantReward::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        PopupOfflineInstantReward* popup = nullptr;
        engine::GameObject* board = nullptr;
        engine::GameObject* root = BuildRewardPopup("PopupOfflineInstantReward", popup, board);
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UICommon");
        // At y -330 the button clears the last amount row, which sits at -150.
        ui::Button* ad =
            b.LabeledButton(board, "adBtn", 320, 110, 3, engine::Vector3(0.0f, -330.0f, 0.0f), "ad_button");
        ad->onClick.Add(ui::Handler(popup, &PopupOfflineInstantReward::OnClickInstantReward));
        // The count has no widget of its own: adCnt refers to the button's label, so ShowAdCount
        // writes on the button itself.
        popup->adCnt = engine::Ref<ui::Label>(TemplateBuilder::ButtonLabel(ad));
        return root;
    });
}

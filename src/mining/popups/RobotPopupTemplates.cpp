// The templates of the merge, merge-result and draw-chance popups.
#include <string>

#include "framework/templates/TemplateBuilder.h"
#include "mining/popups/PopupRobotDrawChance.h"
#include "mining/popups/PopupRobotMerge.h"
#include "mining/popups/PopupRobotMergeResult.h"
#include "mining/popups/RobotMergeSlot.h"
#include "mining/robots/SCVAction.h"
#include "ui/Ui.h"

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Common settings for the popups here: UI layer, the lobby atlas and font size 32. Each call
// returns a fresh builder.
TemplateBuilder Builder() {
    return TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(32);
}

// Builds what the three popups share: root, popup component, dimmed background, board and close
// button. It returns the component and hands the root and board back through the reference
// parameters, so callers can add to the board and return the root.
template <typename P>
P* PopupRoot(const char* name, int w, int h, GameObject*& root, GameObject*& board) {
    const TemplateBuilder b = Builder();
    root = b.UiRoot(name, 1.0f);
    auto* popup = root->AddComponent<P>();
    b.PopupDim(root);
    board = b.PopupBoard(root, w, h);
    // Placed 60 units in from the board's top right corner: a board of 1000 by 1500 puts the
    // button at (440, 690).
    ui::Button* close = b.Button(
        board, "closeBtn", 100, 100, 6,
        engine::Vector3(static_cast<float>(w) / 2 - 60, static_cast<float>(h) / 2 - 60, 0), "popup_close");
    // ClosePopup is virtual, so binding it through PopupBase still reaches an override. In the
    // merge result popup this button is therefore held back by the closing lock too.
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    return popup;
}

// Makes an empty grid whose rows run in one column, cellH apart, with the pivot at the top. The
// popups fill it later.
ui::Grid* VerticalGrid(GameObject* parent, const char* name, engine::Vector3 pos, float w, float cellH) {
    GameObject* obj = Builder().Child(parent, name, pos);
    auto* grid = obj->AddComponent<ui::Grid>();
    grid->arrangement = ui::GridArrangement::Vertical;
    grid->cellWidth = w;
    grid->cellHeight = cellH;
    grid->pivot = ui::Pivot::Top;
    return grid;
}

// Five robot models in rarity order, shown side by side.
std::vector<Ref<SCVAction>> RobotModels(GameObject* parent, engine::Vector3 pos) {
    const TemplateBuilder b = Builder();
    std::vector<Ref<SCVAction>> models;
    // The order matters: PopupRobotMergeResult::InitResult picks a model by its distance from
    // IT_RobotCommon. The names also form the sprite names, such as "robot_IT_RobotRare".
    const char* const names[5] = {"IT_RobotCommon", "IT_RobotMagic", "IT_RobotRare", "IT_RobotUnique",
                                  "IT_RobotLegend"};
    for (int i = 0; i < 5; ++i) {
        // Centred on pos with 120 units between models: the x offsets are -240, -120, 0, 120 and
        // 240.
        GameObject* model =
            b.Child(parent, names[i], engine::Vector3(pos.x + 120.0f * static_cast<float>(i - 2), pos.y, 0));
        auto* scv = model->AddComponent<SCVAction>();
        auto* anim = model->AddComponent<engine::Animation>();
        // Display models need no mining or cart clips. They also get no tools, carts or inner
        // model, which SCVAction tests for before use.
        for (const char* clip : {"Ani_robot_idle", "Ani_robot_move"})
            anim->AddClip(engine::AnimationClip::Make(clip, 1.0f, engine::WrapMode::Loop));
        scv->anim = Ref<engine::Animation>(anim);
        b.Sprite(model, "body", std::string("robot_") + names[i], 90, 90, 5);
        models.emplace_back(scv);
    }
    return models;
}

}  // namespace

// Registers the builder of the merge popup: chance rows at the top, the slots below them, then the
// scrolling icons and the merge button.
void PopupRobotMerge::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = Builder();
        GameObject* root = nullptr;
        GameObject* board = nullptr;
        auto* popup = PopupRoot<PopupRobotMerge>("PopupRobotMerge", 1000, 1500, root, board);
        popup->grid = Ref<ui::Grid>(VerticalGrid(board, "grid", {0, 640, 0}, 600, 72));
        // The number of slots made here is the number of robots a merge takes, because
        // OnSyncChance wants them all filled. They stand at x -220, 0 and 220.
        for (int32_t i = 0; i < 3; ++i) {
            GameObject* slotObj = b.Child(board, "mergeSlot" + std::to_string(i),
                                          engine::Vector3(-220.0f + 220.0f * static_cast<float>(i), 200, 0));
            auto* slot = slotObj->AddComponent<RobotMergeSlot>();
            slot->bg = Ref<ui::Sprite>(b.Sprite(slotObj, "bg", "item_icon_frame_01", 160, 160, 3));
            ui::Button* btn = b.Button(slotObj, "btn", 160, 160, 4);
            // The bound index is the slot's position in mergeRobots, which holds because the slots
            // are appended in the same order.
            btn->onClick.Add(ui::Handler(popup, &PopupRobotMerge::OnClickMergeSlot, i));
            slot->btn = Ref<ui::Button>(btn);
            slot->img = Ref<ui::Sprite>(b.Sprite(slotObj, "img", "", 120, 120, 5));
            // The plus sign has its own object, so that the slot can switch it on and off apart
            // from the frame and picture.
            GameObject* empty = b.Child(slotObj, "emptyObj");
            b.Sprite(empty, "plus", "icon_plus", 60, 60, 5);
            slot->emptyObj = Ref<GameObject>(empty);
            popup->mergeRobots.emplace_back(slot);
        }
        GameObject* list = b.Child(board, "robotScrollview", {0, -250, 0});
        auto* panel = list->AddComponent<ui::Panel>();
        panel->depth = 3;
        panel->clipping = ui::Clipping::SoftClip;
        // Wide enough for one full line of icons: 6 cells of 150 make 900. The height of 600 shows
        // four lines.
        panel->clipSize = engine::Vector2(900, 600);
        auto* view = list->AddComponent<ui::ScrollView>();
        view->movement = ui::ScrollMovement::Vertical;
        popup->robotScrollview = Ref<ui::ScrollView>(view);
        // Position of the first cell. With cells of 150, the line's cell positions run from -375
        // to 375, and 225 lies half a cell below the clip's top edge at 300.
        GameObject* gridObj = b.Child(list, "robotGrid", {-375, 225, 0});
        auto* grid = gridObj->AddComponent<ui::Grid>();
        grid->arrangement = ui::GridArrangement::Horizontal;
        grid->maxPerLine = 6;
        grid->cellWidth = 150;
        grid->cellHeight = 150;
        // Lets the grid close the gap when PopupRobotMerge hides the icon of a robot that was put
        // into a slot.
        grid->hideInactive = true;
        popup->robotGrid = Ref<ui::Grid>(grid);
        ui::Button* merge = b.LabeledButton(board, "mergeBtn", 320, 110, 3, {0, -650, 0}, "btn_green");
        merge->onClick.Add(ui::Handler(popup, &PopupRobotMerge::OnClickMerge));
        popup->mergeBtn = Ref<ui::Button>(merge);
        return root;
    });
}

// Registers the builder of the result popup; InitResult later chooses the model, badge and text.
void PopupRobotMergeResult::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = Builder();
        GameObject* root = nullptr;
        GameObject* board = nullptr;
        auto* popup = PopupRoot<PopupRobotMergeResult>("PopupRobotMergeResult", 800, 800, root, board);
        popup->scvList = RobotModels(board, {0, 120, 0});
        popup->rarityImg = Ref<ui::Sprite>(b.Sprite(board, "rarityImg", "", 160, 50, 4, {0, -60, 0}));
        popup->explain = Ref<ui::Label>(b.Label(board, "explain", 700, 120, 4, {0, -200, 0}));
        // Sits on the board, so everything on it grows together from 0.8 to full size. At 0.3
        // seconds it ends well before the 0.7 second closing lock.
        auto* scale = board->AddComponent<ui::TweenScale>();
        scale->from = engine::Vector3(0.8f, 0.8f, 1.0f);
        scale->to = engine::Vector3(1.0f, 1.0f, 1.0f);
        scale->duration = 0.3f;
        // InitResult restarts the tweens in this list; one left out of it would not be rewound
        // there.
        popup->tweens.emplace_back(scale);
        return root;
    });
}

// Registers the builder of the draw chance popup, with the level and its arrows on one line, the
// models below and the rate rows under them.
void PopupRobotDrawChance::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = Builder();
        GameObject* root = nullptr;
        GameObject* board = nullptr;
        auto* popup = PopupRoot<PopupRobotDrawChance>("PopupRobotDrawChance", 800, 1100, root, board);
        popup->lv = Ref<ui::Label>(b.Label(board, "lv", 400, 60, 3, {0, 430, 0}, 40));
        ui::Button* left = b.Button(board, "LeftBtn", 90, 90, 3, {-300, 430, 0}, "btn_arrow_left");
        // The arrow handlers belong to the base class, which is shared with other draw chance
        // popups; this class supplies MakeRate.
        left->onClick.Add(ui::Handler(popup, &DrawChancePopupBase::OnClickLeft));
        ui::Button* right = b.Button(board, "RightBtn", 90, 90, 3, {300, 430, 0}, "btn_arrow_right");
        right->onClick.Add(ui::Handler(popup, &DrawChancePopupBase::OnClickRight));
        popup->scvList = RobotModels(board, {0, 280, 0});
        popup->grid = Ref<ui::Grid>(VerticalGrid(board, "grid", {0, 150, 0}, 700, 80));
        return root;
    });
}

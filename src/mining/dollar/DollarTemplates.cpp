// The templates of the dollar purchase, the dollar shop and the shop's row.
#include "mining/dollar/DollarStoreItemList.h"
#include "mining/dollar/PopupDollarPurchase.h"
#include "mining/dollar/PopupDollarShop.h"
#include "mining/screen/MiningTemplates.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;
using mining_templates::Builder;

// Makes an arrow that can be pressed and held. The collider lets it receive touches, the tween
// grows it from 0.9 to full size as feedback, and the returned trigger is where
// PopupDollarPurchase::InitPurchase attaches the long press. PopupDollarPurchase::Step finds the
// tween among the arrow's components and replays it.
ui::EventTrigger* Arrow(GameObject* parent, const char* name, const char* sprite, Vector3 pos) {
    GameObject* obj = Builder().Sprite(parent, name, sprite, 100, 100, 5, pos)->gameObject();
    obj->AddComponent<ui::TouchCollider>();
    auto* press = obj->AddComponent<ui::TweenScale>();
    press->from = Vector3(0.9f, 0.9f, 1.0f);
    press->to = Vector3(1.0f, 1.0f, 1.0f);
    return obj->AddComponent<ui::EventTrigger>();
}

// Builds the purchase popup and binds the widgets its code fills in. The amount, price and arrow
// states are left to InitPurchase, so the template holds no values of its own.
GameObject* BuildPurchase() {
    const TemplateBuilder& b = Builder();
    // PopupRoot sets this through its last argument; the widgets below hang on the board, not on
    // the popup root.
    GameObject* board = nullptr;
    auto* popup = mining_templates::PopupRoot<PopupDollarPurchase>("PopupDollarPurchase", 900, 900, &board);
    popup->mainExplain = Ref<ui::Label>(b.Label(board, "mainExplain", 800, 120, 4, Vector3(0, 280.0f, 0)));
    b.Sprite(board, "dollarIcon", "Dollar_icon", 80, 80, 4, Vector3(-200.0f, 80.0f, 0));
    popup->dollar = Ref<ui::Label>(b.Label(board, "dollar", 400, 70, 4, Vector3(40.0f, 80.0f, 0), 48));
    // The arrows stand 340 to either side of the centre, at the same height as the dollar amount
    // they change.
    popup->left = Ref<ui::EventTrigger>(Arrow(board, "left", "arrow_left", Vector3(-340.0f, 80.0f, 0)));
    popup->right = Ref<ui::EventTrigger>(Arrow(board, "right", "arrow_right", Vector3(340.0f, 80.0f, 0)));
    ui::Button* buy = b.Button(board, "purchaseBtn", 420, 130, 4, Vector3(0, -280.0f, 0), "popup_button_04");
    b.Sprite(buy->gameObject(), "diaIcon", "Icon_Dia", 60, 60, 5, Vector3(-100.0f, 0, 0));
    popup->cost = Ref<ui::Label>(b.Label(buy->gameObject(), "cost", 240, 60, 5, Vector3(40.0f, 0, 0), 40));
    buy->onClick.Add(ui::Handler(popup, &PopupDollarPurchase::OnClickPurchase));
    return popup->gameObject();
}

// Builds the shop with an empty list. The goods come from the separate row template, so only the
// view and the grid are bound here.
GameObject* BuildShop() {
    const TemplateBuilder& b = Builder();
    GameObject* board = nullptr;
    auto* popup = mining_templates::PopupRoot<PopupDollarShop>("PopupDollarShop", 1000, 1500, &board);
    b.Localize(b.Label(board, "title", 800, 70, 4, Vector3(0, 680.0f, 0), 44), "ui_lobby", 426);
    ui::ScrollView* view = nullptr;
    ui::Grid* grid = mining_templates::VerticalList(board, Vector3(0, -40.0f, 0), 960, 1280, 210, &view);
    popup->scrollview = Ref<ui::ScrollView>(view);
    popup->grid = Ref<ui::Grid>(grid);
    return popup->gameObject();
}

GameObject* BuildRow() {
    const TemplateBuilder& b = Builder();
    GameObject* root = b.Root("DollarStoreItemList");
    auto* row = root->AddComponent<DollarStoreItemList>();
    b.Sprite(root, "bg", "list_bg", 940, 200, 4);
    // An empty holder for the icon. InitStoreItem destroys all of its children on each fill, so
    // nothing permanent may be placed under it.
    row->iconPos = Ref<engine::Transform>(b.Child(root, "iconPos", Vector3(-370.0f, 0, 0))->transform());
    row->itemName = Ref<ui::Label>(b.Label(root, "itemName", 420, 50, 6, Vector3(-60.0f, 50.0f, 0), 34));
    row->takeValue = Ref<ui::Label>(b.Label(root, "takeValue", 420, 44, 6, Vector3(-60.0f, 0, 0), 30));
    row->limitValue = Ref<ui::Label>(b.Label(root, "limitValue", 420, 40, 6, Vector3(-60.0f, -50.0f, 0), 28));
    ui::Button* buy = b.Button(root, "buyBtn", 260, 120, 6, Vector3(330.0f, 0, 0), "popup_button_04");
    // Lets a drag that begins on the button move the list, which the button would otherwise keep
    // to itself.
    buy->gameObject()->AddComponent<ui::DragScrollView>();
    buy->onClick.Add(ui::Handler(row, &DollarStoreItemList::OnClickBuy));
    row->buyBtn = Ref<ui::Button>(buy);
    row->costValue = Ref<ui::Label>(b.Label(buy->gameObject(), "costValue", 220, 50, 7, {}, 32));
    // Depth 9 puts the cover above the buy button at 6 and its price at 7; the sold-out text goes
    // on top at 10.
    GameObject* soldOut = b.Sprite(root, "soldOutObj", "sold_out", 940, 200, 9)->gameObject();
    // The sold-out cover takes the row's taps.
    soldOut->AddComponent<ui::TouchCollider>();
    b.Localize(b.Label(soldOut, "soldOutLb", 400, 60, 10, Vector3(0, 0, 0), 40), "ui_lobby", 427);
    // Starts hidden; SyncLimitCnt shows it when a daily good has no purchases left.
    soldOut->SetActive(false);
    row->soldOutObj = Ref<GameObject>(soldOut);
    return root;
}

}  // namespace

// Hands over the builder function itself; nothing is built by this call.
void PopupDollarPurchase::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildPurchase);
}

void PopupDollarShop::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildShop);
    // The row gets a path of its own, because it is created once per good and not as part of the
    // shop popup.
    engine::Resources::RegisterTemplate("UI/List/DollarStoreItemList", BuildRow);
}

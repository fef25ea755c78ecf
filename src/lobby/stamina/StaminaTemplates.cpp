// The stamina shop's object tree: two rows, the ad row above the diamond row.
#include "engine/core/Assets.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/stamina/PopupStaminaShop.h"
#include "ui/Ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
namespace ui = engine::ui;

// Constructed during static initialisation and shared by the functions below, so Build must not be
// run from another file's static initialiser.
const TemplateBuilder B =
    TemplateBuilder().OnLayer(engine::LayerMask::UI).WithAtlas("UILobby").WithFontSize(32);

// Returns its argument so that an object can be hidden in the same expression that creates it.
GameObject* Hidden(GameObject* obj) {
    obj->SetActive(false);
    return obj;
}

// One row: icon, points, the count left, the price (plain or old and new) and the buy button.
void BuildRow(PopupStaminaShop* popup, GameObject* board, StaminaBtn& row, const std::string& name, float y,
              void (PopupStaminaShop::*onClick)()) {
    // The row starts hidden and StaminaBtn::Set shows it once it is filled, so a row without data
    // never appears blank.
    GameObject* obj = Hidden(B.Child(board, name, Vector3(0, y, 0)));
    row.obj = Ref<GameObject>(obj);
    B.Sprite(obj, "bg", "list_stamina", 900, 360, 2);
    B.Sprite(obj, "icon", "Icon_Stamina_L", 160, 160, 3, Vector3(-300.0f, 40.0f, 0));
    row.chargeValue =
        Ref<ui::Label>(B.Label(obj, "chargeValue", 300, 60, 4, Vector3(-300.0f, -90.0f, 0), 40));
    row.limitValue = Ref<ui::Label>(B.Label(obj, "limitValue", 400, 50, 4, Vector3(120.0f, 110.0f, 0)));

    ui::Button* btn = B.Button(obj, "btn", 380, 130, 4, Vector3(180.0f, -60.0f, 0), "popup_button_04");
    btn->onClick.Add(ui::Handler(popup, onClick));
    row.btn = Ref<ui::Button>(btn);
    GameObject* body = btn->gameObject();
    row.buyItemType = Ref<ui::Sprite>(B.Sprite(body, "buyItemType", "", 60, 60, 5, Vector3(-120.0f, 0, 0)));
    row.needValue.emplace_back(B.Label(body, "needValue", 220, 60, 5, Vector3(30.0f, 0, 0), 36));
    // The discount look has two parts in different places, the prices inside the button and the
    // sale mark on the row. Both go into discountObjs, so Set switches them together.
    GameObject* discount = Hidden(B.Child(body, "discount"));
    row.discountObjs.emplace_back(discount);
    row.discountObjs.emplace_back(Hidden(
        B.Sprite(obj, "saleMark", "icon_sale", 100, 100, 6, Vector3(380.0f, 120.0f, 0))->gameObject()));
    row.discountOriValue =
        Ref<ui::Label>(B.Label(discount, "discountOriValue", 200, 40, 6, Vector3(30.0f, 40.0f, 0), 26));
    // Placed at the same offset as the old price, (30, 40), and one depth higher, so that the line
    // crosses the number out.
    B.Sprite(discount, "strike", "line_strike", 160, 4, 7, Vector3(30.0f, 40.0f, 0));
    row.discountCurValue =
        Ref<ui::Label>(B.Label(discount, "discountCurValue", 200, 50, 6, Vector3(30.0f, -10.0f, 0)));

    // Has the same place, size and handler as the active button, so a press while the ad is
    // unavailable still reaches the handler and brings up its notice. Set shows one of the two at
    // a time.
    ui::Button* off = B.Button(obj, "offBtn", 380, 130, 4, Vector3(180.0f, -60.0f, 0), "popup_button_off");
    off->onClick.Add(ui::Handler(popup, onClick));
    row.offBtn = Ref<GameObject>(Hidden(off->gameObject()));
    // The second price label belongs to the greyed-out button; the first is a child of the active
    // one and is hidden with it.
    row.needValue.emplace_back(B.Label(off->gameObject(), "needValue", 220, 60, 5, {}, 36));
}

GameObject* Build() {
    GameObject* root = B.UiRoot("PopupStaminaShop");
    auto* r = root->GetComponent<ui::Root>();
    // Positions are laid out in a space of 1080 by 1920, where the board of 960 leaves 60 free on
    // each side.
    r->manualWidth = 1080;
    r->manualHeight = 1920;
    // Added before the rows because BuildRow binds the click handlers to this component and links
    // the widgets into its two StaminaBtn members.
    auto* popup = root->AddComponent<PopupStaminaShop>();
    B.PopupDim(root);
    GameObject* board = B.PopupBoard(root, 960, 1100);
    TemplateBuilder::Localize(B.Label(board, "title", 800, 70, 4, Vector3(0, 480.0f, 0), 44), "ui_name", 3);
    ui::Button* close = B.Button(board, "closeBtn", 100, 100, 6, Vector3(420.0f, 490.0f, 0), "popup_close");
    close->onClick.Add(ui::Handler(static_cast<PopupBase*>(popup), &PopupBase::ClosePopup));
    // Rows are 360 high: centred at 200 and -220 they cover 20 to 380 and -400 to -40, leaving a
    // gap of 60. Each row gets its own handler, passed as a member pointer.
    BuildRow(popup, board, popup->adBtn, "adBtn", 200.0f, &PopupStaminaShop::OnClickADStamina);
    BuildRow(popup, board, popup->buyBtn, "buyBtn", -220.0f, &PopupStaminaShop::OnClickBuyStamina);
    return root;
}

}  // namespace

void PopupStaminaShop::RegisterTemplate() {
    // Passes the function itself, not a built tree; kTemplatePath is the key the popup is
    // registered under.
    engine::Resources::RegisterTemplate(kTemplatePath, Build);
}

/*
 * Builds the shop's widget trees in code and registers the function that builds each one under a
 * "UI/List/" path. A builder makes a root, gives it its size where it has one, adds the component
 * that runs the row or section, and stores references to the children in that component's fields.
 * The component finds its widgets through those references, so a child that is not linked here
 * stays out of its reach. Icons, prices and lists left blank here are for the component to fill.
 * RegisterShopTemplates is the single entry, and it also has the shop's popups register
 * themselves.
 */
#include "lobby/shop/ShopTemplates.h"

#include <string>

#include "battle_ui/StoryBoard_Clone.h"
#include "content/PopupADPackageSale.h"
#include "engine/core/Assets.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/ShopInfo.h"
#include "lobby/popups/PopupDrawChance.h"
#include "lobby/popups/PopupDrawReward.h"
#include "lobby/popups/PopupDrawRewardAD.h"
#include "lobby/popups/PopupEquipmentDrawShowAD.h"
#include "lobby/popups/PopupPackageInfoBase.h"
#include "lobby/shop/DiaStoreItemList.h"
#include "lobby/shop/DiaStoreNameList.h"
#include "lobby/shop/GoldBoostPackageList.h"
#include "lobby/shop/PackageNameList.h"
#include "lobby/shop/ShopDrawListBase.h"
#include "ui/Tween.h"
#include "ui/Ui.h"

namespace {

namespace ui = engine::ui;
using DLL_Datatables::eTotorialActionTargetType;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Gives the key a template is registered under: "TouchObject" becomes "UI/List/TouchObject".
// Whoever loads a row has to use the same full path.
std::string ListPath(const std::string& name) {
    return "UI/List/" + name;
}

// The width of a package row (its button sprite and its widget).
constexpr int kPackageRowWidth = 1000;

// Returned by value, so each build function works with its own copy and no template depends on
// settings another one changed.
TemplateBuilder Builder() {
    return TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
}

// Builds the widgets without a click handler, because the ad button and the paid buttons go to
// different ones; the caller adds it. The currency icon gets an empty sprite name and buyData
// stays unset until BuyButton::Set fills the button. The name sits in the upper half (y 28), the
// icon and price side by side in the lower half (y -28).
ShopDrawListBase::BuyButton DrawButton(const TemplateBuilder& b, GameObject* parent, const std::string& name,
                                       const std::string& sprite) {
    ShopDrawListBase::BuyButton button;
    ui::Button* btn = b.Button(parent, name, 300, 130, 4, {}, sprite);
    button.btn = Ref<ui::Button>(btn);
    button.drawName = Ref<ui::Label>(b.Label(btn->gameObject(), "drawName", 280, 44, 5, {0, 28, 0}, 30));
    button.buyItemType =
        Ref<ui::Sprite>(b.Sprite(btn->gameObject(), "buyItemType", "", 44, 44, 5, {-80, -28, 0}));
    button.needValue = Ref<ui::Label>(b.Label(btn->gameObject(), "needValue", 180, 44, 5, {30, -28, 0}, 30));
    return button;
}

// The ShopDrawListBase component is added before the children because the click handlers below are
// bound to its pointer.
GameObject* BuildDrawRow(const std::string& name) {
    const TemplateBuilder b = Builder();
    GameObject* root = b.Root(name);
    root->AddComponent<ui::Widget>()->SetDimensions(1040, 720);
    auto* row = root->AddComponent<ShopDrawListBase>();
    row->bannerImg = Ref<ui::Sprite>(b.Sprite(root, "bannerImg", "", 1040, 420, 3, {0, 130, 0}));
    row->drawName = Ref<ui::Label>(b.Label(root, "drawName", 600, 60, 5, {-180, 300, 0}, 44));
    row->lv = Ref<ui::Label>(b.Label(root, "lv", 200, 50, 5, {-400, -120, 0}, 36));
    // The gauge's parts hang under its background, so moving that one sprite moves the fill and
    // the experience text too. The fill is 594 by 30 inside 600 by 36, which leaves a border of 3
    // on every side.
    ui::Sprite* back = b.Sprite(root, "progress", "gauge_level_bg", 600, 36, 4, {0, -120, 0});
    auto* bar = back->gameObject()->AddComponent<ui::ProgressBar>();
    ui::Sprite* fill = b.Sprite(back->gameObject(), "fill", "gauge_level", 594, 30, 5);
    fill->type = ui::SpriteType::Filled;
    bar->foregroundWidget = Ref<ui::Widget>(fill);
    bar->backgroundWidget = Ref<ui::Widget>(back);
    row->progress = Ref<ui::ProgressBar>(bar);
    row->expVal = Ref<ui::Label>(b.Label(back->gameObject(), "expVal", 580, 36, 6, {}, 28));
    ui::Button* chance = b.LabeledButton(root, "chanceBtn", 120, 70, 5, {430, -120, 0}, "btn_info");
    TemplateBuilder::ButtonLabel(chance)->SetText("%");
    chance->onClick.Add(ui::Handler(row, &ShopDrawListBase::OnClickChance));

    GameObject* gridObj = b.Child(root, "buyBtnGrid", {0, -260, 0});
    // Three cells of 330 make 990, which fits the row's width of 1040; the buttons are 300 wide,
    // so 30 is left between neighbours. The centre pivot keeps the line in the middle of the
    // banner.
    auto* grid = gridObj->AddComponent<ui::Grid>();
    grid->cellWidth = 330;
    grid->cellHeight = 140;
    grid->pivot = ui::Pivot::Center;
    row->buyBtnGrid = Ref<ui::Grid>(grid);
    row->adBuy = DrawButton(b, gridObj, "adBuy", "btn_green");
    row->adBuy.btn->onClick.Add(ui::Handler(row, &ShopDrawListBase::OnClickADBuy));
    // The row has room for two paid options. Both buttons call the same handler, which gets no
    // argument telling it which one was pressed.
    for (int k = 0; k < 2; ++k) {
        ShopDrawListBase::BuyButton button = DrawButton(b, gridObj, "buyObjs", "btn_yellow");
        button.btn->onClick.Add(ui::Handler(row, &ShopDrawListBase::OnClickBuy));
        // Marks the paid buttons as targets for the equipment draw tutorial; the ad button above
        // gets no such mark.
        StoryBoard_Clone::Add(button.btn->gameObject(),
                              eTotorialActionTargetType::TATT_Lobby_Shop_Draw_Equipment,
                              StoryBoard::eStoryBoardCopyAction::UIButton);
        // This copies the BuyButton, but its references still lead to the same widgets, so the
        // handler and the tutorial mark added above stay in effect.
        row->buyObjs.push_back(button);
    }
    return root;
}

// Both kinds of package share this layout; goldBoost decides which component runs the row and
// which handler its button calls. The row is held as a NormalPackageListBase pointer so that the
// linking code below serves both.
GameObject* BuildPackageRow(const std::string& name, bool goldBoost) {
    const TemplateBuilder b = Builder();
    GameObject* root = b.Root(name);
    root->AddComponent<ui::Widget>()->SetDimensions(kPackageRowWidth, 260);
    NormalPackageListBase* row =
        goldBoost ? static_cast<NormalPackageListBase*>(root->AddComponent<GoldBoostPackageList>())
                  : root->AddComponent<NormalPackageListBase>();
    ui::Button* btn = b.Button(root, "btn", kPackageRowWidth, 250, 3, {}, "shop_package_bg");
    // The cast back to GoldBoostPackageList is valid because the same flag chose the component's
    // type above. Keep the two choices in step: a cast on a plain row would be undefined
    // behaviour.
    if (goldBoost)
        btn->onClick.Add(
            ui::Handler(static_cast<GoldBoostPackageList*>(row), &GoldBoostPackageList::OnClickBoostPackage));
    else
        btn->onClick.Add(ui::Handler(row, &NormalPackageListBase::OnClickCashPackage));
    b.Label(root, "title", 600, 60, 4, {-150, 70, 0}, 40)->SetText(name);
    ui::Label* explain = b.Label(root, "explain", 640, 120, 4, {-150, -30, 0}, 28);
    row->explain = Ref<ui::Label>(explain);
    // The price button and the "Owned" plate lie on the same spot (x 330), so one of them must be
    // hidden at a time. The price label is a child of the first and disappears with it.
    GameObject* possible =
        b.Sprite(root, "buyPossibleObj", "btn_yellow", 260, 100, 4, {330, 0, 0})->gameObject();
    row->buyPossibleObj = Ref<GameObject>(possible);
    row->price.emplace_back(b.Label(possible, "price", 240, 60, 5, {}, 36));
    GameObject* finish = b.Sprite(root, "buyFinishObj", "btn_gray", 260, 100, 4, {330, 0, 0})->gameObject();
    b.Label(finish, "Label", 240, 60, 5, {}, 36)->SetText("Owned");
    // A new row starts as purchasable; its component swaps the two objects once it knows the
    // package is owned.
    finish->SetActive(false);
    row->buyFinishObj = Ref<GameObject>(finish);
    return root;
}

// Builds the heading and an empty table; the package rows are separate templates, put in by the
// section component. With a row width of 1000 the table starts at x -500, so a row reaches from
// -500 to 500. Changing kPackageRowWidth moves both together.
GameObject* BuildPackageSection() {
    const TemplateBuilder b = Builder();
    GameObject* root = b.Root(PackageNameList::kListName);
    root->AddComponent<ui::Widget>()->SetDimensions(1040, 80);
    auto* section = root->AddComponent<PackageNameList>();
    b.Label(root, "Title", 600, 60, 3, {0, 0, 0}, 40)->SetText("Packages");
    // The table lays its rows out from their left edge: start it half a row left of the centre.
    GameObject* tableObj = b.Child(root, "table", {-kPackageRowWidth / 2, -60, 0});
    auto* table = tableObj->AddComponent<ui::Table>();
    // One column stacks the packages vertically, and the padding adds space in the vertical
    // direction alone.
    table->columns = 1;
    table->padding = engine::Vector2(0.0f, 10.0f);
    section->table = Ref<ui::Table>(table);
    return root;
}

// Builds the heading, the bonus banner and an empty grid for the diamond items.
GameObject* BuildDiaSection() {
    const TemplateBuilder b = Builder();
    GameObject* root = b.Root(DiaStoreNameList::kListName);
    root->AddComponent<ui::Widget>()->SetDimensions(1040, 80);
    auto* section = root->AddComponent<DiaStoreNameList>();
    b.Label(root, "Title", 600, 60, 3, {0, 0, 0}, 40)->SetText("Diamonds");
    GameObject* bonus =
        b.Sprite(root, "diaBonusObj", "shop_bonus_banner", 1000, 70, 3, {0, -70, 0})->gameObject();
    b.Label(bonus, "Label", 900, 50, 4, {}, 30)->SetText("First purchase bonus");
    section->diaBonusObj = Ref<GameObject>(bonus);
    GameObject* gridObj = b.Child(root, "listGrid", {-340, -240, 0});
    auto* grid = gridObj->AddComponent<ui::Grid>();
    grid->cellWidth = 340;
    grid->cellHeight = 420;
    grid->maxPerLine = 3;
    section->listGrid = Ref<ui::Grid>(grid);
    return root;
}

GameObject* BuildDiaItem() {
    const TemplateBuilder b = Builder();
    GameObject* root = b.Root(DiaStoreItemList::kListName);
    root->AddComponent<ui::Widget>()->SetDimensions(330, 410);
    auto* item = root->AddComponent<DiaStoreItemList>();
    b.Sprite(root, "bg", "shop_item_bg", 330, 410, 3);
    item->itemName = Ref<ui::Label>(b.Label(root, "itemName", 300, 50, 5, {0, 170, 0}, 30));
    // A bare transform that marks where the item's icon goes; no sprite is made here because the
    // icon depends on the item shown.
    item->iconPos = Ref<engine::Transform>(b.Child(root, "iconPos", {0, 60, 0})->transform());
    item->takeValue = Ref<ui::Label>(b.Label(root, "takeValue", 300, 50, 5, {0, -50, 0}, 34));
    // The bonus parts share one parent at the item's centre, so they can be placed in the item's
    // own coordinates and shown or hidden with a single call.
    GameObject* bonus = b.Child(root, "bonusObj", {0, 0, 0});
    b.Sprite(bonus, "ribbon", "shop_bonus_ribbon", 200, 50, 6, {-60, 180, 0});
    item->bonusValue = Ref<ui::Label>(b.Label(bonus, "bonusValue", 180, 44, 7, {-60, 180, 0}, 26));
    item->bonusTakeValue = Ref<ui::Label>(b.Label(bonus, "bonusTakeValue", 300, 44, 7, {0, -95, 0}, 30));
    // Hidden until the item component finds a bonus to show, so an item without one needs no
    // further step.
    bonus->SetActive(false);
    item->bonusObj = Ref<GameObject>(bonus);
    ui::Button* buy = b.Button(root, "buyBtn", 290, 90, 5, {0, -160, 0}, DiaStoreItemList::kNormalSprite);
    buy->onClick.Add(ui::Handler(item, &DiaStoreItemList::OnClickBuy));
    item->buyBtn = Ref<ui::Button>(buy);
    item->costValue = Ref<ui::Label>(b.Label(buy->gameObject(), "costValue", 270, 60, 6, {}, 34));
    return root;
}

// The glow measures 340 by 170 against a draw button's 300 by 130, so it stands out by 20 on every
// side. Its alpha swings back and forth between 0.3 and 1.0 and never fades out completely.
GameObject* BuildDrawTargetEffect() {
    const TemplateBuilder b = Builder();
    GameObject* root = b.Root("DrawTargetEffect");
    ui::Sprite* glow = b.Sprite(root, "glow", "effect_target_glow", 340, 170, 20);
    auto* alpha = glow->gameObject()->AddComponent<ui::TweenAlpha>();
    alpha->from = 0.3f;
    alpha->to = 1.0f;
    alpha->duration = 0.5f;
    alpha->style = ui::TweenStyle::PingPong;
    return root;
}

GameObject* BuildTouchObject() {
    const TemplateBuilder b = Builder();
    GameObject* root = b.Root("TouchObject");
    b.Sprite(root, "hand", "tutorial_hand", 120, 120, 21);
    // The tween sits on the root, so the hand sprite moves along with it. No end points are set
    // here, just the pace and the back-and-forth style.
    auto* move = root->AddComponent<ui::TweenPosition>();
    move->duration = 0.6f;
    move->style = ui::TweenStyle::PingPong;
    return root;
}

}  // namespace

// Has to run before anything asks for one of these paths.
void RegisterShopTemplates() {
    engine::Resources::RegisterTemplate(ListPath("ShopDrawList_Equipment"),
                                        [] { return BuildDrawRow("ShopDrawList_Equipment"); });
    // These packages are bought through the plain handler, OnClickCashPackage. A new package needs
    // its name in this list or in the next one.
    for (const char* name :
         {"Package_NoAds", "Package_NoAds2", "Package_Gold_1", "Package_Gold_2", "Package_Gold_3"}) {
        // The lambda outlives this pass of the loop, so it captures its own copy of the name; a
        // reference to n would dangle by the time the template is built.
        const std::string n = name;
        engine::Resources::RegisterTemplate(ListPath(n), [n] { return BuildPackageRow(n, false); });
    }
    // Passing true gives these two the GoldBoostPackageList component and its click handler.
    for (const char* name : {"Package_Goldx2", "Package_SpecialGoldx2"}) {
        const std::string n = name;
        engine::Resources::RegisterTemplate(ListPath(n), [n] { return BuildPackageRow(n, true); });
    }
    // These builders take no argument and can be passed directly. Path and root name both come
    // from kListName, so they cannot drift apart.
    engine::Resources::RegisterTemplate(ListPath(PackageNameList::kListName), BuildPackageSection);
    engine::Resources::RegisterTemplate(ListPath(DiaStoreNameList::kListName), BuildDiaSection);
    engine::Resources::RegisterTemplate(ListPath(DiaStoreItemList::kListName), BuildDiaItem);
    engine::Resources::RegisterTemplate(ListPath("DrawTargetEffect"), BuildDrawTargetEffect);
    engine::Resources::RegisterTemplate(ListPath("TouchObject"), BuildTouchObject);

    PopupDrawChance::RegisterTemplate();
    PopupDrawReward::RegisterTemplate();
    PopupDrawRewardAD::RegisterTemplate();
    PopupEquipmentDrawShowAD::RegisterTemplate();
    PopupPackageInfoBase::RegisterTemplate();
    PopupADPackageSale::RegisterTemplate();
    // The prefix is made a std::string first because two character pointers cannot be joined with
    // +.
    for (const char* clip : {"DrawStart", "Draw_E", "SpawnSound01", "SpawnSound03"})
        engine::Resources::Register(std::string("Sound/") + clip, engine::AudioClip{clip, 0.5f});
}

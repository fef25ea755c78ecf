/*
 * Builds the equipment widget tree in code and registers builder functions for it under the
 * template paths. BuildSlotList serves two uses: with a parent it adds a placed child to an
 * existing tree, and without one it makes a standalone root, which is how the registered list
 * template calls it.
 */
#include "lobby/equip/EquipTemplates.h"

#include "framework/templates/TemplateBuilder.h"
#include "lobby/equip/EquipInfo.h"
#include "lobby/equip/EquipItemSlotList.h"
#include "lobby/popups/PopupEquipItemInfo.h"
#include "ui/Ui.h"

namespace equip_templates {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Connects the public widget references of EquipItemSlotList to the objects made here, so a
// reference added to that class needs its object built and assigned in this function too.
EquipItemSlotList* BuildSlotList(const TemplateBuilder& b, GameObject* parent, const std::string& name,
                                 DLL_Datatables::eEquipmentGroupType slotType, Vector3 pos) {
    GameObject* root = parent ? b.Child(parent, name, pos) : b.Root(name);
    root->AddComponent<ui::Widget>()->SetDimensions(190, 240);
    auto* list = root->AddComponent<EquipItemSlotList>();
    list->slotType = slotType;
    // The group is stored in the item as well, because InitList picks the empty picture from
    // ItemInfo.slotType and not from the widget's slotType.
    list->ItemInfo.slotType = slotType;

    // The button is the item's background, so the whole square takes the tap.
    ui::Button* btn = b.Button(root, "btn", 180, 180, 8, {0, 25, 0}, EquipItemSlotList::kEmptyBG);
    list->btn = Ref<ui::Button>(btn);
    list->itemBG = Ref<ui::Sprite>(btn->GetComponent<ui::Sprite>());
    GameObject* btnObj = btn->gameObject();
    list->dafaultImg = Ref<ui::Sprite>(b.Sprite(btnObj, "dafaultImg", "", 120, 120, 9));
    list->iconPos = Ref<engine::Transform>(b.Child(btnObj, "iconPos")->transform());
    list->TopRVal = Ref<ui::Label>(b.Label(btnObj, "TopRVal", 110, 36, 15, {35, 68, 0}, 26));

    ui::Sprite* back = b.Sprite(root, "progress", "gauge_level_bg", 176, 30, 15, {0, -90, 0});
    // The bar component sits on the background sprite, with the fill and the count label as its
    // children, so hiding the progress object hides the whole gauge.
    auto* bar = back->gameObject()->AddComponent<ui::ProgressBar>();
    ui::Sprite* fill = b.Sprite(back->gameObject(), "fill", EquipItemSlotList::kGaugeNormal, 170, 24, 16);
    fill->type = ui::SpriteType::Filled;
    // The foreground has to be a Sprite, since SetGaugeSprite changes the picture through a cast
    // to that type.
    bar->foregroundWidget = Ref<ui::Widget>(fill);
    bar->backgroundWidget = Ref<ui::Widget>(back);
    list->progress = Ref<ui::ProgressBar>(bar);
    list->progressVal = Ref<ui::Label>(b.Label(back->gameObject(), "progressVal", 170, 30, 17, {}, 24));

    GameObject* lock = b.Sprite(btnObj, "lockObj", "icon_lock", 180, 180, 18)->gameObject();
    GameObject* equiped = b.Sprite(btnObj, "equipObj", "Img_Equiped", 70, 40, 18, {-50, 65, 0})->gameObject();
    GameObject* mark = b.Sprite(btnObj, "newObj", "icon_new", 40, 40, 19, {75, 75, 0})->gameObject();
    list->lockObj = Ref<GameObject>(lock);
    list->equipObj = Ref<GameObject>(equiped);
    list->newObj = Ref<GameObject>(mark);
    // The marks start hidden, so a widget that has not been filled yet shows none of them.
    lock->SetActive(false);
    equiped->SetActive(false);
    mark->SetActive(false);
    return list;
}

}  // namespace equip_templates

void RegisterEquipTemplates() {
    // The group is EGT_None because one template serves all groups; the item given to the row
    // later brings its own.
    engine::Resources::RegisterTemplate(std::string(equip_templates::kSlotList), [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI);
        return equip_templates::BuildSlotList(b, nullptr, EquipItemSlotList::kListName,
                                              DLL_Datatables::eEquipmentGroupType::EGT_None)
            ->gameObject();
    });
    engine::Resources::RegisterTemplate(std::string(equip_templates::kPage), [] {
        return EquipInfo::BuildPage(TemplateBuilder().OnLayer(engine::LayerMask::UI), nullptr);
    });
    PopupEquipItemInfo::RegisterTemplate();
}

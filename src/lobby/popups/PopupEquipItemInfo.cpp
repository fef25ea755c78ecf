/*
 * Shows one piece of equipment with its level, gauge and effects, and lets the player equip it or
 * raise its level. InitEquipItemInfo copies the item and rebuilds the whole view from the tables;
 * it runs on opening and again from OnUpdateReward, so it resets what an earlier run may have
 * left. The click handlers rely on the state it leaves behind: equipData, isLvUpPossible and the
 * icon's ItemInfo. Equipping writes to the inventory and closes the popup, while levelling up goes
 * through GameManager and leaves it open.
 */
#include "lobby/popups/PopupEquipItemInfo.h"

#include <string>

#include "battle_ui/StoryBoard_Clone.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Equipment_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/equip/EquipTemplates.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kLvKey = 95, kMaxKey = 96, kGaugeKey = 7, kEquipNoticeKey = 98, kLvUpNoticeKey = 106;
// Only the equip button's label. Texts 98 and 106 serve twice, as notices after a click and as the
// labels of the equipped sign and the level up button.
constexpr int kEquipLabelKey = 82;

// Gives a pointer into the loaded lobby data, not a copy, so changes made through it reach what
// SaveEnterLobby is called for. Null while the manager, the lobby data or its equipment is absent;
// callers have to check.
EquipItemInfo* Inventory() {
    GameManager* gm = GameManager::Existing();
    if (!gm || !gm->enterLobby || !gm->enterLobby->equipItems) return nullptr;
    return &*gm->enterLobby->equipItems;
}

// The effect's explanation with the value in percent, one decimal.
std::string EffectText(eEffectType eT, float value) {
    // A stored value of 0.125 becomes "12.5".
    const std::string number = engine::FormatNumber(value * 100.0f, "0.0");
    if (const TableManager* tables = TableManager::Instance())
        for (const auto& row : tables->Effect_DisplayDataTable.Effect_Attribute)
            if (row.EffectType == eT) return NuvLocalization::Format("ui_explain", row.ExplainKey, number);
    // Without the tables or a row for the effect, the bare number is shown instead of a sentence.
    return number;
}

}  // namespace

// The order matters: the item and its attribute row come first, then the icon, then the equipped
// check that reads the icon, then the gauge that decides on the level up button, and the button
// grid is laid out after that.
void PopupEquipItemInfo::InitEquipItemInfo(const EquipItemData& data) {
    equipData.CopyTo(data);
    isLvUpPossible = false;
    // All buttons start hidden and are switched on again by state, so a level up button from an
    // earlier run does not stay visible.
    for (const auto& ref : btns)
        if (ui::Button* b = ref.Get()) b->gameObject()->SetActive(false);
    auto showBtn = [&](int index, bool on) {
        // An index past the end of btns, or an empty reference, is passed over.
        if (index < static_cast<int>(btns.size()))
            if (ui::Button* b = btns[static_cast<size_t>(index)].Get()) b->gameObject()->SetActive(on);
    };

    const TableManager* tables = TableManager::Instance();
    // Cleared first so that an item without a row does not keep the name and explanation source of
    // the previous item.
    equipmentAttr.reset();
    if (tables)
        for (const auto& row : tables->Equipment_DataTable.Equipment_Attribute)
            if (row.EquipmentType == equipData.itemType) {
                equipmentAttr = row;
                break;
            }
    EquipItemSlotList* icon = itemList.Get();
    if (icon) {
        // An item without an attribute row still gets its icon set, with a default row in its
        // place.
        icon->SetHaveItem(equipData, equipmentAttr ? *equipmentAttr : cEquipment_Attribute{});
        if (icon->TopRVal) icon->TopRVal->gameObject()->SetActive(false);
        icon->SetEquip(false);
        icon->SetLock(false);
    }
    const EquipItemInfo* equip = Inventory();
    // Compares the icon's ItemInfo, so it has to follow SetHaveItem. Without an inventory or an
    // icon the item counts as not equipped and the equip button is shown.
    const bool equipped = equip && icon && equip->IsEquiped(&icon->ItemInfo);
    showBtn(kEquipBtn, !equipped);
    showBtn(kEquipedBtn, equipped);

    if (tables)
        for (const auto& row : tables->Equipment_DataTable.Equipment_Rarity)
            if (row.RarityType == equipData.rarity) {
                if (rarityColor) rarityColor->color = GameUtils::GetColor(row.ColorCode);
                if (rarity) rarity->spriteName = row.RarityImg;
                break;
            }
    if (equipmentAttr) {
        if (itemName) itemName->SetText(NuvLocalization::Format("ui_name", equipmentAttr->NameKey));
        if (explain) explain->SetText(NuvLocalization::Format("ui_explain", equipmentAttr->ExplainKey));
    }
    if (lv) lv->SetText(NuvLocalization::Format("ui_lobby", kLvKey, equipData.lv));

    auto* fg = progress ? dynamic_cast<ui::Sprite*>(progress->foregroundWidget.Get()) : nullptr;
    // Back to the normal gauge image first, because an earlier run may have set the full one.
    if (fg) fg->spriteName = EquipItemSlotList::kGaugeNormal;
    // The icon's own limit is preferred; GameManager is asked by rarity only when there is no
    // icon.
    const int32_t maxLv = icon ? icon->maxLv : GameManager::Instance()->GetEquipItemMaxLv(equipData.rarity);
    // At the highest level the gauge is full with text 96, and since isLvUpPossible stays false
    // the level up button stays hidden.
    if (equipData.lv >= maxLv) {
        if (lvGauge) lvGauge->SetText(NuvLocalization::Format("ui_lobby", kMaxKey));
        if (progress) progress->SetValueSilently(1.0f);
    } else {
        // The row is keyed by rarity and current level, so NeedCount is the price of the step from
        // this level to the next.
        const cEquipment_Lvup* step = nullptr;
        if (tables)
            for (const auto& row : tables->Equipment_DataTable.Equipment_Lvup)
                if (row.RarityType == equipData.rarity && row.Lv == equipData.lv) {
                    step = &row;
                    break;
                }
        if (step) {
            if (lvGauge)
                lvGauge->SetText(
                    NuvLocalization::Format("ui_lobby", kGaugeKey, equipData.cnt, step->NeedCount));
            // A NeedCount of 0 or less is replaced by 1 to avoid dividing by zero.
            const float need = static_cast<float>(step->NeedCount > 0 ? step->NeedCount : 1);
            // With 3 of 5 pieces the bar gets 0.6. With 7 of 5 it is passed 1.4, and the branch
            // below enables the level up.
            if (progress) progress->SetValueSilently(static_cast<float>(equipData.cnt) / need);
            if (equipData.cnt >= step->NeedCount) {
                showBtn(kLvUpBtn, true);
                if (fg) fg->spriteName = EquipItemSlotList::kGaugeFull;
                // The only place that allows a level up; OnClickLvUp_EquipItem returns at once
                // without it.
                isLvUpPossible = true;
            }
        } else {
            engine::Debug::LogError("not Find curLvData rarity = " +
                                    std::string(engine::EnumName(equipData.rarity)));
        }
    }

    // Placed after the last showBtn call, so the layout is made with the final set of visible
    // buttons.
    if (ui::Grid* grid = btnGrid.Get()) grid->Reposition();
    // Both effect lines are hidden first and shown again only for an effect with a type and a
    // value above 0, so an item may show none, one or both.
    if (equipOption) equipOption->SetActive(false);
    if (haveOption) haveOption->SetActive(false);
    if (tables)
        for (const auto& row : tables->Equipment_DataTable.Equipment_Status)
            if (row.EquipmentType == equipData.itemType && row.Lv == equipData.lv) {
                if (row.Equip_EffectType != eEffectType::ET_None && row.Equip_EffectValue > 0.0f) {
                    if (equipOptionVal)
                        equipOptionVal->SetText(EffectText(row.Equip_EffectType, row.Equip_EffectValue));
                    if (equipOption) equipOption->SetActive(true);
                }
                if (row.Retention_EffectType != eEffectType::ET_None && row.Retention_EffectValue > 0.0f) {
                    if (haveOptionVal)
                        haveOptionVal->SetText(
                            EffectText(row.Retention_EffectType, row.Retention_EffectValue));
                    if (haveOption) haveOption->SetActive(true);
                }
                break;
            }
}

// Looks for a slot of the item's slotType and puts the item there. The save and the notifications
// depend on what that search finds.
void PopupEquipItemInfo::OnClickEquip() {
    GameManager* gm = GameManager::Instance();
    EquipItemInfo* equip = Inventory();
    bool found = false;
    int32_t slotIdx = 0;
    if (equip) {
        for (const EquipItemData& slot : equip->equipItemSlots) {
            // Slots are matched by slotType, and slotIdx is taken from the slot, not from the
            // item.
            if (slot.slotType != equipData.slotType) continue;
            found = true;
            slotIdx = slot.slotIdx;
            // A slot that already holds this item type is neither rewritten nor saved, though
            // found still leads to the notifications below.
            if (slot.itemType != equipData.itemType) {
                equip->SetEquipItem(slotIdx, equipData);
                gm->SaveEnterLobby();
                // Leaves the loop right after the change, so slot is not read again once
                // SetEquipItem has run.
                break;
            }
        }
    }
    if (found) {
        // Sent after the save, so listeners run when the new equipment is already in place.
        gm->Notify_OnEquipItemChangeEnd(slotIdx);
        gm->Notify_OnSyncNewMark();
    }
    ClosePopup();
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kEquipNoticeKey));
}

void PopupEquipItemInfo::OnClickLvUp_EquipItem() {
    if (!isLvUpPossible) return;
    const TableManager* tables = TableManager::Instance();
    const EquipItemSlotList* icon = itemList.Get();
    if (!tables || !icon) return;
    const EquipItemData& item = icon->ItemInfo;
    // Works from the icon's item and asks for the highest level its count can reach, so one click
    // may gain several levels.
    const auto plan =
        GetMaxAchievableLvData(tables->Equipment_DataTable, item.rarity, item.itemType, item.lv, item.cnt);
    // IT_None marks that no level can be reached, and nothing is sent.
    if (plan.itemType == eItemType::IT_None) return;
    engine::Debug::Log(engine::Format("lv = {0} needCnt = {1}", plan.lv, plan.needCnt));
    // The popup does not alter its own item here; the view is rebuilt by OnUpdateReward when an
    // equipment update arrives.
    GameManager::Instance()->OnUpdateEquipmentLevelUp({plan});
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kLvUpNoticeKey));
}

void PopupEquipItemInfo::OnUpdateReward(const UpdateRewardData& updateData) {
    // Updates of other kinds are ignored, since they do not change the item shown.
    if (updateData.iUT != eItemUseType::IUT_Equipment) return;
    const EquipItemInfo* equip = Inventory();
    const EquipItemData* owned = equip ? equip->FindHaveItem(equipData.itemType) : nullptr;
    // If the item is not in the inventory, the view stays as it was.
    if (!owned) return;
    equipData.CopyTo(*owned);
    // InitEquipItemInfo takes its argument by reference and copies it into equipData. Passing
    // equipData itself would make source and target the same object, so a separate copy is handed
    // over.
    const EquipItemData copy = equipData;
    InitEquipItemInfo(copy);
}

// ---- Template -------------------------------------------------------------------------------------

void PopupEquipItemInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupEquipItemInfo");
        if (auto* r = root->GetComponent<ui::Root>()) {
            r->manualWidth = 1080;
            r->manualHeight = 1920;
        }
        auto* popup = root->AddComponent<PopupEquipItemInfo>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 860, 1100);

        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {385, 505, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");

        popup->rarityColor =
            Ref<ui::Sprite>(b.Sprite(board, "rarityColor", "popup_title_bar", 840, 90, 2, {0, 480, 0}));
        popup->itemName = Ref<ui::Label>(b.Label(board, "itemName", 700, 70, 3, {0, 480, 0}, 44));
        popup->itemList = Ref<EquipItemSlotList>(equip_templates::BuildSlotList(
            b, board, "itemList", DLL_Datatables::eEquipmentGroupType::EGT_None, {-250, 250, 0}));
        // The slot's own click action is removed, so the icon is only a picture in this popup.
        popup->itemList->btn->onClick.Clear();
        popup->rarity = Ref<ui::Sprite>(b.Sprite(board, "rarity", "", 160, 50, 3, {120, 330, 0}));
        popup->lv = Ref<ui::Label>(b.Label(board, "lv", 300, 60, 3, {120, 260, 0}, 40));

        ui::Sprite* back = b.Sprite(board, "progress", "gauge_level_bg", 420, 40, 3, {120, 180, 0});
        auto* bar = back->gameObject()->AddComponent<ui::ProgressBar>();
        ui::Sprite* fill = b.Sprite(back->gameObject(), "fill", EquipItemSlotList::kGaugeNormal, 414, 34, 4);
        // Filled lets the progress bar show a share of the image. InitEquipItemInfo swaps this
        // sprite's image through foregroundWidget.
        fill->type = ui::SpriteType::Filled;
        bar->foregroundWidget = Ref<ui::Widget>(fill);
        bar->backgroundWidget = Ref<ui::Widget>(back);
        popup->progress = Ref<ui::ProgressBar>(bar);
        popup->lvGauge = Ref<ui::Label>(b.Label(back->gameObject(), "lvGauge", 400, 40, 5, {}, 28));

        ui::Label* text = b.Label(board, "explain", 760, 160, 3, {0, 20, 0}, 32);
        // The label grows downwards or upwards with its text instead of cutting a long
        // explanation.
        text->overflowMethod = ui::LabelOverflow::ResizeHeight;
        popup->explain = Ref<ui::Label>(text);

        GameObject* equipLine = b.Child(board, "equipOption", {0, -130, 0});
        popup->equipOption = Ref<GameObject>(equipLine);
        // The value label is a child of the line object, so switching the line on or off takes the
        // text with it.
        popup->equipOptionVal = Ref<ui::Label>(b.Label(equipLine, "equipOptionVal", 760, 50, 3, {}, 32));
        GameObject* haveLine = b.Child(board, "haveOption", {0, -200, 0});
        popup->haveOption = Ref<GameObject>(haveLine);
        popup->haveOptionVal = Ref<ui::Label>(b.Label(haveLine, "haveOptionVal", 760, 50, 3, {}, 32));

        // Equip (or the equipped sign in its place) and level up, centred side by side.
        GameObject* grid = b.Child(board, "btnGrid", {0, -400, 0});
        auto* layout = grid->AddComponent<ui::Grid>();
        layout->cellWidth = 340;
        layout->cellHeight = 120;
        layout->pivot = ui::Pivot::Center;
        popup->btnGrid = Ref<ui::Grid>(layout);
        ui::Button* equipBtn = b.LabeledButton(grid, "EquipBtn", 320, 110, 3, {}, "btn_yellow");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(equipBtn), "ui_lobby", kEquipLabelKey);
        equipBtn->onClick.Add(ui::Handler(popup, &PopupEquipItemInfo::OnClickEquip));
        StoryBoard_Clone::Add(equipBtn->gameObject(),
                              DLL_Datatables::eTotorialActionTargetType::TATT_Popup_EquipItem_EquipBtn,
                              StoryBoard::eStoryBoardCopyAction::UIButton);
        ui::Button* equipped = b.LabeledButton(grid, "EquipedBtn", 320, 110, 3, {}, "popup_button_01");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(equipped), "ui_lobby", kEquipNoticeKey);
        ui::Button* lvUp = b.LabeledButton(grid, "LvUpBtn", 320, 110, 3, {}, "btn_green");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(lvUp), "ui_lobby", kLvUpNoticeKey);
        lvUp->onClick.Add(ui::Handler(popup, &PopupEquipItemInfo::OnClickLvUp_EquipItem));
        // The order has to match the indexes kEquipBtn, kEquipedBtn and kLvUpBtn that
        // InitEquipItemInfo uses; swapping two entries would show the wrong button.
        popup->btns = {Ref<ui::Button>(equipBtn), Ref<ui::Button>(equipped), Ref<ui::Button>(lvUp)};

        // Fades the board in from transparent to opaque over 0.15 seconds; the dim behind it is
        // not part of the board.
        auto* alpha = board->AddComponent<ui::TweenAlpha>();
        alpha->from = 0.0f;
        alpha->to = 1.0f;
        alpha->duration = 0.15f;
        return root;
    });
}

#include "lobby/popups/PopupOfflineRewardInfo.h"

#include <cmath>

#include "content/FastChargeReward.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/popups/PopupFastOfflineRewardInfo.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kTakeTimeKey = 61, kCapKey = 503;

void DestroyChildren(GameObject* parent) {
    if (!parent) return;
    std::vector<GameObject*> children;
    for (engine::Transform* child : parent->transform()->children()) children.push_back(child->gameObject());
    for (GameObject* child : children) engine::Destroy(child);
}

}  // namespace

PopupOfflineRewardInfo* PopupOfflineRewardInfo::Open() {
    GameManager* gm = GameManager::Instance();
    auto* popup = PopupManager::Instance()->MakePopup<PopupOfflineRewardInfo>(
        ePopupType::OfflineRewardInfo, false, true, ::PopupState::None);
    if (popup) popup->InitOffReward(gm->GetOffRewards(), gm->GetOffRewardElapsedTimeSec());
    return popup;
}

bool PopupOfflineRewardInfo::IsFastPossible() {
    const EnterLobbyData* doc = GameManager::Instance()->enterLobby.get();
    if (!doc) return false;
    const bool ad = doc->adInfo && doc->adInfo->IsPossible(eAdsType::ADT_InstantChargeReward);
    return ad || (doc->fastCharge && doc->fastCharge->staminaCnt > 0);
}

std::vector<cRandomReward> PopupOfflineRewardInfo::GroupRewardsByType(
    const std::vector<cRandomReward>& rows) {
    std::vector<cRandomReward> grouped;
    for (const cRandomReward& row : rows) {
        auto it = std::find_if(grouped.begin(), grouped.end(),
                               [&](const cRandomReward& g) { return g.ItemType == row.ItemType; });
        if (it == grouped.end()) {
            grouped.push_back(row);
        } else {
            it->ItemValue += row.ItemValue;
        }
    }
    return grouped;
}

void PopupOfflineRewardInfo::InitOffReward(const std::vector<cRandomReward>& datas, double elapsedTime) {
    SyncFastButton();
    offRewards = datas;
    if (ui::Label* label = takeTime.Get()) {
        const int64_t minutes = static_cast<int64_t>(std::trunc(elapsedTime)) / 60;
        label->SetText(NuvLocalization::Format("ui_lobby", kTakeTimeKey, minutes));
    }
    ui::Grid* layout = grid.Get();
    if (layout) DestroyChildren(layout->gameObject());
    const TableManager* tables = TableManager::Instance();
    GameManager* gm = GameManager::Instance();
    if (layout && tables) {
        for (const cRandomReward& row : GroupRewardsByType(offRewards)) {
            const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, row.ItemType);
            if (!item) {
                engine::Debug::LogError(engine::EnumName(row.ItemType) + " attr error");
                continue;
            }
            if (auto* icon = gm->MakeIcon<Icon_ETC>(layout->gameObject(), "Icon_ETC", false))
                icon->Set(*item, row.ItemValue);
        }
    }
    if (ui::Label* label = explain.Get()) {
        const cChargeReward_Chapter* cur = gm->GetCurOffChaterData();
        // The hour component of the cap, as a duration's hours would read.
        const int32_t hours = cur ? (cur->MaxChargeTimeSec / 3600) % 24 : 0;
        label->SetText(NuvLocalization::Format("ui_lobby", kCapKey, hours));
    }
    if (layout) layout->Reposition();
    if (ui::Grid* buttons = btnGrid.Get()) buttons->Reposition();
}

void PopupOfflineRewardInfo::SyncFastButton() {
    if (ui::Button* fast = fastBtn.Get()) fast->gameObject()->SetActive(IsFastPossible());
}

void PopupOfflineRewardInfo::OnClickTakeReward() {
    // The members may go with the popup; the take works on copies.
    const std::vector<cRandomReward> rows = offRewards;
    const voidDelegate after = callBack;
    ClosePopup();
    GameManager* gm = GameManager::Instance();
    {
        // The credit and the new period start are one save: a stop between them must not leave the
        // old period to be paid again.
        GameManager::SaveScope scope;
        gm->OnSyncReward(true, RewardTakePlace::OffReward, rows);
        gm->Save_OffRewardCheckStartTime(false);
    }
    gm->Notify_OnTakeOffReward();
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, "TakeGold", Sound_Type::Not_Overlap);
    if (after) after();
}

void PopupOfflineRewardInfo::OnClickFastTake() {
    auto* popup = PopupManager::Instance()->MakePopup<PopupFastOfflineRewardInfo>(
        ePopupType::FastOfflineRewardInfo, false, true, ::PopupState::None);
    if (popup) popup->InitOffReward();
}

void PopupOfflineRewardInfo::OnTakeFastOffReward() {
    SyncFastButton();
    if (ui::Grid* buttons = btnGrid.Get()) buttons->Reposition();
}

void PopupOfflineRewardInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupOfflineRewardInfo");
        auto* popup = root->AddComponent<PopupOfflineRewardInfo>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 860, 1000);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {385, 455, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        popup->takeTime = Ref<ui::Label>(b.Label(board, "takeTime", 700, 60, 3, {0, 380, 0}, 40));
        GameObject* gridObj = b.Child(board, "grid", {0, 200, 0});
        auto* layout = gridObj->AddComponent<ui::Grid>();
        layout->arrangement = ui::GridArrangement::Horizontal;
        layout->maxPerLine = 5;
        layout->cellWidth = 150;
        layout->cellHeight = 160;
        layout->pivot = ui::Pivot::Top;
        popup->grid = Ref<ui::Grid>(layout);
        popup->explain = Ref<ui::Label>(b.Label(board, "explain", 760, 50, 3, {0, -240, 0}));
        GameObject* buttons = b.Child(board, "btnGrid", {0, -380, 0});
        auto* buttonLayout = buttons->AddComponent<ui::Grid>();
        buttonLayout->arrangement = ui::GridArrangement::Horizontal;
        buttonLayout->cellWidth = 320;
        buttonLayout->cellHeight = 120;
        buttonLayout->pivot = ui::Pivot::Center;
        popup->btnGrid = Ref<ui::Grid>(buttonLayout);
        ui::Button* fast = b.LabeledButton(buttons, "fastBtn", 300, 110, 3, {}, "btn_blue");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(fast), "ui_lobby", 63);
        fast->onClick.Add(ui::Handler(popup, &PopupOfflineRewardInfo::OnClickFastTake));
        popup->fastBtn = Ref<ui::Button>(fast);
        ui::Button* take = b.LabeledButton(buttons, "takeBtn", 300, 110, 3, {}, "btn_green");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(take), "ui_lobby", 62);
        take->onClick.Add(ui::Handler(popup, &PopupOfflineRewardInfo::OnClickTakeReward));
        popup->takeBtn = Ref<ui::Button>(take);
        return root;
    });
}

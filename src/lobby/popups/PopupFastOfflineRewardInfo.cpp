#include "lobby/popups/PopupFastOfflineRewardInfo.h"

#include <algorithm>

#include "content/FastChargeReward.h"
#include "content/MissionData.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/sound/SoundPlay.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/popups/PopupOfflineRewardInfo.h"
#include "services/NuvAdvertisement.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kValueKey = 5, kUsesLeftKey = 124, kNoUseKey = 126, kRandomKey = 131;

EnterLobbyData* Doc() {
    return GameManager::Instance()->enterLobby.get();
}

bool IsAdPossible() {
    const EnterLobbyData* doc = Doc();
    return doc && doc->adInfo && doc->adInfo->IsPossible(eAdsType::ADT_InstantChargeReward);
}

int32_t StaminaUses() {
    const EnterLobbyData* doc = Doc();
    return doc && doc->fastCharge ? doc->fastCharge->staminaCnt : 0;
}

void PlayTakeGold() {
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, "TakeGold", Sound_Type::Not_Overlap);
}

}  // namespace

std::vector<cRandomReward> PopupFastOfflineRewardInfo::GroupRewardsByType(
    const std::vector<cRandomReward>& rows) {
    return PopupOfflineRewardInfo::GroupRewardsByType(rows);
}

std::vector<cRandomReward> PopupFastOfflineRewardInfo::GetOffRewards() {
    return GameManager::Instance()->RollOffRewardCycles(GameConst::InstantChargeReward_Count);
}

void PopupFastOfflineRewardInfo::InitOffReward() {
    SyncButtons();
    if (ui::Label* cost = costVal.Get())
        cost->SetText(
            NuvLocalization::Format("ui_lobby", kValueKey, GameConst::NeedStamina_InstantChargeReward_Value));
    offRewards = GetOffRewards();
    ui::Grid* layout = grid.Get();
    const TableManager* tables = TableManager::Instance();
    if (layout) {
        std::vector<GameObject*> children;
        for (engine::Transform* child : layout->transform()->children())
            children.push_back(child->gameObject());
        for (GameObject* child : children) engine::Destroy(child);
    }
    if (layout && tables) {
        GameManager* gm = GameManager::Instance();
        std::vector<eItemUseType> shownUseTypes;
        for (const cRandomReward& row : GroupRewardsByType(offRewards)) {
            const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, row.ItemType);
            if (!item) {
                engine::Debug::LogError(engine::EnumName(row.ItemType) + " attr error");
                continue;
            }
            const eItemUseType use = item->ItemUseType;
            // Every currency has its own icon; any other kind shows once, as the kind.
            if (use != eItemUseType::IUT_Finance &&
                std::find(shownUseTypes.begin(), shownUseTypes.end(), use) != shownUseTypes.end())
                continue;
            shownUseTypes.push_back(use);
            auto* icon = gm->MakeIcon<Icon_ETC>(layout->gameObject(), "Icon_ETC", false);
            if (!icon) continue;
            icon->Set(*item, row.ItemValue);
            if (ui::Sprite* frame = icon->bg.Get()) frame->spriteName = "item_icon_frame_01";
            icon->SetItemDefaultImg(use);
            if (use == eItemUseType::IUT_Equipment || use == eItemUseType::IUT_Costume)
                if (ui::Label* value = icon->val.Get())
                    value->SetText(NuvLocalization::Format("ui_lobby", kValueKey,
                                                           NuvLocalization::Format("ui_lobby", kRandomKey)));
        }
        layout->Reposition();
    }
    if (ui::Grid* buttons = btnGrid.Get()) buttons->Reposition();
}

void PopupFastOfflineRewardInfo::SyncButtons() {
    const EnterLobbyData* doc = Doc();
    if (ui::Label* label = explain.Get())
        label->SetText(
            NuvLocalization::Format("ui_lobby", kUsesLeftKey, doc ? doc->GetFastChargeTotalCount() : 0));
    if (ui::Button* ad = adBtn.Get()) ad->gameObject()->SetActive(IsAdPossible());
    if (ui::Button* stamina = staminaBtn.Get()) stamina->gameObject()->SetActive(StaminaUses() > 0);
}

void PopupFastOfflineRewardInfo::OnClickAdTakeReward() {
    if (!IsAdPossible()) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kNoUseKey));
        return;
    }
    NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, eAdsType::ADT_InstantChargeReward);
}

void PopupFastOfflineRewardInfo::OnSuccessShowAD(eAdsType callState) {
    if (callState != eAdsType::ADT_InstantChargeReward) return;
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    GameManager* gm = GameManager::Instance();
    const std::vector<cRandomReward> rows = offRewards;
    {
        // The ad's count and its reward are one save.
        GameManager::SaveScope scope;
        if (doc->adInfo) doc->adInfo->AddCount(eAdsType::ADT_InstantChargeReward, 1);
        gm->Notify_OnSyncAdCount();
        gm->Notify_OnTakeFastOffReward();
        gm->OnSyncReward(true, RewardTakePlace::FastOffReward, rows);
    }
    PlayTakeGold();
}

void PopupFastOfflineRewardInfo::OnClickStaminaTakeReward() {
    if (StaminaUses() <= 0) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kNoUseKey));
        return;
    }
    GameManager* gm = GameManager::Instance();
    const int32_t price = GameConst::NeedStamina_InstantChargeReward_Value;
    if (!gm->CheckEnoughCost(eItemType::IT_Stamina, price, true)) return;
    EnterLobbyData* doc = Doc();
    const std::vector<cRandomReward> rows = offRewards;
    {
        // The use, the stamina and the reward are one save: a stop between them must not take the
        // stamina without the reward.
        GameManager::SaveScope scope;
        doc->fastCharge->staminaCnt -= 1;
        if (doc->mission) doc->mission->AddMissionCount(eUserActionType::UAT_FastExploration, 1, 0, true);
        gm->Notify_OnTakeFastOffReward();
        cRandomReward cost;
        cost.ItemType = eItemType::IT_Stamina;
        cost.ItemValue = -static_cast<float>(price);
        gm->OnSyncReward(false, RewardTakePlace::FastOffReward, std::vector<cRandomReward>{cost});
        gm->OnSyncReward(true, RewardTakePlace::FastOffReward, rows);
    }
    gm->SetAnalyticsLogEvent("InstantChargeReward_Stamina");
    PlayTakeGold();
}

void PopupFastOfflineRewardInfo::OnTakeFastOffReward() {
    SyncButtons();
    if (ui::Grid* buttons = btnGrid.Get()) buttons->Reposition();
    const EnterLobbyData* doc = Doc();
    if (!doc || doc->GetFastChargeTotalCount() <= 0) ClosePopup();
}

void PopupFastOfflineRewardInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupFastOfflineRewardInfo", 1.0f);
        auto* popup = root->AddComponent<PopupFastOfflineRewardInfo>();
        b.PopupDim(root);
        GameObject* board = b.PopupBoard(root, 860, 1000);
        ui::Button* close = b.LabeledButton(board, "CloseBtn", 90, 90, 3, {385, 455, 0}, "popup_close");
        close->onClick.Add(ui::Handler(popup, &PopupBase::ClosePopup));
        TemplateBuilder::ButtonLabel(close)->SetText("X");
        GameObject* gridObj = b.Child(board, "grid", {0, 300, 0});
        auto* layout = gridObj->AddComponent<ui::Grid>();
        layout->arrangement = ui::GridArrangement::Horizontal;
        layout->maxPerLine = 5;
        layout->cellWidth = 150;
        layout->cellHeight = 160;
        layout->pivot = ui::Pivot::Top;
        popup->grid = Ref<ui::Grid>(layout);
        popup->explain = Ref<ui::Label>(b.Label(board, "explain", 760, 50, 3, {0, -200, 0}));
        GameObject* buttons = b.Child(board, "btnGrid", {0, -360, 0});
        auto* buttonLayout = buttons->AddComponent<ui::Grid>();
        buttonLayout->arrangement = ui::GridArrangement::Horizontal;
        buttonLayout->cellWidth = 320;
        buttonLayout->cellHeight = 120;
        buttonLayout->pivot = ui::Pivot::Center;
        popup->btnGrid = Ref<ui::Grid>(buttonLayout);
        ui::Button* stamina = b.Button(buttons, "staminaBtn", 300, 110, 3, {}, "btn_green");
        stamina->onClick.Add(ui::Handler(popup, &PopupFastOfflineRewardInfo::OnClickStaminaTakeReward));
        popup->staminaBtn = Ref<ui::Button>(stamina);
        b.Sprite(stamina->gameObject(), "staminaIcon", "icon_stamina", 50, 50, 4, {-60, 0, 0});
        popup->costVal =
            Ref<ui::Label>(b.Label(stamina->gameObject(), "costVal", 140, 60, 4, {30, 0, 0}, 36));
        ui::Button* ad = b.LabeledButton(buttons, "adBtn", 300, 110, 3, {}, "ad_button");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(ad), "ui_lobby", 64);
        ad->onClick.Add(ui::Handler(popup, &PopupFastOfflineRewardInfo::OnClickAdTakeReward));
        popup->adBtn = Ref<ui::Button>(ad);
        return root;
    });
}

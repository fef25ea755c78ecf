/*
 * Shows the instant idle reward and grants it for a rewarded ad or for stamina. InitOffReward
 * rolls once into offRewards, and both ways of taking credit a copy of those rows, so what is
 * granted matches what the icons were built from. Each take counts the use first, then sends the
 * take notice and credits the rows inside one save scope. OnTakeFastOffReward brings the buttons
 * up to date and closes the popup once no use is left.
 */
#include "lobby/popups/PopupFastOfflineRewardInfo.h"

#include <algorithm>

#include "content/FastChargeReward.h"
#include "content/MissionData.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/sound/SoundPlay.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/popups/OfflineRewardLayout.h"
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

// A missing document or ad record counts as no ad, which hides the ad button and turns a click
// into the notice.
bool IsAdPossible() {
    const EnterLobbyData* doc = Doc();
    return doc && doc->adInfo && doc->adInfo->IsPossible(eAdsType::ADT_InstantChargeReward);
}

// A missing document or charge record reads as 0 uses, so a result above zero also proves that
// both exist.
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
    return offline_reward::GroupRewardsByType(rows);
}

// Each call makes a new roll. InitOffReward therefore calls it once and keeps the result; rolling
// again at the take would credit other rows than the popup shows.
std::vector<cRandomReward> PopupFastOfflineRewardInfo::GetOffRewards() {
    return GameManager::Instance()->RollOffRewardCycles(GameConst::InstantChargeReward_Count);
}

void PopupFastOfflineRewardInfo::InitOffReward() {
    SyncButtons();
    if (ui::Label* cost = costVal.Get())
        cost->SetText(
            NuvLocalization::Format("ui_lobby", kValueKey, GameConst::NeedStamina_InstantChargeReward_Value));
    offRewards = GetOffRewards();
    std::vector<eItemUseType> shownUseTypes;
    offline_reward::ShowRewardIcons(
        grid.Get(), offRewards,
        [&shownUseTypes](const cItem_Attribute& item) {
            // Every currency has its own icon; any other kind shows once, as the kind.
            const eItemUseType use = item.ItemUseType;
            // With two equipment rows and two currencies, the first equipment row is noted and
            // shown, the second is found in the list and skipped, and both currencies pass because
            // they are never looked up. The filter affects only the icons: offRewards keeps all
            // the rows for the take.
            if (use != eItemUseType::IUT_Finance &&
                std::find(shownUseTypes.begin(), shownUseTypes.end(), use) != shownUseTypes.end())
                return false;
            shownUseTypes.push_back(use);
            return true;
        },
        [](Icon_ETC& icon, const cItem_Attribute& item) {
            const eItemUseType use = item.ItemUseType;
            if (ui::Sprite* frame = icon.bg.Get()) frame->spriteName = "item_icon_frame_01";
            // The picture follows the kind, not the item, since one icon may stand for several
            // rows that the filter skipped.
            icon.SetItemDefaultImg(use);
            // For equipment and costumes the value label gets the random text instead of a number.
            // The inner Format makes that text, and the outer one places it where a value would
            // go.
            if (use == eItemUseType::IUT_Equipment || use == eItemUseType::IUT_Costume)
                if (ui::Label* value = icon.val.Get())
                    value->SetText(NuvLocalization::Format("ui_lobby", kValueKey,
                                                           NuvLocalization::Format("ui_lobby", kRandomKey)));
        });
    // SyncButtons has switched the buttons on or off above, so their row is laid out again once
    // that is settled.
    if (ui::Grid* buttons = btnGrid.Get()) buttons->Reposition();
}

// Changes only the text and which buttons are active; both callers reposition the button grid
// afterwards.
void PopupFastOfflineRewardInfo::SyncButtons() {
    const EnterLobbyData* doc = Doc();
    if (ui::Label* label = explain.Get())
        label->SetText(
            NuvLocalization::Format("ui_lobby", kUsesLeftKey, doc ? doc->GetFastChargeTotalCount() : 0));
    if (ui::Button* ad = adBtn.Get()) ad->gameObject()->SetActive(IsAdPossible());
    if (ui::Button* stamina = staminaBtn.Get()) stamina->gameObject()->SetActive(StaminaUses() > 0);
}

void PopupFastOfflineRewardInfo::OnClickAdTakeReward() {
    // Checked again at the click, because the button shows the state of the last sync. The ad is
    // only started here; its count and reward wait for OnSuccessShowAD.
    if (!IsAdPossible()) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kNoUseKey));
        return;
    }
    NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, eAdsType::ADT_InstantChargeReward);
}

void PopupFastOfflineRewardInfo::OnSuccessShowAD(eAdsType callState) {
    // Ads of other types can end while this popup is open, and they must not pay out this reward.
    if (callState != eAdsType::ADT_InstantChargeReward) return;
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    GameManager* gm = GameManager::Instance();
    // The take notice below can lead to this popup closing before the rows are credited, so the
    // credit works on a copy.
    const std::vector<cRandomReward> rows = offRewards;
    {
        // The ad's count and its reward are one save.
        GameManager::SaveScope scope;
        // Counted before the notices, so that a refresh they cause reads the ad state after this
        // use.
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
    // Nothing has changed yet at this point, so too little stamina ends the take without losing a
    // use.
    if (!gm->CheckEnoughCost(eItemType::IT_Stamina, price, true)) return;
    EnterLobbyData* doc = Doc();
    const std::vector<cRandomReward> rows = offRewards;
    {
        // The use, the stamina and the reward are one save: a stop between them must not take the
        // stamina without the reward.
        GameManager::SaveScope scope;
        // StaminaUses was above zero, so the document and its charge record exist. The count drops
        // before the notice: going from 1 to 0 makes SyncButtons hide the stamina button.
        doc->fastCharge->staminaCnt -= 1;
        if (doc->mission) doc->mission->AddMissionCount(eUserActionType::UAT_FastExploration, 1, 0, true);
        // The popup may close during this notice; the steps after it use only locals.
        gm->Notify_OnTakeFastOffReward();
        cRandomReward cost;
        cost.ItemType = eItemType::IT_Stamina;
        // The price is paid as a row with a negative value: a price of 10 becomes -10. It goes in
        // a call of its own with false as the first argument, while the reward goes with true.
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
    // A missing document closes the popup too, as no use could be paid from it.
    if (!doc || doc->GetFastChargeTotalCount() <= 0) ClosePopup();
}

void PopupFastOfflineRewardInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupFastOfflineRewardInfo", 1.0f);
        auto* popup = root->AddComponent<PopupFastOfflineRewardInfo>();
        const offline_reward::Board parts = offline_reward::BuildBoard(b, root, popup, 300, -200, -360);
        popup->grid = Ref<ui::Grid>(parts.grid);
        popup->explain = Ref<ui::Label>(parts.explain);
        popup->btnGrid = Ref<ui::Grid>(parts.buttons);
        GameObject* buttons = parts.buttons->gameObject();
        // The buttons carry no position of their own, because they are children of the button
        // grid, which places them.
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

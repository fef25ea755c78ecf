/*
 * Shows the reward gathered while idle and pays it out. Open gets the rows and the elapsed time
 * from the game manager and passes them to InitOffReward, which keeps the rows so that the take
 * credits the same ones. OnClickTakeReward closes the popup first and finishes on local copies.
 * The fast button opens the instant reward popup, and OnTakeFastOffReward updates that button
 * after a use there.
 */
#include "lobby/popups/PopupOfflineRewardInfo.h"

#include <cmath>

#include "battle_ui/StoryBoard_Clone.h"
#include "content/FastChargeReward.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "framework/templates/TemplateBuilder.h"
#include "lobby/popups/OfflineRewardLayout.h"
#include "lobby/popups/PopupFastOfflineRewardInfo.h"
#include "ui/Ui.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kTakeTimeKey = 61, kCapKey = 503;

}  // namespace

PopupOfflineRewardInfo* PopupOfflineRewardInfo::Open() {
    GameManager* gm = GameManager::Instance();
    auto* popup = PopupManager::Instance()->MakePopup<PopupOfflineRewardInfo>(
        ePopupType::OfflineRewardInfo, false, true, ::PopupState::None);
    // The rewards are asked for only once the popup exists, so a popup that cannot be made causes
    // no roll.
    if (popup) popup->InitOffReward(gm->GetOffRewards(), gm->GetOffRewardElapsedTimeSec());
    return popup;
}

// Either an ad or a stamina use is enough. A missing ad or charge record counts as none, and a
// missing document gives false.
bool PopupOfflineRewardInfo::IsFastPossible() {
    const EnterLobbyData* doc = GameManager::Instance()->enterLobby.get();
    if (!doc) return false;
    const bool ad = doc->adInfo && doc->adInfo->IsPossible(eAdsType::ADT_InstantChargeReward);
    return ad || (doc->fastCharge && doc->fastCharge->staminaCnt > 0);
}

std::vector<cRandomReward> PopupOfflineRewardInfo::GroupRewardsByType(
    const std::vector<cRandomReward>& rows) {
    return offline_reward::GroupRewardsByType(rows);
}

void PopupOfflineRewardInfo::InitOffReward(const std::vector<cRandomReward>& datas, double elapsedTime) {
    SyncFastButton();
    offRewards = datas;
    if (ui::Label* label = takeTime.Get()) {
        // Whole minutes, rounded down: 3725.9 seconds become 3725, and 3725 / 60 gives 62.
        const int64_t minutes = static_cast<int64_t>(std::trunc(elapsedTime)) / 60;
        label->SetText(NuvLocalization::Format("ui_lobby", kTakeTimeKey, minutes));
    }
    // Both callbacks are empty: unlike the instant reward popup, this one passes no filter and no
    // restyling of the icons.
    offline_reward::ShowRewardIcons(grid.Get(), offRewards, {}, {});
    GameManager* gm = GameManager::Instance();
    if (ui::Label* label = explain.Get()) {
        // A cap of 43200 seconds gives 12, and 90000 seconds give 1, as only the hours beyond full
        // days are kept. Without a current row the text shows 0.
        const cChargeReward_Chapter* cur = gm->GetCurOffChaterData();
        // The hour component of the cap, as a duration's hours would read.
        const int32_t hours = cur ? (cur->MaxChargeTimeSec / 3600) % 24 : 0;
        label->SetText(NuvLocalization::Format("ui_lobby", kCapKey, hours));
    }
    if (ui::Grid* buttons = btnGrid.Get()) buttons->Reposition();
}

// Only switches the button; both callers reposition the grid afterwards, since the set of visible
// buttons may have changed.
void PopupOfflineRewardInfo::SyncFastButton() {
    if (ui::Button* fast = fastBtn.Get()) fast->gameObject()->SetActive(IsFastPossible());
}

void PopupOfflineRewardInfo::OnClickTakeReward() {
    // The members may go with the popup; the take works on copies.
    const std::vector<cRandomReward> rows = offRewards;
    const voidDelegate after = callBack;
    // From here on only locals are used, because the popup and its members may be gone.
    ClosePopup();
    GameManager* gm = GameManager::Instance();
    {
        // The credit and the new period start are one save: a stop between them must not leave the
        // old period to be paid again.
        GameManager::SaveScope scope;
        gm->OnSyncReward(true, RewardTakePlace::OffReward, rows);
        gm->Save_OffRewardCheckStartTime(false);
    }
    // Sent after the save scope has ended, so listeners find the reward credited and the new idle
    // period begun.
    gm->Notify_OnTakeOffReward();
    if (SoundPlay* sound = SoundPlay::instance()) sound->Play(true, "TakeGold", Sound_Type::Not_Overlap);
    // Runs last, when the take is complete; no callback need be set.
    if (after) after();
}

// The instant popup makes its own roll. This popup stays open beneath it, and its offRewards
// remain as they are, still to be taken.
void PopupOfflineRewardInfo::OnClickFastTake() {
    auto* popup = PopupManager::Instance()->MakePopup<PopupFastOfflineRewardInfo>(
        ePopupType::FastOfflineRewardInfo, false, true, ::PopupState::None);
    if (popup) popup->InitOffReward();
}

// An instant use does not touch the idle reward, so the popup neither closes nor rolls again; only
// the fast button can change, when the last use is gone.
void PopupOfflineRewardInfo::OnTakeFastOffReward() {
    SyncFastButton();
    if (ui::Grid* buttons = btnGrid.Get()) buttons->Reposition();
}

void PopupOfflineRewardInfo::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [] {
        const TemplateBuilder b = TemplateBuilder().OnLayer(engine::LayerMask::UI).WithFontSize(32);
        GameObject* root = b.UiRoot("PopupOfflineRewardInfo");
        auto* popup = root->AddComponent<PopupOfflineRewardInfo>();
        // The callback adds this popup's own parts to the board. It captures the builder and the
        // popup pointer by reference, so it must run before this lambda returns.
        const offline_reward::Board parts =
            offline_reward::BuildBoard(b, root, popup, 200, -240, -380, [&](GameObject* board) {
                popup->takeTime = Ref<ui::Label>(b.Label(board, "takeTime", 700, 60, 3, {0, 380, 0}, 40));
                // The board is registered with no copy action, while the fast button below is
                // registered as a button.
                StoryBoard_Clone::Add(board, eTotorialActionTargetType::TATT_Popup_OffRewardInfo,
                                      StoryBoard::eStoryBoardCopyAction::None);
            });
        popup->grid = Ref<ui::Grid>(parts.grid);
        popup->explain = Ref<ui::Label>(parts.explain);
        popup->btnGrid = Ref<ui::Grid>(parts.buttons);
        GameObject* buttons = parts.buttons->gameObject();
        ui::Button* fast = b.LabeledButton(buttons, "fastBtn", 300, 110, 3, {}, "btn_blue");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(fast), "ui_lobby", 63);
        fast->onClick.Add(ui::Handler(popup, &PopupOfflineRewardInfo::OnClickFastTake));
        popup->fastBtn = Ref<ui::Button>(fast);
        StoryBoard_Clone::Add(fast->gameObject(), eTotorialActionTargetType::TATT_Popup_FastOffReward_Btn,
                              StoryBoard::eStoryBoardCopyAction::UIButton);
        ui::Button* take = b.LabeledButton(buttons, "takeBtn", 300, 110, 3, {}, "btn_green");
        TemplateBuilder::Localize(TemplateBuilder::ButtonLabel(take), "ui_lobby", 62);
        take->onClick.Add(ui::Handler(popup, &PopupOfflineRewardInfo::OnClickTakeReward));
        popup->takeBtn = Ref<ui::Button>(take);
        return root;
    });
}

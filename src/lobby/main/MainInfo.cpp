/*
 * Runs the lobby's main page: choosing and starting a chapter, the idle reward, the time boxes,
 * the shop offers, the locked buttons and the new marks. Most state lives in the save document
 * returned by Doc, and the Sync methods re-read it to show or hide objects, so an event handler
 * mainly has to call the matching Sync method. The chosen chapter is kept in chapterAtt, which
 * SelectChapterRow sets and the planet, reward, browsing and start code read. Some results are
 * read back from what is visible: click handlers test the lock objects, and OnSyncNewMark tests
 * the welcome button, so the Sync methods that set these must run first.
 */
#include "lobby/main/MainInfo.h"

#include <algorithm>
#include <cctype>

#include "battle_ui/StoryBoard_Clone.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/helpers/GameTimeWait.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupSetting.h"
#include "lobby/PlanetSpawnController.h"
#include "lobby/contents/PopupPickStage.h"
#include "lobby/dungeon/PopupDailyEventInfo.h"
#include "lobby/main/TimeBoxList.h"
#include "lobby/missions/PopupMissionCenter.h"
#include "lobby/pass/PopupSpacePass.h"
#include "lobby/popups/PopupFastOfflineRewardInfo.h"
#include "lobby/popups/PopupOfflineRewardInfo.h"
#include "lobby/popups/PopupPackageInfoBase.h"
#include "services/NuvAuth.h"

namespace ui = engine::ui;
using namespace DLL_Datatables;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

const TableManager* Tables() {
    return TableManager::Instance();
}

// May be null before a document is loaded, so the callers test it before use.
EnterLobbyData* Doc() {
    return GameManager::Instance()->enterLobby.get();
}

// Returns a pointer into the loaded table, not a copy, and null when the tables or the row are
// absent.
const cChapter_Attribute* ChapterRow(int32_t cIdx) {
    const TableManager* t = Tables();
    if (!t) return nullptr;
    for (const auto& row : t->MainStage_DataTable.Chapter_Attribute)
        if (row.ChapterIDX == cIdx) return &row;
    return nullptr;
}

// Takes the last row by table position, which is the highest chapter only if the table is sorted
// by index.
const cChapter_Attribute* LastChapterRow() {
    const TableManager* t = Tables();
    if (!t || t->MainStage_DataTable.Chapter_Attribute.empty()) return nullptr;
    return &t->MainStage_DataTable.Chapter_Attribute.back();
}

// Gives 0 when part of the saved data is absent, so callers that add one get chapter 1 as the
// highest unlocked.
int32_t LastClearChapter() {
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->ingameCacheData || !doc->ingameCacheData->chapter) return 0;
    return doc->ingameCacheData->chapter->lastClearChapter;
}

bool IsClear(int32_t chapter) {
    EnterLobbyData* doc = Doc();
    return doc && doc->IsClearChapter(chapter);
}

void Notice(int32_t key) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
}

template <typename... Args>
void NoticeWith(int32_t key, const Args&... args) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key, args...));
}

void SetLabel(const Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* l = label.Get()) l->SetText(text);
}

void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.Get()) o->SetActive(shown);
}

// Tests the object's own flag, so a hidden parent does not change the answer.
bool IsShown(const Ref<GameObject>& obj) {
    GameObject* o = obj.Get();
    return o && o->activeSelf();
}

}  // namespace

// ---- Idle-reward button ------------------------------------------------------------------------------

void MainInfo::OffRewardButton::Set(const std::vector<cRandomReward>& datas, double elapsed) {
    offlineRewards = datas;
    elapsedTime = elapsed;
    EnterLobbyData* doc = Doc();
    // The button stays visible with no accumulated reward as long as fast charges remain, because
    // OnClickOffReward then opens the fast reward popup instead.
    bool shown = !datas.empty() || (doc && doc->GetFastChargeTotalCount() > 0);
    // The feature's own gate is applied last and overrides both reasons to show the button.
    if (!GameManager::Instance()->IsOpenOfflineReward()) shown = false;
    SetShown(obj, shown);
}

// ---- Start -------------------------------------------------------------------------------------------

void MainInfo::InitMainInfo() {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    int32_t stored = 1;
    if (doc && doc->ingameCacheData && doc->ingameCacheData->chapter)
        stored = doc->ingameCacheData->chapter->lastSelectChapter;
    // A stored chapter the tables lack, a locked one or the tutorial chapter falls back to the highest
    // chapter the player may start.
    const int32_t unlocked = LastClearChapter() + 1;
    if (!ChapterRow(stored) || stored > unlocked || stored < 1) {
        int32_t best = 0;
        if (const TableManager* t = Tables())
            for (const auto& row : t->MainStage_DataTable.Chapter_Attribute)
                if (row.ChapterIDX >= 1 && row.ChapterIDX <= unlocked) best = std::max(best, row.ChapterIDX);
        // With chapter 4 cleared, unlocked is 5: a stored 7 drops to 5, or to 4 if the table has
        // no row 5. If no row fits, stored is left alone and SelectChapterRow deals with the
        // unknown index.
        if (best > 0) stored = best;
    }
    OnChangeChapter(stored);
    offReward.Set(gm->GetOffRewards(), gm->GetOffRewardElapsedTimeSec());

    for (const Ref<TimeBoxList>& row : timeBoxList)
        if (TimeBoxList* r = row.Get()) engine::Destroy(r->gameObject());
    timeBoxList.clear();
    if (ui::Grid* grid = timeBoxGrid.Get()) {
        // Rows are made in slot order, one for each slot, because SyncTimeBoxList pairs rows and
        // slots by their index.
        if (doc && doc->boxInfo) {
            for (size_t i = 0; i < doc->boxInfo->slots.size(); ++i)
                if (auto* row = gm->MakeList<TimeBoxList>(grid->gameObject(), TimeBoxList::kListName, true))
                    timeBoxList.emplace_back(row);
        }
        grid->Reposition();
    }
    SyncTimeBoxList();
    SyncRemoveADPackageBtn();
    SyncGoldBoostPackage();
    ActiveGoldPackageBtn();
    OnUpdateGameContentsTimer();
    SyncMissionCenterLock();
    SyncSpacePassLock();
    SyncFirstReward();
    SyncDailyDungeonLock();
    // Runs after SyncFirstReward, since the overall mark depends on whether the welcome button is
    // visible.
    OnSyncNewMark();
}

// ---- Chapter selection -------------------------------------------------------------------------------

void MainInfo::OnChangeChapter(int32_t cIdx) {
    SetLabel(chapterCostValue, NuvLocalization::Format("ui_lobby", 5, GameConst::NeedStamina_Chapter_Value));
    SelectChapterRow(cIdx);
    // chapterAtt is null here only when the tables are absent or hold no chapters, because an
    // unknown index falls back to the last row.
    if (!chapterAtt) return;
    SetLabel(chapterName, NuvLocalization::Format("ui_lobby", 23, cIdx,
                                                  NuvLocalization::Format("ui_name", chapterAtt->NameKey)));
    SetLabel(lastWave, NuvLocalization::Format("ui_lobby", 239, chapterAtt->MaxWave));
    ShowPlanet();
    ShowFirstClearRewards();
}

// Changes the selection in memory only; nothing is saved here. The chapter part of the cached data
// is created when absent, so a first selection has somewhere to be stored.
void MainInfo::SelectChapterRow(int32_t cIdx) {
    const cChapter_Attribute* row = ChapterRow(cIdx);
    chapterAtt = row ? row : LastChapterRow();
    EnterLobbyData* doc = Doc();
    if (doc && doc->ingameCacheData) {
        if (!doc->ingameCacheData->chapter) doc->ingameCacheData->chapter.emplace();
        doc->ingameCacheData->chapter->lastSelectChapter = cIdx;
    }
}

// Swaps the planet model under chapterPos. The old model's animation position is read before it is
// removed and handed to the new one, so the motion carries on instead of starting again when the
// player browses chapters.
void MainInfo::ShowPlanet() {
    engine::Transform* pos = chapterPos.Get();
    if (!pos || !chapterAtt) return;
    bool hadPlanet = false;
    float beforeNormal = 0.0f;
    // A copy of the child list is walked, because returning a child to its pool or destroying it
    // can change the parent's own list.
    const std::vector<engine::Transform*> children = pos->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject* child = (*it)->gameObject();
        if (auto* spawner = child->GetComponent<PlanetSpawnController>()) {
            if (auto* animator = spawner->GetComponentInChildren<engine::Animator>(true)) {
                // If several children have an animator, the one handled last wins, which is the
                // first in child order because the walk runs backwards.
                beforeNormal = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
                hadPlanet = true;
            }
        }
        // Pooled models go back to their pool for reuse; only children without the pool component
        // are destroyed.
        if (auto* pooled = child->GetComponent<ObjectPoolReturn>())
            pooled->ForcedReturnPool();
        else
            engine::Destroy(child);
    }
    ObjectPoolReturn* made = GameManager::Instance()->MakeObject(
        chapterAtt->PrefabName, pos, engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
    if (!made) return;
    if (auto* spawner = made->GetComponent<PlanetSpawnController>()) {
        // The position is passed on before Spawn, and only if an old planet had an animator; the
        // first planet shown starts on its own.
        if (hadPlanet) spawner->OnSyncAnimation(beforeNormal);
        spawner->Spawn(*chapterAtt);
    }
}

void MainInfo::ShowFirstClearRewards() {
    // Everything is hidden first, so a chapter with two rewards after one with three does not
    // leave the third icon showing.
    SetShown(clearReward.parent, false);
    for (const cFirstClearIconPos& icon : clearReward.icons) SetShown(icon.parent, false);
    // A reward index of zero or below means the chapter has no first-clear reward, and the whole
    // block stays hidden.
    if (!chapterAtt || chapterAtt->FirstClearRewardIDX <= 0) return;
    SetShown(clearReward.parent, true);
    const bool taken = IsClear(chapterAtt->ChapterIDX);
    size_t j = 0;
    if (const TableManager* t = Tables()) {
        for (const cFixReward& row : t->Reward_DataTable.FixReward) {
            if (row.FixRewardIDX != chapterAtt->FirstClearRewardIDX) continue;
            // Rewards fill the icon places in table order and the surplus is dropped: with three
            // places and five matching rows, the first three are shown.
            if (j >= clearReward.icons.size()) break;
            const cFirstClearIconPos& icon = clearReward.icons[j++];
            // The taken mark is the same for all icons, since the rewards are given together for
            // clearing the chapter.
            SetShown(icon.takeObj, taken);
            if (GameObject* anchor = icon.iconPos.Get()) {
                // The children are copied into a separate list because DestroyImmediate removes
                // them from the parent while the loop is running.
                for (engine::Transform* old :
                     std::vector<engine::Transform*>(anchor->transform()->children()))
                    engine::DestroyImmediate(old->gameObject());
                if (auto* etc = GameManager::Instance()->MakeIcon<Icon_ETC>(anchor, "Icon_ETC", false))
                    etc->Set(row.ItemType, row.ItemValue);
            }
            SetShown(icon.parent, true);
        }
    }
    Relayout(clearReward.grid.Get());
}

void MainInfo::Relayout(ui::Grid* grid) {
    if (grid) grid->Reposition();
}

// ---- Chapter browsing and start ----------------------------------------------------------------------

void MainInfo::OnClickPrevChapter() {
    if (!chapterAtt) return;
    const cChapter_Attribute* row = ChapterRow(chapterAtt->ChapterIDX - 1);
    // Chapter 0 is the tutorial's.
    if (row && row->ChapterIDX != 0) OnChangeChapter(row->ChapterIDX);
}

// The next chapter may be opened up to one past the last cleared one. With chapter 3 cleared,
// going from 3 to 4 works, while going from 4 to 5 shows the locked notice; a missing next row
// gives a different notice.
void MainInfo::OnClickNextChapter() {
    if (!chapterAtt) return;
    const cChapter_Attribute* row = ChapterRow(chapterAtt->ChapterIDX + 1);
    if (!row) return Notice(59);
    if (LastClearChapter() + 1 >= row->ChapterIDX)
        OnChangeChapter(row->ChapterIDX);
    else
        Notice(35);
}

void MainInfo::OnClickChapterInfo() {
    if (!chapterAtt) return;
    if (auto* picker = PopupManager::Instance()->MakePopup<PopupPickStage>(ePopupType::PickStage, false, true,
                                                                           ::PopupState::None))
        picker->SetStage(chapterAtt->ChapterIDX);
}

// Does all refusals first (no chapter, locked, no document, too little stamina), so nothing in the
// document has changed when one of them returns.
void MainInfo::OnClickStartChapter() {
    if (!chapterAtt) return;
    // A locked chapter (a stored or picked one beyond the unlocked range) is refused before any cost.
    if (chapterAtt->ChapterIDX > LastClearChapter() + 1) return Notice(35);
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    if (!gm->CheckEnoughCost(eItemType::IT_Stamina, GameConst::NeedStamina_Chapter_Value, true)) return;
    const std::string scene = chapterAtt->SceneName;
    {
        // The cost, the play count and the resume position are stored together.
        GameManager::SaveScope scope;
        if (doc->adInfo) doc->adInfo->Reset(eBuyLimitType::BLT_Game);
        cRandomReward cost;
        cost.ItemType = eItemType::IT_Stamina;
        // A cost is booked as a reward with a negative value, so a price of 5 stamina is passed as
        // -5.
        cost.ItemValue = -static_cast<float>(GameConst::NeedStamina_Chapter_Value);
        if (doc->mission) doc->mission->AddMissionCount(eUserActionType::UAT_MainChapterPlay, 1, 0, true);
        gm->OnSyncReward(false, RewardTakePlace::Ingame, std::vector<cRandomReward>{cost});
        if (doc->ingameCacheData) {
            // The stage record is created when absent, then set to this chapter at position 1, the
            // start of the run.
            if (!doc->ingameCacheData->mainSatageInfo) doc->ingameCacheData->mainSatageInfo.emplace();
            doc->ingameCacheData->mainSatageInfo->SetChapter(chapterAtt->ChapterIDX, 1);
        }
        gm->SaveEnterLobby();
    }
    // The scene change comes after the save scope has closed, so the cost and resume position are
    // already handled when the lobby is left.
    gm->StartSceneChange(scene);
}

// ---- Idle reward -------------------------------------------------------------------------------------

void MainInfo::OnClickOffReward() {
    EnterLobbyData* doc = Doc();
    GameManager* gm = GameManager::Instance();
    // The button's roll may be hours old: the popup rolls the time accumulated by now.
    if (!offReward.offlineRewards.empty() || !gm->GetOffRewards().empty()) {
        PopupOfflineRewardInfo::Open();
    } else if (doc && doc->GetFastChargeTotalCount() > 0) {
        if (auto* popup = PopupManager::Instance()->MakePopup<PopupFastOfflineRewardInfo>(
                ePopupType::FastOfflineRewardInfo, false, true, ::PopupState::None))
            popup->InitOffReward();
    }
}

// Asks for the rewards again after a claim, which can hide the button, and then lays out the right
// column so that no gap is left.
void MainInfo::OnTakeOffReward() {
    GameManager* gm = GameManager::Instance();
    offReward.Set(gm->GetOffRewards(), gm->GetOffRewardElapsedTimeSec());
    Relayout(rightGrid.Get());
}

void MainInfo::OnTakeFastOffReward() {
    OnTakeOffReward();
}

// ---- Time boxes --------------------------------------------------------------------------------------

void MainInfo::SyncTimeBoxList() {
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->boxInfo) return;
    const std::vector<BoxSlot>& slots = doc->boxInfo->slots;
    // Stops at the shorter of the two lists, so a slot count that differs from the number of rows
    // made at the start cannot run past either end.
    for (size_t i = 0; i < timeBoxList.size() && i < slots.size(); ++i)
        if (TimeBoxList* row = timeBoxList[i].Get()) row->Set(slots[i]);
    GameManager* gm = GameManager::Instance();
    // From here on the method only prepares the time box tutorial, and goes on only while all
    // three conditions hold.
    if (!gm->IsPlayTutorial(eTutorialType::TT_UseTimerBox) || !doc->IsClearChapter(3) ||
        !doc->boxInfo->IsActivePossible())
        return;
    for (size_t i = 0; i < timeBoxList.size() && i < slots.size(); ++i) {
        // Looks for the first box that is present and not yet started: with an empty slot, a
        // running box and a waiting box, the third row is chosen.
        if (slots[i].boxType == eItemType::IT_None || slots[i].state != BoxActiveState::None) continue;
        TimeBoxList* row = timeBoxList[i].Get();
        // A row that already carries the clone component was marked by an earlier sync; returning
        // here keeps repeated syncs from adding the components twice.
        if (!row || row->GetComponent<StoryBoard_Clone>()) return;
        using Action = StoryBoard::eStoryBoardCopyAction;
        StoryBoard_Clone::Add(row->gameObject(), eTotorialActionTargetType::TATT_BoxSlot, Action::UIButton,
                              "CopyTutoData");
        if (ui::Label* timer = row->fullChageTime.Get())
            StoryBoard_Clone::Add(timer->gameObject(), eTotorialActionTargetType::TATT_BoxSlot_Timer,
                                  Action::None);
        StoryBoard_Clone::Add(row->boxInfoObj.Get(), eTotorialActionTargetType::TATT_BoxSlot_Info,
                              Action::UIButton);
        // One row is marked per tutorial, so the search ends with the first match.
        return;
    }
}

void MainInfo::OnActiveTimerBox() {
    SyncTimeBoxList();
}

void MainInfo::OnFinishTimerBox() {
    SyncTimeBoxList();
}

void MainInfo::OnTakeTimerBox() {
    SyncTimeBoxList();
}

// Presses the row that SyncTimeBoxList marked, recognised by its clone component; without a marked
// row nothing happens.
void MainInfo::TECT_ActiveTimerBox() {
    for (const Ref<TimeBoxList>& ref : timeBoxList) {
        TimeBoxList* row = ref.Get();
        if (row && row->GetComponent<StoryBoard_Clone>()) return row->OnClickList();
    }
}

// ---- Offers ------------------------------------------------------------------------------------------

int32_t MainInfo::LastClearedForOffers() {
    EnterLobbyData* doc = Doc();
    const int32_t last = doc ? doc->LastClearChapter() : 0;
    // The result is at least 1, so an offer whose threshold is 1 can show before the player has
    // cleared anything.
    return std::max(last, 1);
}

// Table order decides when several packages share a function type, because the first match is
// returned.
const cNormalCashPackage_Shop* MainInfo::FirstPackage(eActiveFunctionType aft) {
    const TableManager* t = Tables();
    if (!t) return nullptr;
    for (const auto& row : t->Shop_DataTable.NormalCashPackage_Shop)
        if (row.ActiveFunctionType == aft) return &row;
    return nullptr;
}

void MainInfo::OpenPackagePopup(const cNormalCashPackage_Shop& row) {
    PopupPackageInfoBase::OpenPackage(row);
}

// Both offers are hidden before any test, so a failed condition leaves neither showing. The
// limited offer replaces the normal one while its timer is above zero.
void MainInfo::SyncRemoveADPackageBtn() {
    SetShown(adPackageObj, false);
    SetShown(adPackage2Obj, false);
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    if (doc && LastClearedForOffers() >= GameConst::Display_NoAdsPackIcon_MaxChapter &&
        FirstPackage(eActiveFunctionType::AFT_NoAds) && !gm->IsADPass()) {
        // Only one of the two offers shows: the limited one while its timer runs.
        if (doc->GetElapsedTime("ADPass2_Open") > 0.0)
            SetShown(adPackage2Obj, true);
        else
            SetShown(adPackageObj, true);
    }
    // The timer method calls back into this one when the limited offer has run out. That ends
    // after one round, because the limited offer is then hidden and the timer method skips it.
    OnUpdateGameContentsTimer();
    Relayout(rightGrid.Get());
}

void MainInfo::SyncGoldBoostPackage() {
    SetShown(goldBoostObj, false);
    // Needs the threshold chapter, a package row in the shop table and no active boost; a missing
    // document also keeps the button hidden.
    const bool shown = Doc() && LastClearedForOffers() >= GameConst::Display_GoldBoostPackIcon_MaxChapter &&
                       FirstPackage(eActiveFunctionType::AFT_Goldx2) &&
                       !GameManager::Instance()->IsGoldBoost();
    SetShown(goldBoostObj, shown);
    Relayout(rightGrid.Get());
}

// Only switches the button and leaves the time label alone, because OnUpdateGameContentsTimer
// calls it on expiry; SyncGoldPackageBtn does both.
void MainInfo::ActiveGoldPackageBtn() {
    EnterLobbyData* doc = Doc();
    const bool shown = doc && doc->GetElapsedTime("GoldPackOpenTime") > 0.0;
    if (ui::Button* b = goldPackBtn.Get()) b->gameObject()->SetActive(shown);
}

void MainInfo::SyncGoldPackageBtn() {
    ActiveGoldPackageBtn();
    OnUpdateGameContentsTimer();
}

// Does nothing for a package already bought, so a button still on screen after the purchase cannot
// open the offer again.
void MainInfo::OnClickRemoveADPackage() {
    const cNormalCashPackage_Shop* row = FirstPackage(eActiveFunctionType::AFT_NoAds);
    EnterLobbyData* doc = Doc();
    if (!row || !doc || !doc->buyShopInfo) return;
    if (doc->buyShopInfo->IsBuy(ShopType::NormalCashPackage, row->ProductID)) return;
    OpenPackagePopup(*row);
}

void MainInfo::OnClickRemoveADPackage2() {
    const cNormalCashPackage_Shop* row = FirstPackage(eActiveFunctionType::AFT_NoAds2);
    EnterLobbyData* doc = Doc();
    if (!row || !doc || !doc->buyShopInfo) return;
    if (doc->buyShopInfo->IsBuy(ShopType::NormalCashPackage, row->ProductID)) return;
    OpenPackagePopup(*row);
}

void MainInfo::OnClickGoldBoost() {
    if (GameManager::Instance()->IsGoldBoost()) return;
    // The button stands for the normal boost, but the special one is what it offers.
    if (const cNormalCashPackage_Shop* row = FirstPackage(eActiveFunctionType::AFT_SpecialGoldx2))
        OpenPackagePopup(*row);
}

// The row comes from GameManager and not from a function type, since the gold packages are sold in
// sequence and the current one can change.
void MainInfo::OnClickGoldPackage() {
    const cNormalCashPackage_Shop* row = GameManager::Instance()->GetGoldPackage(false);
    EnterLobbyData* doc = Doc();
    if (!row || !doc || !doc->buyShopInfo) return;
    if (doc->buyShopInfo->IsBuy(ShopType::NormalCashPackage, row->ProductID)) return;
    OpenPackagePopup(*row);
}

void MainInfo::OnSyncShop(int32_t sIdx) {
    const TableManager* t = Tables();
    if (!t) return;
    const cNormalCashPackage_Shop* row = nullptr;
    for (const auto& r : t->Shop_DataTable.NormalCashPackage_Shop)
        if (r.ProductID == sIdx) row = &r;
    if (!row) return;
    // Refreshes only the offers the bought product can affect; a product with another function
    // type changes nothing on this page.
    switch (row->ActiveFunctionType) {
        case eActiveFunctionType::AFT_NoAds:
        case eActiveFunctionType::AFT_NoAds2:
            SyncRemoveADPackageBtn();
            break;
        case eActiveFunctionType::AFT_Goldx2:
        case eActiveFunctionType::AFT_SpecialGoldx2:
            SyncGoldBoostPackage();
            break;
        case eActiveFunctionType::AFT_SequentialGold:
            // The popup for the package now on offer is opened first if GameManager allows it,
            // then the button, its timer and the notice follow.
            if (GameManager::Instance()->CheckGoldPackPopupOpen(false)) OnClickGoldPackage();
            SyncGoldPackageBtn();
            OnUpdateGameContentsTimer();
            Notice(356);
            break;
        default:
            break;
    }
}

void MainInfo::OnSyncTimerInfo() {
    SyncRemoveADPackageBtn();
}

// Updates the remaining times of visible offers only; hidden ones cost no work and keep their old
// text.
void MainInfo::OnUpdateGameContentsTimer() {
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    GameManager* gm = GameManager::Instance();
    if (IsShown(adPackage2Obj)) {
        double left = doc->GetElapsedTime("ADPass2_Open");
        // On expiry the buttons are worked out again, and the time is set to zero so that the
        // label never shows a negative value.
        if (left < 0.0) {
            SyncRemoveADPackageBtn();
            left = 0.0;
        }
        SetLabel(adPackage2RemainTime, gm->TimeToString(left));
    }
    ui::Button* pack = goldPackBtn.Get();
    if (pack && pack->gameObject()->activeSelf()) {
        double left = doc->GetElapsedTime("GoldPackOpenTime");
        if (left < 0.0) {
            ActiveGoldPackageBtn();
            left = 0.0;
            // ActiveGoldPackageBtn may have just hidden the button, in which case there is no
            // label left to update.
            if (!pack->gameObject()->activeSelf()) return;
        }
        SetLabel(goldPackRemainTime, gm->TimeToString(left));
    }
}

// ---- Welcome pack ------------------------------------------------------------------------------------

void MainInfo::SyncFirstReward() {
    ui::Button* btn = wellComePackBtn.Get();
    if (!btn) return;
    // Hidden first and shown again only if the pack is untaken and its chapter cleared, so each
    // early return leaves the button off.
    btn->gameObject()->SetActive(false);
    EnterLobbyData* doc = Doc();
    if (!doc || doc->isTakeWellcomePackage || !doc->IsClearChapter(GameConst::WelcomePack_ClearChapter))
        return;
    btn->gameObject()->SetActive(true);
    btn->onClick.Set(ui::Handler(this, &MainInfo::OnClickWellComePackage));
}

void MainInfo::OnClickWellComePackage() {
    EnterLobbyData* doc = Doc();
    if (!doc || doc->isTakeWellcomePackage) return;
    // Checks that the reward table has at least one row for the pack before asking, so the player
    // is not offered an empty one.
    bool any = false;
    if (const TableManager* t = Tables())
        for (const cFixReward& row : t->Reward_DataTable.FixReward)
            if (row.FixRewardIDX == GameConst::WelcomePack_Fixreward_IDX) any = true;
    if (!any) return;
    PopupCommon::Show(
        PopupCommon::Type::TwoBtn, NuvLocalization::Format("ui_lobby", 267),
        NuvLocalization::Format("ui_lobby", 268),
        [self = Ref<MainInfo>(this)] {
            // The box may be answered after the page is gone, so the callback keeps a Ref and
            // looks the page up at that moment instead of holding a plain pointer.
            if (MainInfo* page = self.Get()) page->GrantWelcomePackage();
        },
        nullptr);
}

void MainInfo::GrantWelcomePackage() {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    // A second box answered after the pack was taken gives nothing.
    if (!doc || doc->isTakeWellcomePackage) return;
    std::vector<cRandomFixReward> rows;
    if (const TableManager* t = Tables()) {
        for (const cFixReward& row : t->Reward_DataTable.FixReward) {
            if (row.FixRewardIDX != GameConst::WelcomePack_Fixreward_IDX) continue;
            cRandomFixReward r;
            r.ItemType = row.ItemType;
            r.ItemValue = row.ItemValue;
            rows.push_back(r);
        }
    }
    // Leaves before the taken flag is set, so missing table rows do not use up the pack.
    if (rows.empty()) return;
    {
        GameManager::SaveScope scope;
        // The flag is set before the reward is given, so a SyncFirstReward or click that happens
        // during the grant already sees the pack as taken.
        doc->isTakeWellcomePackage = true;
        gm->OnSyncReward(true, RewardTakePlace::WellCome, rows);
        gm->SaveEnterLobby();
    }
    // The document is handed to NuvAuth only after the scope has closed, so it already contains
    // both the flag and the reward.
    NuvAuth::Instance()->SaveData(GameManager::EnterLobbyKey);
}

// ---- Locks -------------------------------------------------------------------------------------------

void MainInfo::SyncMissionCenterLock() {
    const int32_t gate = GameConst::Mission_Center_Open_Chapter;
    if (ui::Button* b = missionCenterBtn.Get()) b->gameObject()->SetActive(true);
    // The button stays visible and the lock lies over it, which lets a tap explain the condition.
    // A gate of zero or below means there is no lock.
    SetShown(missionCenterLockObj, gate > 0 && !IsClear(gate));
    Relayout(leftGrid.Get());
}

void MainInfo::SyncSpacePassLock() {
    // The pass shares the mission center's chapter gate, so changing that constant moves both
    // locks.
    const int32_t gate = GameConst::Mission_Center_Open_Chapter;
    if (ui::Button* b = spacePassBtn.Get()) b->gameObject()->SetActive(true);
    SetShown(spacePassLockObj, gate > 0 && !IsClear(gate));
    Relayout(leftGrid.Get());
}

// A chapter of 0 means no condition; any other value, such as 5, requires exactly that chapter to
// be cleared.
bool MainInfo::IsOpenDungeon(int32_t maxClearChapter) {
    return maxClearChapter == 0 || IsClear(maxClearChapter);
}

void MainInfo::SyncDailyDungeonLock() {
    SetShown(dailyDungeonObj, true);
    // One open dungeon is enough to remove the lock, so the rows are combined with "or".
    bool open = false;
    if (const TableManager* t = Tables())
        for (const auto& row : t->Dungeon_DataTable.Dungeon_Attribute)
            if (IsOpenDungeon(row.MaxClearChapter)) open = true;
    SetShown(dailyLockObj, !open);
}

void MainInfo::OnClickMissionCenter() {
    // Relies on the lock object as SyncMissionCenterLock last left it and does not test the
    // chapter again.
    if (IsShown(missionCenterLockObj)) return NoticeWith(325, GameConst::Mission_Center_Open_Chapter);
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupMissionCenter>(
            ePopupType::MissionCenter, false, true, ::PopupState::None))
        popup->InitMissionCenter();
}

void MainInfo::OnClickSpacePass() {
    if (IsShown(spacePassLockObj)) return NoticeWith(325, GameConst::Mission_Center_Open_Chapter);
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupSpacePass>(ePopupType::SpacePass, false, true,
                                                                          ::PopupState::None))
        popup->InitPass();
}

void MainInfo::OnClickDailyDungeonInfo() {
    if (IsShown(dailyLockObj)) {
        const TableManager* t = Tables();
        // The chapter named in the notice is taken from the first dungeon row; with an empty table
        // the tap does nothing.
        if (t && !t->Dungeon_DataTable.Dungeon_Attribute.empty())
            NoticeWith(325, t->Dungeon_DataTable.Dungeon_Attribute.front().MaxClearChapter);
        return;
    }
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupDailyEventInfo>(
            ePopupType::DailyEventInfo, false, true, ::PopupState::None))
        popup->InitDailyEvent();
}

void MainInfo::OnClickSettings() {
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupSetting>(ePopupType::Setting, false, true,
                                                                        ::PopupState::None))
        popup->InitSetting();
}

// ---- New marks and rewards ---------------------------------------------------------------------------

void MainInfo::OnSyncNewMark() {
    for (const Ref<GameObject>& mark : newMarkObjs) SetShown(mark, false);
    // The four marks are addressed by fixed position, so a shorter list is left fully hidden
    // instead of being read past its end.
    if (newMarkObjs.size() < 4) return;
    EnterLobbyData* doc = Doc();
    GameManager* gm = GameManager::Instance();
    ui::Button* welcome = wellComePackBtn.Get();
    bool mark0 = welcome && welcome->gameObject()->activeSelf();
    bool mark1 = false;
    if (const TableManager* t = Tables())
        for (const auto& row : t->Dungeon_DataTable.Dungeon_Attribute)
            if (IsOpenDungeon(row.MaxClearChapter) && gm->CheckEnoughCost(row.SecondFinance, 1, false))
                mark1 = true;
    const bool mark2 = doc && doc->IsMissionNewMark();
    const bool mark3 = doc && doc->IsPassNewMark();
    // The first mark sums up the page: with only a mission mark set, marks 0 and 2 light up and
    // the others stay off.
    mark0 = mark0 || mark1 || mark2 || mark3;
    SetShown(newMarkObjs[0], mark0);
    SetShown(newMarkObjs[1], mark1);
    SetShown(newMarkObjs[2], mark2);
    SetShown(newMarkObjs[3], mark3);
}

void MainInfo::OnUpdateReward(const UpdateRewardData& data) {
    // The welcome button is refreshed before the marks because the overall mark is taken from its
    // visibility.
    SyncFirstReward();
    OnSyncNewMark();
    // The box rows are redrawn only for time box rewards; other rewards do not touch them.
    if (data.iUT == eItemUseType::IUT_Timebox) SyncTimeBoxList();
}

// ---- Pointing markers and waits ----------------------------------------------------------------------

void MainInfo::MakeMainDungeonTouchObj() {
    ui::Button* start = mainDungeonBtn.Get();
    if (!start) return;
    // The marker is made once and kept in touchEffect; later calls switch the same object on again
    // instead of adding another under the button.
    GameObject* marker = touchEffect.Get();
    if (!marker) {
        marker = GameManager::Instance()->MakeListObj(start->gameObject(), "TouchObject", true);
        if (!marker) return;
        touchEffect = Ref<GameObject>(marker);
    } else {
        marker->SetActive(true);
    }
    engine::Transform* t = marker->transform();
    t->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The depth the marker was made with is read first and kept, so only its place in the plane
    // changes.
    const float z = t->localPosition().z;
    t->SetLocalPosition(Vector3(0.0f, 40.0f, z));
    if (auto* tween = marker->GetComponent<ui::TweenPosition>()) {
        tween->from = Vector3(0.0f, 60.0f, z);
        tween->to = Vector3(0.0f, 40.0f, z);
        // A reused marker's tween may already have finished, so it is put back to its start before
        // playing; the marker then moves from 60 down to 40.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // The marker can be destroyed before the wait ends, for example together with its button, so
    // the callback looks it up again before hiding it.
    Start_CO_WaitTime_After_CB(kMarkerSeconds, [ref = Ref<GameObject>(marker)] {
        if (GameObject* m = ref.Get()) m->SetActive(false);
    });
}

// Works like MakeMainDungeonTouchObj, with one kept marker that is shown again and hidden after
// kMarkerSeconds, but it hangs under the time box grid and has no tween to restart.
void MainInfo::MakeBoxTargetEffect() {
    ui::Grid* grid = timeBoxGrid.Get();
    if (!grid) return;
    GameObject* marker = boxTargetEffect.Get();
    if (!marker) {
        marker = GameManager::Instance()->MakeListObj(grid->gameObject(), "BoxTargetEffect", true);
        if (!marker) return;
        boxTargetEffect = Ref<GameObject>(marker);
    } else {
        marker->SetActive(true);
    }
    Start_CO_WaitTime_After_CB(kMarkerSeconds, [ref = Ref<GameObject>(marker)] {
        if (GameObject* m = ref.Get()) m->SetActive(false);
    });
}

void MainInfo::Start_CO_WaitTime_After_CB(float t, voidDelegate del) {
    // Without a wait the callback runs at once, inside the caller, so its effects are already
    // visible when this returns; an empty callback is accepted here.
    if (t <= 0.0f) {
        if (del) del();
        return;
    }
    // The callback is moved into the routine, so del must not be used after this line.
    StartCoroutine(WaitGameTimeThenCall(t, std::move(del)));
}

/*
 * Runs the stage popup of one daily dungeon: choosing a stage, then entering it, sweeping it or
 * watching an ad for a key. InitDailyDungeon must come first, because it sets dungeonData, without
 * which the other handlers do nothing. Each change of selectChapter goes through OnSyncChapter,
 * which redraws the stage and ends in SyncKeyGroups, where the keys held decide which start group
 * is visible. Progress, keys and ad counts live in the shared EnterLobbyData document, not in the
 * popup, and are read again on each refresh. A finished ad adds a key and then takes the same path
 * as a tap on the start button.
 */
#include "lobby/dungeon/PopupDailyDungeonJoin.h"

#include "battle/IngameCacheData.h"
#include "battle_ui/StoryBoard.h"
#include "content/DungeonInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "services/NuvAdvertisement.h"

using namespace DLL_Datatables;

namespace {

// An empty reference is skipped, so a template without this object still works; SetText does the
// same for labels.
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

// Null while there is no GameManager or no document is loaded, so callers test the result before
// use.
EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

// Creates the dungeon record on first use, so the result is null only when there is no document.
// The pointer refers into the document and is fetched anew by each method rather than stored.
DungeonInfo* Dungeons() {
    EnterLobbyData* doc = Doc();
    if (!doc) return nullptr;
    if (!doc->dungeonInfo) doc->dungeonInfo.emplace();
    return &*doc->dungeonInfo;
}

// Linear search for the first row matching both group and stage; null when the tables are not
// there or have no such stage.
const cDungeon_Stage* StageRow(eDungeonGroupType dT, int32_t stage) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->Dungeon_DataTable.Dungeon_Stage)
        if (row.DungeonGroupType == dT && row.Stage == stage) return &row;
    return nullptr;
}

// Several FixReward rows may share one index. The popup displays only the first, while StartSweep
// grants them all.
const cFixReward* FirstFixReward(int32_t idx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->Reward_DataTable.FixReward)
        if (row.FixRewardIDX == idx) return &row;
    return nullptr;
}

void Notice(int key) {
    if (PopupAlarm* alarm = PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key))) (void)alarm;
}

}  // namespace

// Keeps the row's address, not a copy, so the row must outlive the popup's use of it. dungeonData
// is set before OnSyncChapter, which returns at once without it.
void PopupDailyDungeonJoin::InitDailyDungeon(const cDungeon_Attribute& row) {
    dungeonData = &row;
    for (const auto& img : dungeonImgList) Show(img, false);
    // Any group other than gold gets picture 0. The size test keeps a template with fewer pictures
    // from being indexed past its end.
    const size_t picture = row.DungeonGroupType == eDungeonGroupType::DGT_Gold ? 1 : 0;
    if (picture < dungeonImgList.size()) Show(dungeonImgList[picture], true);
    const TableManager* tables = TableManager::Instance();
    if (const cItem_Attribute* key =
            tables ? GetItemAttribute(tables->Item_DataTable, row.SecondFinance) : nullptr)
        for (const auto& icon : costImgs)
            if (icon) icon->spriteName = key->IconImageSmall;

    DungeonInfo* dungeons = Dungeons();
    // Resumes at the stage last stored for this dungeon, or at stage 1 without a document.
    selectChapter = dungeons ? dungeons->GetSelectChapter(row.DungeonGroupType) : 1;
    OnSyncChapter();
    SetText(dungeonName, NuvLocalization::Format("ui_name", row.NameKey));
    SyncKeyGroups();

    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Doc();
    // The losing tutorial starts only if the last dungeon played was gold or diamond,
    // IsPlayTutorial agrees, and the cached battle state says the stage was lost.
    const eDungeonGroupType last = gm->lastPlayDungeon;
    if ((last == eDungeonGroupType::DGT_Gold || last == eDungeonGroupType::DGT_Dia) &&
        gm->IsPlayTutorial(eTutorialType::TT_Dungeon_Lose) && doc && doc->ingameCacheData &&
        doc->ingameCacheData->curSatageLose)
        StoryBoard::Instance()->StartStoryBoard(StoryBoard::eStoryBoardType::Tutorial,
                                                eTutorialType::TT_Dungeon_Lose);
}

// Missing data counts as not cleared, so the popup then offers entering, not sweeping.
bool PopupDailyDungeonJoin::IsSelectedCleared() {
    DungeonInfo* dungeons = Dungeons();
    return dungeonData && dungeons && dungeons->IsClear(dungeonData->DungeonGroupType, selectChapter);
}

// Redraws everything that depends on selectChapter. Callers check the range first, as the value is
// used here as it stands.
void PopupDailyDungeonJoin::OnSyncChapter() {
    if (!dungeonData) return;
    const eDungeonGroupType group = dungeonData->DungeonGroupType;
    DungeonInfo* dungeons = Dungeons();
    const int32_t first = DungeonInfo::GetFirstChapter(group);
    const int32_t last = DungeonInfo::GetLastChapter(group);
    const int32_t cleared = dungeons ? dungeons->GetClearChapter(group) : 0;
    for (const auto& lock : moveLockObjs) Show(lock, false);
    if (!moveLockObjs.empty()) Show(moveLockObjs[0], selectChapter - 1 < first);
    // The next arrow is locked at the last stage or one past the highest cleared. With 3 stages
    // cleared, stage 3 leaves it open (4 > 4 is false) and stage 4 locks it (5 > 4).
    if (moveLockObjs.size() > 1)
        Show(moveLockObjs[1], selectChapter + 1 > last || selectChapter + 1 > cleared + 1);

    // Changes the document in memory only; the choice is written by a later SaveEnterLobby, such
    // as the one before the battle scene starts.
    if (dungeons) dungeons->SetChapter(group, selectChapter);

    dungeonStage = StageRow(group, selectChapter);
    // A stage without a row or a reward gives null here, and the icon and amount below are then
    // blanked so that the previous stage's reward does not linger.
    const cFixReward* reward = dungeonStage ? FirstFixReward(dungeonStage->ClearReward) : nullptr;
    if (engine::ui::Sprite* img = clearRewardImg.Get()) {
        const TableManager* tables = TableManager::Instance();
        const cItem_Attribute* item =
            reward && tables ? GetItemAttribute(tables->Item_DataTable, reward->ItemType) : nullptr;
        img->spriteName = item ? item->IconImageSmall : std::string();
    }
    SetText(clearRewardValue,
            reward ? NuvLocalization::Format("ui_lobby", 8, static_cast<int64_t>(reward->ItemValue))
                   : std::string());
    SetText(stageNumber, NuvLocalization::Format("ui_lobby", 8, selectChapter));

    if (engine::ui::Sprite* board = frame.Get()) board->spriteName = "board_dungeon_level_01";
    Show(normalObj, false);
    Show(sweepObj, false);
    if (IsSelectedCleared()) {
        Show(sweepObj, true);
        SetText(adBtnLb, NuvLocalization::Format("ui_lobby", 348));
    } else {
        SetText(normalBtnLb, NuvLocalization::Format("ui_lobby", 302));
        SetText(adBtnLb, NuvLocalization::Format("ui_lobby", 302));
        if (engine::ui::Sprite* board = frame.Get()) board->spriteName = "board_dungeon_level_02";
        Show(normalObj, true);
    }
    // Must come last: without a key it replaces the enter or sweep group just shown with the ad
    // group.
    SyncKeyGroups();
}

// Leaves the groups as they are when the document has no key record yet.
void PopupDailyDungeonJoin::SyncKeyGroups() {
    EnterLobbyData* doc = Doc();
    if (!dungeonData || !doc || !doc->secondFinance) return;
    const int64_t held = doc->secondFinance->GetCurrentCount(dungeonData->SecondFinance);
    if (held < 1) {
        ShowAdGroup();
        return;
    }
    const bool cleared = IsSelectedCleared();
    Show(sweepObj, cleared);
    Show(normalObj, !cleared);
    const std::string count = NuvLocalization::Format(
        "ui_lobby", 7, held, doc->secondFinance->GetMaxCount(dungeonData->SecondFinance));
    // Both key groups get the same count, so the text is right whichever of them is visible.
    for (const auto& label : normalCostVals) SetText(label, count);
}

void PopupDailyDungeonJoin::ShowAdGroup() {
    EnterLobbyData* doc = Doc();
    if (!dungeonData || !doc) return;
    Show(normalObj, false);
    Show(sweepObj, false);
    Show(adObj, true);
    SetText(adCostVal,
            NuvLocalization::Format("ui_lobby", 7, doc->GetAdPossibleCount(dungeonData->TicketChargeAdsType),
                                    doc->GetAdMaxCount(dungeonData->TicketChargeAdsType)));
}

// Stops silently at the first stage, unlike OnClickRight, which explains its refusals with a
// notice.
void PopupDailyDungeonJoin::OnClickLeft() {
    if (!dungeonData) return;
    if (selectChapter - 1 < DungeonInfo::GetFirstChapter(dungeonData->DungeonGroupType)) return;
    --selectChapter;
    OnSyncChapter();
}

void PopupDailyDungeonJoin::OnClickRight() {
    if (!dungeonData) return;
    const eDungeonGroupType group = dungeonData->DungeonGroupType;
    DungeonInfo* dungeons = Dungeons();
    const int32_t cleared = dungeons ? dungeons->GetClearChapter(group) : 0;
    // Tested before the cleared limit, and both tests are needed. With 10 stages all cleared,
    // stage 11 passes the second test (11 > 11 is false), so only this one stops it.
    if (selectChapter + 1 > DungeonInfo::GetLastChapter(group)) return Notice(309);
    if (selectChapter + 1 > cleared + 1) return Notice(310);
    ++selectChapter;
    OnSyncChapter();
}

// Reached from the enter and sweep buttons and from OnSuccessShowAD. The key check comes first, so
// neither path runs without a key.
void PopupDailyDungeonJoin::OnClickDungeonStart() {
    if (!dungeonData) return;
    GameManager* gm = GameManager::Instance();
    if (!gm->CheckEnoughCost(dungeonData->SecondFinance, 1, true)) return Notice(314);
    if (IsSelectedCleared()) {
        StartSweep();
        return;
    }
    // The selection the battle plays is stored before the scene goes.
    gm->SaveEnterLobby();
    gm->StartSceneChange(dungeonData->SceneName);
}

// All lookups and refusals come before the first change to the document, so a return of false
// leaves keys and missions untouched.
bool PopupDailyDungeonJoin::StartSweep() {
    EnterLobbyData* doc = Doc();
    DungeonInfo* dungeons = Dungeons();
    const TableManager* tables = TableManager::Instance();
    if (!dungeonData || !doc || !dungeons || !tables) return false;
    const eDungeonGroupType group = dungeonData->DungeonGroupType;
    // Uses the highest cleared stage, not the selected one: with stage 5 cleared and stage 2
    // selected, the sweep grants stage 5's reward.
    const cDungeon_Stage* stage = StageRow(group, dungeons->GetClearChapter(group));
    if (!stage || stage->ClearReward <= 0) return false;
    std::vector<cRandomFixReward> rows;
    for (const auto& row : tables->Reward_DataTable.FixReward) {
        if (row.FixRewardIDX != stage->ClearReward) continue;
        cRandomFixReward r;
        r.ItemType = row.ItemType;
        r.ItemValue = row.ItemValue;
        rows.push_back(r);
    }
    // A key spent for nothing is lost to the player: without reward rows the sweep does not run.
    if (rows.empty()) {
        engine::Debug::LogError(
            engine::Format("StartSweep: ClearReward {0} of {1} stage {2} has no FixReward rows",
                           stage->ClearReward, engine::EnumName(group), stage->Stage));
        return false;
    }
    GameManager* gm = GameManager::Instance();
    {
        // The key and the reward reach the store in one save, so a kill between cannot lose the key.
        GameManager::SaveScope scope;
        cRandomFixReward key;
        key.ItemType = dungeonData->SecondFinance;
        // The key is spent as a reward of minus one, so it takes the same OnSyncReward route as
        // the gains.
        key.ItemValue = -1.0f;
        gm->OnSyncReward(false, RewardTakePlace::Sweep, std::vector<cRandomFixReward>{key});
        // A sweep counts as one clear for missions. Any group other than diamond is counted as a
        // gold dungeon clear.
        if (doc->mission)
            doc->mission->AddMissionCount(group == eDungeonGroupType::DGT_Dia
                                              ? eUserActionType::UAT_CrystalDungeonClear
                                              : eUserActionType::UAT_GoldDungeonClear,
                                          1, 0, true);
        gm->OnSyncReward(true, RewardTakePlace::Sweep, rows);
        gm->SaveEnterLobby();
    }
    // Sweeping with the last key drops the count below 1, so this call switches the popup to the
    // ad group.
    SyncKeyGroups();
    return true;
}

// Only asks for the ad. The view is counted and the key added in OnSuccessShowAD, so an ad that
// never reports success gives nothing.
void PopupDailyDungeonJoin::OnClickADStart() {
    EnterLobbyData* doc = Doc();
    if (!dungeonData || !doc) return;
    const eAdsType type = dungeonData->TicketChargeAdsType;
    if (!doc->adInfo || !doc->adInfo->IsPossible(type)) return Notice(314);
    NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, type);
}

void PopupDailyDungeonJoin::OnSuccessShowAD(eAdsType callState) {
    EnterLobbyData* doc = Doc();
    // Ignores ads of another type, so a view started for something else does not add this
    // dungeon's key.
    if (!dungeonData || !doc || callState != dungeonData->TicketChargeAdsType) return;
    GameManager* gm = GameManager::Instance();
    {
        // The view, the key and what the key buys are stored together.
        GameManager::SaveScope scope;
        if (doc->adInfo) doc->adInfo->AddCount(callState, 1);
        // Creates the key record if it is missing, so the earned key has somewhere to go.
        if (!doc->secondFinance) doc->secondFinance.emplace();
        doc->secondFinance->AddValue(dungeonData->SecondFinance, 1, true);
        gm->SaveEnterLobby();
        gm->Notify_OnSyncAdCount();
        // Runs after the key is added, because OnClickDungeonStart checks for one. A cleared stage
        // is swept at once; otherwise the battle scene starts.
        OnClickDungeonStart();
    }
}

// The ad count is only on view without a key, so with one held there is nothing to redraw.
void PopupDailyDungeonJoin::OnSyncAdCount() {
    EnterLobbyData* doc = Doc();
    if (!dungeonData || !doc || !doc->secondFinance) return;
    if (doc->secondFinance->GetCurrentCount(dungeonData->SecondFinance) < 1) ShowAdGroup();
}

// Ignores the update's contents and reads the key count from the document again.
void PopupDailyDungeonJoin::OnUpdateReward(const UpdateRewardData&) {
    SyncKeyGroups();
}

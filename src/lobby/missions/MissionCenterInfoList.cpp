/*
 * Runs one quest row of the mission center, bound to either a daily mission or an achievement.
 * Each sync rereads the bound record from the save document, finds its quest row in the tables,
 * draws reward and text through ShowQuest, and then sets progress and buttons through ShowButtons.
 * ShowQuest also leaves behind the reward that OnClickTakeReward pays and the target that
 * OnClickNavi follows, so a sync has to come before either tap. A take clears the kept reward, and
 * the next sync fills it again.
 */
#include "lobby/missions/MissionCenterInfoList.h"

#include <algorithm>
#include <string>

#include "content/MissionData.h"
#include "content/TimeBoxInfo.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "data/tables/queries/Mission_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "lobby/PopupLobby.h"
#include "lobby/ShopInfo.h"
#include "lobby/dungeon/PopupDailyEventInfo.h"
#include "lobby/main/MainInfo.h"
#include "lobby/popups/PopupFastOfflineRewardInfo.h"
#include "lobby/stamina/PopupStaminaShop.h"

using namespace DLL_Datatables;
using engine::GameObject;
using engine::Ref;

namespace {

// Null without a manager or a save document; callers test for it and fall back to a locked
// chapter, a zero count or no action.
EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.Get()) o->SetActive(shown);
}

bool IsShown(const Ref<GameObject>& obj) {
    GameObject* o = obj.Get();
    return o && o->activeSelf();
}

void SetLabel(const Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

template <typename... Args>
void Toast(int32_t key, const Args&... args) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key, args...));
}

// Without a save document no chapter counts as clear, so the chapter gates that use this stay
// closed.
bool IsClear(int32_t chapter) {
    EnterLobbyData* doc = Doc();
    return doc && doc->IsClearChapter(chapter);
}

// Null as soon as one link from the popup manager through the lobby popup and its pager to the
// page is absent, so callers can skip the effect.
MainInfo* LobbyMainPage() {
    PopupManager* popups = PopupManager::Existing();
    PopupLobby* lobby = popups ? popups->Get<PopupLobby>(ePopupType::Lobby) : nullptr;
    LobbyScrollObject* pager = lobby ? lobby->LobbyScrollObj.Get() : nullptr;
    return pager ? pager->GetUIObject<MainInfo>(LobbyUIState::Main) : nullptr;
}

ShopInfo* LobbyShopPage() {
    PopupManager* popups = PopupManager::Existing();
    PopupLobby* lobby = popups ? popups->Get<PopupLobby>(ePopupType::Lobby) : nullptr;
    LobbyScrollObject* pager = lobby ? lobby->LobbyScrollObj.Get() : nullptr;
    return pager ? pager->GetUIObject<ShopInfo>(LobbyUIState::Shop) : nullptr;
}

// Every popup but the lobby goes; the row itself goes with the mission center.
void CloseToLobby() {
    if (PopupManager* popups = PopupManager::Existing())
        popups->RemoveAllPopupWithOutSavePopup({ePopupType::Lobby});
}

// Leaves every popup but the lobby and turns the lobby to that page.
void GoToLobby(LobbyUIState state, int32_t page) {
    CloseToLobby();
    GameManager::Instance()->Notify_OnLobbyMoveTo(state, page);
}

// Replaces the kept record with the stored one of the same key, when there is one.
template <typename Record, typename Key>
void Reread(Record& kept, const std::vector<Record>& stored, Key Record::*key) {
    // A record with no stored match stays as it was, so the row goes on showing its last known
    // values.
    for (const Record& r : stored)
        if (r.*key == kept.*key) {
            kept = r;
            return;
        }
}

// The first quest row of that QuestIDX, or null.
template <typename QuestRow>
const QuestRow* FindQuest(const std::vector<const QuestRow*>& rows, int32_t idx) {
    for (const QuestRow* row : rows)
        if (row->QuestIDX == idx) return row;
    return nullptr;
}

// Opens a lobby popup of that type and runs its set-up.
template <typename Popup, typename SetUp>
void OpenPopup(ePopupType type, SetUp setUp) {
    // The set-up is a member function pointer, run only when a popup of the expected type came
    // back.
    if (auto* popup = PopupManager::Instance()->MakePopup<Popup>(type, false, true, ::PopupState::None))
        (popup->*setUp)();
}

}  // namespace

// Clearing the other record keeps at most one of the two bound. GetQuestIdx and OnClickTakeReward
// rely on this when they test dailyData first.
void MissionCenterInfoList::Set(const DailyMission& data) {
    dailyData = data;
    achieveData.reset();
    OnSyncDailyState();
}

void MissionCenterInfoList::Set(const Achievement& data) {
    achieveData = data;
    dailyData.reset();
    OnSyncAchieveState();
}

int32_t MissionCenterInfoList::GetQuestIdx() const {
    if (dailyData) return dailyData->idx;
    if (achieveData) return achieveData->idx;
    // An unbound row reports 0.
    return 0;
}

// Reads the object ShowButtons switched on, so the answer reflects the last draw and not the
// current save. In btnObjs, index 0 is the unfinished state, 1 the takeable one and 2 the taken
// one.
bool MissionCenterInfoList::IsTakeShown() const {
    return btnObjs.size() > 1 && IsShown(btnObjs[1]);
}

bool MissionCenterInfoList::IsTakenShown() const {
    return btnObjs.size() > 2 && IsShown(btnObjs[2]);
}

void MissionCenterInfoList::ClearIcon() {
    // Iterates over a copy of the children, since each destroy can alter the original list.
    if (engine::Transform* pos = iconPos.Get())
        for (engine::Transform* old : std::vector<engine::Transform*>(pos->children()))
            engine::DestroyImmediate(old->gameObject());
}

// Resets the reward and icon first, so nothing of a previously shown quest can be paid or seen.
// With found false it blanks the texts and stops, which leaves the row without a reward to take.
void MissionCenterInfoList::ShowQuest(eNaviPositionType nav, eUserActionType uAT, int32_t fixRewardIdx,
                                      int32_t questExplain, int32_t purposeCount, bool found) {
    fixReward.reset();
    fixRewardAttr.reset();
    ClearIcon();
    if (!found) {
        SetLabel(value, "");
        SetLabel(explain, "");
        return;
    }
    navType = nav;
    userAction = uAT;
    const TableManager* tables = TableManager::Instance();
    if (tables) {
        // Only the first reward row with this FixRewardIDX counts; a quest pays one reward.
        for (const cFixReward& row : tables->Reward_DataTable.FixReward)
            if (row.FixRewardIDX == fixRewardIdx) {
                fixReward = row;
                break;
            }
        if (fixReward)
            if (const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, fixReward->ItemType))
                fixRewardAttr = *item;
    }
    // Reward and item are kept as a pair. If either is absent both are cleared, and
    // OnClickTakeReward then returns at its first test.
    if (!fixReward || !fixRewardAttr) {
        engine::Debug::LogWarning("MissionCenterInfoList: no reward for FixRewardIDX " +
                                  std::to_string(fixRewardIdx));
        fixReward.reset();
        fixRewardAttr.reset();
        SetLabel(value, "");
    } else {
        if (engine::Transform* pos = iconPos.Get())
            if (auto* icon =
                    GameManager::Instance()->MakeIcon<Icon_ETC>(pos->gameObject(), "Icon_ETC", false)) {
                icon->Set(*fixRewardAttr, fixReward->ItemValue);
                // The icon's own count and background are hidden; the amount goes to the row's
                // value label instead.
                if (icon->val) icon->val->gameObject()->SetActive(false);
                if (icon->bg) icon->bg->gameObject()->SetActive(false);
            }
        SetLabel(value, NuvLocalization::Format("ui_lobby", 5, fixReward->ItemValue));
    }
    // Written even when the reward is missing, so the quest can still be read.
    SetLabel(explain, NuvLocalization::Format("uI_explain", questExplain, purposeCount));
}

// Switches everything off, then turns on one of three states. With 3 of 5 done, btnObjs[0] shows
// and the bar stands at 0.6. With 7 of 5 and isTake false, btnObjs[1] and both marks show, the bar
// is clamped to 1, and the label still receives 7 and 5. The isTake flag matters only once the
// count reaches maxCnt. Each index is checked against the list's size, so a shorter btnObjs just
// shows less.
void MissionCenterInfoList::ShowButtons(int64_t progressCount, int32_t maxCnt, bool isTake) {
    for (const Ref<GameObject>& obj : btnObjs) SetShown(obj, false);
    SetShown(newMark, false);
    SetShown(possibleEffect, false);
    if (progressCount < maxCnt) {
        if (!btnObjs.empty()) SetShown(btnObjs[0], true);
    } else if (isTake) {
        if (btnObjs.size() > 2) SetShown(btnObjs[2], true);
    } else {
        if (btnObjs.size() > 1) SetShown(btnObjs[1], true);
        SetShown(newMark, true);
        SetShown(possibleEffect, true);
    }
    SetLabel(progressVal, NuvLocalization::Format("ui_lobby", 7, progressCount, maxCnt));
    if (engine::ui::ProgressBar* bar = progress.Get())
        bar->SetValue(maxCnt > 0 ? std::clamp(static_cast<float>(progressCount) / static_cast<float>(maxCnt),
                                              0.0f, 1.0f)
                                 : 1.0f);
}

// Works for both quest row types because they share the field names used here; a null row becomes
// a call with found false.
template <typename QuestRow>
void MissionCenterInfoList::ShowQuestRow(const QuestRow* quest, eUserActionType uAT) {
    if (quest)
        ShowQuest(quest->NaviPositionType, quest->UserActionType, quest->FixRewardIDX, quest->QuestExplain,
                  quest->PurposeCount, true);
    else
        ShowQuest(eNaviPositionType::QGT_None, uAT, 0, 0, 0, false);
}

void MissionCenterInfoList::OnSyncDailyState() {
    if (!dailyData) return;
    EnterLobbyData* doc = Doc();
    // A daily mission is matched by idx. This comes before the drawing below, which uses the
    // refreshed count and taken flag.
    if (doc && doc->mission) Reread(*dailyData, doc->mission->daily, &DailyMission::idx);
    const TableManager* tables = TableManager::Instance();
    ShowQuestRow(
        tables ? FindQuest(GetDailyQuestList(tables->Mission_DataTable, doc ? doc->LastClearChapter() : 0),
                           dailyData->idx)
               : nullptr,
        dailyData->uAT);
    ShowButtons(dailyData->curCnt, dailyData->maxCnt, dailyData->isTake);
}

void MissionCenterInfoList::OnSyncAchieveState() {
    if (!achieveData) return;
    EnterLobbyData* doc = Doc();
    // Matched by uAT, not idx, so the row can follow its achievement to another step: if the kept
    // record has idx 3 and the stored one for the same uAT has idx 4, the row now shows quest 4.
    if (doc && doc->mission) Reread(*achieveData, doc->mission->achieve, &Achievement::uAT);
    const TableManager* tables = TableManager::Instance();
    ShowQuestRow(
        tables ? FindQuest(GetAchievementList(tables->Mission_DataTable, achieveData->uAT), achieveData->idx)
               : nullptr,
        achieveData->uAT);
    // Progress comes from the mission data's count for this action type, not from the achievement
    // record; without mission data it is 0.
    const int64_t count = doc && doc->mission ? doc->mission->GetRecordCount(achieveData->uAT) : 0;
    ShowButtons(count, achieveData->maxCnt, achieveData->isTake);
}

// Pays the reward kept by the last sync. It doesn't compare progress again: what stops it is a
// missing reward, missing mission data or a lack of box slots.
void MissionCenterInfoList::OnClickTakeReward() {
    if (!fixReward || !fixRewardAttr) return;
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->mission) return;
    cRandomFixReward reward;
    reward.ItemType = fixReward->ItemType;
    reward.ItemValue = fixReward->ItemValue;
    const std::vector<cRandomFixReward> rows{reward};
    // Tested before the kept reward is cleared, so a refused tap can be repeated once slots are
    // free. Without boxInfo the test is skipped.
    if (doc->boxInfo && !doc->boxInfo->HasRoomFor(rows)) {
        Toast(349);
        return;
    }
    // A second tap before the row re-syncs takes nothing.
    fixReward.reset();
    fixRewardAttr.reset();
    GameManager* gm = GameManager::Instance();
    const bool isDaily = dailyData.has_value();
    {
        // The taken flag and the reward land in one save.
        GameManager::SaveScope scope;
        if (isDaily)
            doc->OnTakeDailyMission(*dailyData);
        else if (achieveData)
            doc->OnTakeAchieveMission(*achieveData);
        gm->OnSyncReward(true, RewardTakePlace::Mission, rows);
    }
    // The notification waits until the save scope has closed, and only the kind of mission that
    // was taken is announced.
    if (isDaily)
        gm->Notify_OnUpdateDailyMission();
    else
        gm->Notify_OnUpdateAchievement();
}

// Sends the player to the place where the quest can be advanced. Chapter gates are checked before
// any popup is closed, so a refusal shows its toast and leaves the mission center open.
void MissionCenterInfoList::OnClickNavi() {
    GameManager* gm = GameManager::Instance();
    // Copied to locals because closing the popups can take this row with them. The cases below and
    // the lambda, which captures uAT by value, then don't need the row's fields.
    const eNaviPositionType nav = navType;
    const eUserActionType uAT = userAction;
    // Points at the boxes on the main page, and only for a box-opening quest; for other actions it
    // does nothing.
    auto boxTarget = [uAT] {
        if (uAT != eUserActionType::UAT_BoxOpen) return;
        if (MainInfo* main = LobbyMainPage()) main->MakeBoxTargetEffect();
    };
    switch (nav) {
        case eNaviPositionType::QGT_None:
            // No CloseToLobby here, unlike the lobby case at the end: the popups stay as they are.
            boxTarget();
            return;
        case eNaviPositionType::QGT_GameStart:
            CloseToLobby();
            if (MainInfo* main = LobbyMainPage()) main->MakeMainDungeonTouchObj();
            return;
        case eNaviPositionType::QGT_DailyDungeon: {
            const bool gold = uAT == eUserActionType::UAT_GoldDungeonClear ||
                              uAT == eUserActionType::UAT_GoldDungeonStageClear;
            // Everything but the two gold dungeon actions leads to the DGT_Dia group.
            const eDungeonGroupType type = gold ? eDungeonGroupType::DGT_Gold : eDungeonGroupType::DGT_Dia;
            const cDungeon_Attribute* row = nullptr;
            if (const TableManager* tables = TableManager::Instance())
                for (const cDungeon_Attribute& r : tables->Dungeon_DataTable.Dungeon_Attribute)
                    if (r.DungeonGroupType == type) {
                        row = &r;
                        break;
                    }
            // The popup opens without a gate when the group has no row or its MaxClearChapter is 0
            // or less. With a MaxClearChapter of 5 and chapter 5 not cleared, toast 325 names 5
            // instead.
            if (!row || row->MaxClearChapter <= 0 || IsClear(row->MaxClearChapter))
                OpenPopup<PopupDailyEventInfo>(ePopupType::DailyEventInfo,
                                               &PopupDailyEventInfo::InitDailyEvent);
            else
                Toast(325, row->MaxClearChapter);
            return;
        }
        case eNaviPositionType::QGT_SummonShop: {
            GoToLobby(LobbyUIState::Shop, 1);
            // Runs after the move to the shop page. The flag is true for the ad-view quest and
            // false for the equipment summon; other actions just land on the page.
            if (uAT == eUserActionType::UAT_ViewAdsCount || uAT == eUserActionType::UAT_EquipmentSummon)
                if (ShopInfo* shop = LobbyShopPage())
                    shop->MakeDrawTargetEffect(uAT == eUserActionType::UAT_ViewAdsCount);
            return;
        }
        case eNaviPositionType::QGT_GoodsShop:
            GoToLobby(LobbyUIState::Shop, 3);
            return;
        case eNaviPositionType::QGT_Equipment:
            GoToLobby(LobbyUIState::Equip, 0);
            return;
        case eNaviPositionType::QGT_Research:
            GoToLobby(LobbyUIState::Ability, 0);
            return;
        case eNaviPositionType::QGT_FastExploration: {
            const TableManager* tables = TableManager::Instance();
            if (!tables || tables->ChargeReward_DataTable.ChargeReward_Chapter.empty()) return;
            // The first chapter row of the table sets the gate; with an empty table the tap does
            // nothing.
            const cChargeReward_Chapter& first = tables->ChargeReward_DataTable.ChargeReward_Chapter.front();
            if (!IsClear(first.MaxClearChapeter)) {
                Toast(325, first.MaxClearChapeter);
                return;
            }
            EnterLobbyData* doc = Doc();
            const bool adLeft =
                doc && doc->adInfo && doc->adInfo->IsPossible(eAdsType::ADT_InstantChargeReward);
            const bool staminaLeft = doc && doc->fastCharge && doc->fastCharge->staminaCnt > 0;
            // One remaining way to use it is enough, an ad or a stamina charge; toast 340 appears
            // only when both are used up or can't be read.
            if (adLeft || staminaLeft)
                OpenPopup<PopupFastOfflineRewardInfo>(ePopupType::FastOfflineRewardInfo,
                                                      &PopupFastOfflineRewardInfo::InitOffReward);
            else
                Toast(340);
            return;
        }
        case eNaviPositionType::QGT_EnergyCharge:
            OpenPopup<PopupStaminaShop>(ePopupType::StaminaShop, &PopupStaminaShop::InitStaminaShop);
            return;
        case eNaviPositionType::QGT_PickResearch:
            // Tested before GoToLobby, so a closed research center gives a toast and no page
            // change.
            if (!gm->IsOpenResearchCenter()) {
                Toast(39, GameConst::SkillResearchOpenChapter);
                return;
            }
            GoToLobby(LobbyUIState::Ability, 1);
            return;
        case eNaviPositionType::QGT_SpaceMining:
            GoToLobby(LobbyUIState::Contents, 0);
            return;
        case eNaviPositionType::QGT_Lobby:
        // Target types without a case of their own are treated like the lobby.
        default:
            CloseToLobby();
            boxTarget();
            return;
    }
}

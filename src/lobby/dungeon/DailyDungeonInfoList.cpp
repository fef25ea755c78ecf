/*
 * Fills one dungeon row and chooses what it shows: the lock, the held entry currency or the ads
 * that can stand in for it. Set settles the lock first and stops there for a closed row; isLock_
 * then turns later cost updates and clicks away. An open row goes on to OnUpdateReward, which
 * falls through to OnSyncAdCount when no currency is held. The counts are read from the lobby
 * document at each call, not kept in the row.
 */
#include "lobby/dungeon/DailyDungeonInfoList.h"

#include "content/DungeonInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "lobby/dungeon/PopupDailyDungeonJoin.h"

using namespace DLL_Datatables;

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(text);
}

// The pointer is borrowed from the manager and may be null, so callers fetch it anew and test it
// each time.
EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

}  // namespace

void DailyDungeonInfoList::Set(const cDungeon_Attribute& row) {
    // Points at the caller's table row, which must outlive this list entry because updates and
    // clicks read it later.
    dungeonData = &row;
    // Everything optional goes dark first, so a reused row shows nothing of its former dungeon,
    // and the early return for a locked one leaves no cost or mark behind.
    Show(adObj, false);
    Show(normalObj, false);
    Show(lockObj, false);
    Show(newMarkObj, false);
    SetText(dungeonName, NuvLocalization::Format("ui_name", row.NameKey));
    if (engine::ui::Texture* banner = dungeonImg.Get()) banner->mainTexture = row.BannerImage;
    const TableManager* tables = TableManager::Instance();
    if (const cItem_Attribute* key =
            tables ? GetItemAttribute(tables->Item_DataTable, row.SecondFinance) : nullptr)
        if (engine::ui::Sprite* icon = costImg.Get()) icon->spriteName = key->IconImageSmall;
    if (engine::ui::Sprite* symbol = takeRewardImg.Get()) symbol->spriteName = row.SimbolIcon;

    EnterLobbyData* doc = Doc();
    // A MaxClearChapter of 0 or less asks for no chapter. With 5, chapter 5 must be cleared, and a
    // missing lobby document counts as not cleared.
    const bool chapterLocked = row.MaxClearChapter > 0 && !(doc && doc->IsClearChapter(row.MaxClearChapter));
    // A dungeon without stages could only start a battle that finds no stage row.
    const bool noStages = DungeonInfo::GetLastChapter(row.DungeonGroupType) <= 0;
    // Reported just when the missing stages are the sole reason for the lock; a row closed by its
    // chapter stays quiet.
    if (noStages && !chapterLocked)
        engine::Debug::LogError("DailyDungeonInfoList: " + engine::EnumName(row.DungeonGroupType) +
                                " has no Dungeon_Stage rows; it stays locked");
    // Has to be settled before OnUpdateReward runs, as that method tests it.
    isLock_ = chapterLocked || noStages;
    if (isLock_) {
        Show(lockObj, true);
        SetText(openExplain, NuvLocalization::Format("ui_lobby", 311, row.MaxClearChapter));
        return;
    }
    OnUpdateReward();
    OnSyncNewMark();
}

void DailyDungeonInfoList::OnUpdateReward() {
    if (isLock_ || !dungeonData) return;
    EnterLobbyData* doc = Doc();
    if (!doc || !doc->secondFinance) return;
    const int64_t held = doc->secondFinance->GetCurrentCount(dungeonData->SecondFinance);
    // One unit is enough for the normal cost: 2 held of 3 shows those two numbers, while 0 held
    // switches the row to its ad count.
    if (held < 1) {
        OnSyncAdCount();
        return;
    }
    Show(normalObj, true);
    SetText(normalCostVal,
            NuvLocalization::Format("ui_lobby", 7, held,
                                    doc->secondFinance->GetMaxCount(dungeonData->SecondFinance)));
}

void DailyDungeonInfoList::OnSyncAdCount() {
    if (isLock_ || !dungeonData) return;
    EnterLobbyData* doc = Doc();
    if (!doc) return;
    Show(normalObj, false);
    Show(adObj, true);
    // Uses the same text as the held currency, but with the ads still possible and their maximum
    // for this dungeon's ad type.
    SetText(adCostVal,
            NuvLocalization::Format("ui_lobby", 7, doc->GetAdPossibleCount(dungeonData->TicketChargeAdsType),
                                    doc->GetAdMaxCount(dungeonData->TicketChargeAdsType)));
}

void DailyDungeonInfoList::OnSyncNewMark() {
    EnterLobbyData* doc = Doc();
    // The threshold is the one in OnUpdateReward, so the mark agrees with the normal cost. Without
    // a bound dungeon or a document the mark is hidden.
    const bool held = dungeonData && doc && doc->secondFinance &&
                      doc->secondFinance->GetCurrentCount(dungeonData->SecondFinance) >= 1;
    Show(newMarkObj, held);
}

// Holding no currency does not stop the click: the join popup opens for any row that is bound and
// unlocked.
void DailyDungeonInfoList::OnClickDungeon() {
    if (isLock_ || !dungeonData) return;
    auto* popup = PopupManager::Instance()->MakePopup<PopupDailyDungeonJoin>(ePopupType::DailyDungeonJoin,
                                                                             false, true, ::PopupState::None);
    if (popup) popup->InitDailyDungeon(*dungeonData);
}

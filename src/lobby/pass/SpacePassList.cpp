/*
 * Collects a pass step's rewards, draws their state and carries out a take. Build copies the
 * reward rows into takeRewards, and Redraw derives the two take flags from ownership and the save
 * document. OnClickTake relies on those flags, so they must be redrawn after a change of ownership
 * or take state, which OnSyncPass does. The derived class supplies the pass type, the step key and
 * the reached test.
 */
#include "lobby/pass/SpacePassList.h"

#include "content/TimeBoxInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "lobby/pass/PopupSpacePass.h"
#include "ui/Handler.h"

using namespace DLL_Datatables;

namespace {

EnterLobbyData* Doc() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}

// Carries over only the item type and value; the other fields of the grant row keep their
// defaults.
std::vector<cRandomFixReward> AsGrant(const std::vector<cFixReward>& rows) {
    std::vector<cRandomFixReward> out;
    for (const cFixReward& row : rows) {
        cRandomFixReward r;
        r.ItemType = row.ItemType;
        r.ItemValue = row.ItemValue;
        out.push_back(r);
    }
    return out;
}

}  // namespace

void SpacePassList::Build(int32_t freeRewardIdx, int32_t priceRewardIdx, bool bBuy) {
    isBuy = bBuy;
    takeRewards.clear();
    hasFreeReward = false;
    if (const TableManager* tables = TableManager::Instance()) {
        // Only the first match counts as the free reward, because everything after index 0 is
        // treated as paid when hasFreeReward is set.
        for (const cFixReward& row : tables->Reward_DataTable.FixReward)
            if (row.FixRewardIDX == freeRewardIdx) {
                takeRewards.push_back(row);
                hasFreeReward = true;
                break;
            }
        // Here every match is kept: one paid index can name several rows, and a paid take grants
        // them all together.
        for (const cFixReward& row : tables->Reward_DataTable.FixReward)
            if (row.FixRewardIDX == priceRewardIdx) takeRewards.push_back(row);
    }
    Redraw();
}

void SpacePassList::OnSyncPass() {
    // Ownership is read again from the pass type's first shop row; takeRewards stays as Build left
    // it, since the step itself has not changed.
    isBuy = PopupSpacePass::IsBuy(PopupSpacePass::FirstShopRow(PassType()));
    Redraw();
}

void SpacePassList::Redraw() {
    EnterLobbyData* doc = Doc();
    const SpacePassInfo* pass = doc && doc->passInfo ? &*doc->passInfo : nullptr;
    isFreeTakePossible = pass && hasFreeReward && pass->IsFreeRewardTakePossible(PassType(), StepKey());
    // The size test asks for at least one paid row: with a free reward, one entry means there is
    // nothing paid, so two are needed.
    isPaidTakePossible = isBuy && pass && takeRewards.size() > (hasFreeReward ? 1u : 0u) &&
                         pass->IsPaidRewardTakePossible(PassType(), StepKey());

    const bool reached = IsClear();
    if (engine::ui::ProgressBar* bar = possibleProgress.Get()) bar->SetValueSilently(reached ? 1.0f : 0.0f);
    Show(lockObj, !reached);
    const TableManager* tables = TableManager::Instance();
    // Icon 0 is the free reward's, so a step without one leaves it empty rather than shifting the paid ones.
    const size_t paidStart = hasFreeReward ? 1 : 0;
    for (size_t i = 0; i < rewardIcons.size(); ++i) {
        PassRewardIcon& icon = rewardIcons[i];
        const cFixReward* reward = nullptr;
        if (i == 0 && hasFreeReward) reward = &takeRewards[0];
        // With a free reward and two paid ones, icon 1 reads index 1 + 1 - 1 = 1 and icon 2 reads
        // index 2. Without a free reward, icon 1 reads index 0.
        if (i > 0 && paidStart + i - 1 < takeRewards.size()) reward = &takeRewards[paidStart + i - 1];
        Show(icon.root, reward != nullptr);
        if (!reward) continue;
        icon.Set(tables ? GetItemAttribute(tables->Item_DataTable, reward->ItemType) : nullptr, *reward);
        // Clears the marks of an earlier draw, so that at most one of lock, new and finish is
        // showing afterwards.
        icon.OnHideObj();
        const bool locked = i > 0 && !isBuy;
        Show(icon.lockObj, locked);
        if (!reached || locked) continue;
        const bool takeable = i == 0 ? isFreeTakePossible : isPaidTakePossible;
        // The step is reached and not locked here, so a reward that cannot be taken is marked
        // finished.
        Show(takeable ? icon.newObj : icon.finishObj, true);
    }
}

void SpacePassList::OnClickTake() {
    const engine::Component* sender = engine::ui::UIEvent::Current();
    if (!sender) return;
    // Both buttons share this handler, so the sender is compared with each; any other sender is
    // ignored.
    const bool isFree = sender == freeTakeBtn.Get();
    if (!isFree && sender != paidTakeBtn.Get()) return;

    std::vector<cFixReward> rows;
    if (isFree) {
        if (isFreeTakePossible) rows.push_back(takeRewards[0]);
    } else {
        if (!isBuy) {
            PopupAlarm::Show(NuvLocalization::Format("ui_lobby", NotOwnedKey()));
            return;
        }
        if (isPaidTakePossible) rows.assign(takeRewards.begin() + (hasFreeReward ? 1 : 0), takeRewards.end());
    }
    // No row means the matching flag was false: a reached step answers with 531, an unreached one
    // with the derived class's own notice.
    if (rows.empty()) {
        if (IsClear())
            PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 531));
        else
            ShowLockedNotice();
        return;
    }

    EnterLobbyData* doc = Doc();
    GameManager* gm = GameManager::Existing();
    if (!doc || !doc->passInfo || !gm) return;
    const std::vector<cRandomFixReward> grant = AsGrant(rows);
    // A box without a free slot would be dropped by the crediting: refuse before taking anything.
    const bool room = doc->boxInfo ? doc->boxInfo->HasRoomFor(grant) : TimeBoxInfo::CountBoxes(grant) == 0;
    if (!room) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", 349));
        return;
    }
    const eSpacePassType type = PassType();
    const int32_t key = StepKey();
    {
        // The taken flag and the reward are stored together.
        GameManager::SaveScope scope;
        // The take is recorded before the notification, because a row that redraws through
        // OnSyncPass reads its take state from passInfo.
        doc->passInfo->Take(type, key, isFree);
        gm->Notify_OnSyncPass(type, key);
        gm->OnSyncReward(true, RewardTakePlace::Pass, grant);
    }
}

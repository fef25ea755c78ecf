/*
 * Shows a pick skill's perks with the price of its next level and carries out the purchase.
 * InitInfo draws the popup and wires the button; OnClickUpgrade checks level and cost, books the
 * payment, sends the upgrade notification and saves, then opens the result popup. Redraw serves
 * both the first drawing and later upgrades: it creates the perk rows once and afterwards only
 * syncs them. The level is read through research::Entry by pickIdx each time, so no pointer to the
 * entry is kept between calls.
 */
#include "lobby/research/PopupPickSkillUpgradeInfo.h"

#include "content/MissionData.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/ResearchPickSkillInfo.h"
#include "lobby/research/PickSkillUpgradeInfoList.h"
#include "lobby/research/PopupPickSkillUpgrade.h"
#include "lobby/research/ResearchLookup.h"

using DLL_Datatables::eItemType;

namespace {

constexpr const char* kShort = "FF0000";
constexpr const char* kEnough = "FFFFFF";

void Notice(int32_t key) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key));
}

}  // namespace

void PopupPickSkillUpgradeInfo::InitInfo(ResearchPickSkillInfo& info) {
    pickIdx = info.idx;
    Redraw(nullptr);
    // The rows Redraw created get their places here, and the scroll view is reset only after that,
    // because the spring below aims at a row's actual position.
    if (grid) grid->Reposition();
    if (scrollview) scrollview->ResetPosition();
    if (scrollview) initializeScrollPosY = scrollview->transform()->localPosition().y;
    // Redraw may already have started a spring before the grid was laid out; this one aims again
    // at the placed row. Level 0 stays at the reset position.
    if (info.lv > 0) SpringToLevel(info.lv);
    if (upgradeBtn) {
        // Cleared first so that a second InitInfo does not leave two handlers on the button, which
        // would run the purchase twice for one tap.
        upgradeBtn->onClick.Clear();
        upgradeBtn->onClick.Add(engine::ui::Handler(this, &PopupPickSkillUpgradeInfo::OnClickUpgrade));
    }
}

void PopupPickSkillUpgradeInfo::OnSyncPickSkillUpgrade(ResearchPickSkillInfo& upInfo) {
    // Upgrades of other pick skills neither redraw this popup nor play an effect in it.
    if (upInfo.idx != pickIdx) return;
    Redraw(&upInfo);
}

void PopupPickSkillUpgradeInfo::Redraw(const ResearchPickSkillInfo* upInfo) {
    const ResearchPickSkillInfo* entry = research::Entry(pickIdx);
    if (!entry) return;
    const int32_t level = entry->lv;
    if (maxLvObj) maxLvObj->SetActive(false);
    // Both buttons go off here, and exactly one branch at the end turns its own back on.
    for (const auto& b : btns)
        if (b) b->SetActive(false);
    const auto* attr = research::PickAttribute(pickIdx);
    if (title)
        title->SetText(NuvLocalization::Format(
            "ui_lobby", 360, level,
            attr ? NuvLocalization::Format("UI_Name", attr->NameKey) : std::string()));
    const int32_t top = research::MaxLevel();
    // The upgrade row is keyed by the level being left: at level 3 the row with SkillLV 3 holds
    // the price of reaching level 4. Null when the table has no such row, and then the cost labels
    // keep their earlier text.
    currentData = research::UpgradeRow(level);

    if (!rowsBuilt_) {
        rowsBuilt_ = true;
        const auto rows = research::DisplayRows(pickIdx);
        if (rows.empty())
            engine::Debug::LogWarning("PopupPickSkillUpgradeInfo: no display rows for pick skill " +
                                      std::to_string(pickIdx));
        for (const auto* display : rows) {
            auto* row = grid ? GameManager::Instance()->MakeList<PickSkillUpgradeInfoList>(grid->gameObject(),
                                                                                           kPerkList, true)
                             : nullptr;
            if (!row) break;
            row->InitList(*entry, *display);
            upgradeInfoList.emplace_back(row);
        }
    } else {
        // Existing rows are only synced. With upInfo the row whose level was just reached also
        // plays its effect.
        for (const auto& row : upgradeInfoList)
            if (row) row->OnSyncPickSkillUpgrade(upInfo);
    }

    GameManager* gm = GameManager::Instance();
    if (currentData) {
        const int64_t gold = gm->GetHaveCount(eItemType::IT_Gold);
        const int64_t capsules = gm->GetHaveCount(eItemType::IT_ResearchCapsule);
        if (cost1Obj) cost1Obj->SetActive(currentData->Cost1 > 0);
        if (cost1) {
            cost1->SetText(NuvLocalization::Format("ui_lobby", 8, currentData->Cost1));
            // The gold label is tinted as a whole, while the capsule label below colours only the
            // price through a tag in its text: with 3 capsules and a price of 5 the second
            // argument is "[FF0000]5", and the owned count keeps the label's colour.
            cost1->color = GameUtils::GetColor(gold < currentData->Cost1 ? kShort : kEnough);
        }
        if (cost2Obj) cost2Obj->SetActive(currentData->Cost2 > 0);
        if (cost2)
            cost2->SetText(NuvLocalization::Format(
                "ui_lobby", 7, capsules,
                engine::Format("[{0}]{1}", capsules < currentData->Cost2 ? kShort : kEnough,
                               currentData->Cost2)));
        if (currentData->SkillLV != 0) SpringToLevel(currentData->SkillLV);
    }
    // Without any upgrade rows top is 0, so every level from 0 up counts as the maximum.
    isMaxLv = level >= top;
    if (!isMaxLv) {
        if (!btns.empty() && btns[0]) btns[0]->SetActive(true);
    } else {
        if (btns.size() > 1 && btns[1]) btns[1]->SetActive(true);
        if (cost1Obj) cost1Obj->SetActive(false);
        if (cost2Obj) cost2Obj->SetActive(false);
        if (maxLvObj) maxLvObj->SetActive(true);
    }
    // Comes last because the cost objects switched on or off above change what the grid has to
    // place.
    if (costGrid) costGrid->Reposition();
}

// Does nothing when no row stands for that level.
void PopupPickSkillUpgradeInfo::SpringToLevel(int32_t level) {
    for (const auto& row : upgradeInfoList) {
        if (row && row->IsSameLvData(level)) {
            SpringMoveScrollView(row->transform()->position(), false);
            return;
        }
    }
}

// Works out where the scroll view must sit for the given world point to reach the wanted place,
// then lets a spring move it there. Only axes the view can scroll on change; the others keep their
// current position.
void PopupPickSkillUpgradeInfo::SpringMoveScrollView(engine::Vector3 move, bool isCenter) {
    engine::ui::ScrollView* view = scrollview.Get();
    engine::ui::Panel* panel = view ? view->panel() : nullptr;
    if (!view || !panel) return;
    engine::Transform* t = view->transform();
    // The point in the panel's parent space, where the panel's own position lives.
    const engine::Vector3 local = t->parent() ? t->parent()->InverseTransformPoint(move) : move;
    const engine::Vector3 current = t->localPosition();
    engine::Vector3 target = current;
    if (view->canMoveVertically()) {
        const float offsetInPanel = local.y - current.y;
        // With a view 600 high, current.y 100 and local.y -200, the point lies at -300 within the
        // view. The target is 300 + 300 = 600, which brings the point to 600 - 300 = 300, the top
        // edge. Centred, the target would be 300 and the point would land at 0.
        target.y = (isCenter ? 0.0f : panel->viewSize().y * 0.5f) - offsetInPanel;
    }
    if (view->canMoveHorizontally()) target.x = -(local.x - current.x);
    engine::ui::SpringPanel* spring =
        engine::ui::SpringPanel::Begin(view->gameObject(), target, kSpringStrength);
    if (!spring) return;
    engine::Ref<PopupPickSkillUpgradeInfo> self(this);
    // The spring calls back on later frames, so the callback tests the reference before using the
    // popup.
    spring->onMoving = [self] {
        if (self) self->OnRestrictPanel();
    };
    // Handlers from an earlier spring are removed, leaving one bounds check at the end of the
    // move.
    spring->onFinished.Clear();
    spring->onFinished.Add(engine::ui::Handler([self] {
        if (self) self->OnRestrictPanel();
    }));
}

// Pushes the view back inside its bounds and returns whether it had to move. It runs while the
// spring moves and once at its end, so a target beyond the first or last row does not leave the
// list overscrolled. Offsets up to 0.001 count as inside.
bool PopupPickSkillUpgradeInfo::OnRestrictPanel() {
    engine::ui::ScrollView* view = scrollview.Get();
    if (!view) return false;
    const engine::Vector3 constrain = view->ConstrainOffset();
    if (constrain.magnitude() <= 0.001f) return false;
    view->MoveRelative(constrain);
    return true;
}

void PopupPickSkillUpgradeInfo::OnClickUpgrade() {
    ResearchPickSkillInfo* entry = research::Entry(pickIdx);
    if (!entry) return;
    // isMaxLv dates from the last Redraw, so the entry's present level is tested as well.
    if (isMaxLv || entry->lv >= research::MaxLevel()) {
        Notice(366);
        return;
    }
    const auto* row = research::UpgradeRow(entry->lv);
    if (!row) {
        engine::Debug::LogWarning("PopupPickSkillUpgradeInfo: no upgrade row for level " +
                                  std::to_string(entry->lv));
        return;
    }
    GameManager* gm = GameManager::Instance();
    // Both costs are checked before either refusal, so that a player short of both gets the one
    // notice for that case instead of the gold notice alone.
    const bool goldOk = gm->CheckEnoughCost(eItemType::IT_Gold, row->Cost1, false);
    const bool capsuleOk = gm->CheckEnoughCost(eItemType::IT_ResearchCapsule, row->Cost2, false);
    if (!goldOk && !capsuleOk) {
        Notice(365);
        return;
    }
    if (!goldOk) {
        Notice(363);
        return;
    }
    if (!capsuleOk) {
        Notice(364);
        return;
    }
    // Costs travel as rewards with negative values: a Cost1 of 500 becomes a gold item of -500. A
    // cost of 0 adds no item.
    std::vector<DLL_Datatables::cRandomReward> costs;
    if (row->Cost1 > 0) {
        DLL_Datatables::cRandomReward gold;
        gold.ItemType = eItemType::IT_Gold;
        gold.ItemValue = static_cast<float>(-row->Cost1);
        costs.push_back(gold);
    }
    if (row->Cost2 > 0) {
        DLL_Datatables::cRandomReward capsules;
        capsules.ItemType = eItemType::IT_ResearchCapsule;
        capsules.ItemValue = static_cast<float>(-row->Cost2);
        costs.push_back(capsules);
    }
    {
        // The payment and the level it buys reach the store in one save, never one without the other.
        GameManager::SaveScope scope;
        if (gm->enterLobby && gm->enterLobby->mission)
            gm->enterLobby->mission->AddMissionCount(DLL_Datatables::eUserActionType::UAT_PickSkillLevelUp, 1,
                                                     0, true);
        gm->OnSyncReward(false, RewardTakePlace::PickUpgrade, costs);
        gm->Notify_OnSyncPickSkillUpgrade(*entry);
        gm->SaveEnterLobby();
    }
    // The entry may have moved if a listener touched the list; read it afresh.
    entry = research::Entry(pickIdx);
    if (!entry) return;
    // The result popup picks its perk by the entry's level, so it is opened after the upgrade
    // notification, with the entry just read again.
    if (auto* result = PopupManager::Instance()->MakePopup<PopupPickSkillUpgrade>(
            ePopupType::PickSkillUpgrade, false, true, ::PopupState::None))
        result->InitInfo(*entry);
    if (SoundPlay* sound = SoundPlay::instance())
        sound->Play(true, "PickskillLevelUp", Sound_Type::Not_Overlap);
    gm->Notify_OnSyncNewMark();
    // The level is padded to three digits: idx 12 at level 4 logs "PickSkill_Level_12_004".
    gm->SetAnalyticsLogEvent(
        engine::Format("PickSkill_Level_{0}_{1}", entry->idx, engine::Format("{0:D3}", entry->lv)));
}

void PopupPickSkillUpgradeInfo::OnClickCostInfo() {
    Notice(362);
}

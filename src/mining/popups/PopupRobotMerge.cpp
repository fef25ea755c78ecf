/*
 * Runs the robot merge from picking robots to showing the new one. InitMerge fills the popup from
 * the robots it is given, and the two click handlers move a robot between the icon grid and the
 * slots. After such a change OnSyncChance recomputes mergePoint, isMergePossible and the displayed
 * rates from the slots alone. OnClickMerge relies on those two values, draws the result, changes
 * the save and then replaces this popup with new ones. Robots are identified throughout by their
 * slotIdx in the save.
 */
#include "mining/popups/PopupRobotMerge.h"

#include <algorithm>

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "data/tables/queries/Robot_DataTableQueries.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/shop/DrawChanceList.h"
#include "mining/popups/Icon_Robot.h"
#include "mining/popups/PopupRobotMergeResult.h"
#include "mining/popups/RobotMergeSlot.h"

using namespace DLL_Datatables;
namespace ui = engine::ui;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kChanceKey = 76, kNotReadyKey = 506;

// The children are copied to a separate list first, because detaching a child changes the list
// being walked.
void DestroyChildren(engine::GameObject* parent) {
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : parent->transform()->children()) children.push_back(child->gameObject());
    for (engine::GameObject* child : children) {
        // Detached now: a reposition in the same frame must not count them.
        child->transform()->SetParent(nullptr);
        engine::Destroy(child);
    }
}

// Writes the rate with one digit after the point; a row without a label is skipped.
void ShowRate(DrawChanceList& row, float rate) {
    if (ui::Label* value = row.value.Get())
        value->SetText(NuvLocalization::Format("ui_lobby", kChanceKey, engine::FormatNumber(rate, "0.0")));
}

}  // namespace

std::vector<RobotInfo> PopupRobotMerge::MergeableRobots() {
    std::vector<RobotInfo> out;
    const GameManager* gm = GameManager::Instance();
    // Before the lobby data or its robot list exists, the result is simply empty.
    if (!gm->enterLobby || !gm->enterLobby->buildInfo || !gm->enterLobby->buildInfo->robotList) return out;
    for (const RobotInfo& r : *gm->enterLobby->buildInfo->robotList)
        if (r.robotType != eItemType::IT_None && r.robotType != eItemType::IT_RobotLegend) out.push_back(r);
    return out;
}

void PopupRobotMerge::InitMerge(const std::vector<RobotInfo>& m) {
    mergeList = m;
    GameManager* gm = GameManager::Instance();
    const SpaceBuildInfo* base =
        gm->enterLobby && gm->enterLobby->buildInfo ? &*gm->enterLobby->buildInfo : nullptr;
    // Without a command center the level is 0, and chance rows are then looked up for level 0.
    cacheLv = base && base->commandCenter ? base->commandCenter->lv : 0;
    for (auto& slot : mergeRobots)
        if (slot) slot->SetDefalt();
    const TableManager* tables = TableManager::Instance();
    chanceList.clear();
    if (ui::Grid* layout = grid.Get()) {
        DestroyChildren(layout->gameObject());
        if (tables)
            for (const cRobot_Draw& row : tables->Robot_DataTable.Robot_Draw) {
                // The level must match exactly; a level without rows in Robot_Draw leaves the
                // chance list empty.
                if (row.BuildingLv != cacheLv) continue;
                auto* list = gm->MakeList<DrawChanceList>(layout->gameObject(), "MergeChanceList", false);
                if (!list) continue;
                if (ui::Sprite* bg = list->rarityImgBG.Get()) bg->color = GameUtils::GetColor(row.ColorCode);
                if (ui::Sprite* img = list->rarityImg.Get()) img->spriteName = row.RobotRarityImage;
                // Rates start at zero and stay there until OnSyncChance finds points in the slots.
                ShowRate(*list, 0.0f);
                if (ui::Label* value = list->value.Get())
                    value->color = GameUtils::GetColor(row.LabelColorCode);
                chanceList.emplace_back(list);
            }
        // Laid out once, after the last row has been added.
        layout->Reposition();
    }
    // These refs point at icons that are about to be destroyed, so they go first.
    robotIcons.clear();
    if (ui::Grid* layout = robotGrid.Get()) {
        DestroyChildren(layout->gameObject());
        for (size_t i = 0; i < mergeList.size(); ++i) {
            auto* icon = gm->MakeIcon<Icon_Robot>(layout->gameObject(), Icon_Robot::kListName, false);
            if (!icon) continue;
            if (icon->btn)
                icon->btn->onClick.Set(
                    ui::Handler(this, &PopupRobotMerge::OnClickRobot, static_cast<int32_t>(i)));
            icon->Set(tables ? GetItemAttribute(tables->Item_DataTable, mergeList[i].robotType) : nullptr);
            icon->CopyRobot(mergeList[i]);
            robotIcons.emplace_back(icon);
        }
        layout->Reposition();
    }
    if (ui::ScrollView* view = robotScrollview.Get()) view->ResetPosition();
    // Runs last because it reads the emptied slots and writes into the new chance rows. It also
    // resets mergePoint and isMergePossible from an earlier use.
    OnSyncChance();
}

// Puts the clicked robot into the first empty slot. With slots 0 and 2 taken, it goes into slot 1.
void PopupRobotMerge::OnClickRobot(int32_t iconIndex) {
    if (iconIndex < 0 || iconIndex >= static_cast<int32_t>(robotIcons.size())) return;
    Icon_Robot* icon = robotIcons[static_cast<size_t>(iconIndex)].Get();
    if (!icon) return;
    auto slot = std::find_if(mergeRobots.begin(), mergeRobots.end(),
                             [](const engine::Ref<RobotMergeSlot>& s) { return s && !s->IsExist(); });
    // With no slot empty the click changes nothing and the icon stays visible.
    if (slot == mergeRobots.end()) return;
    (*slot)->Set(*icon);
    OnSyncChance();
    // The icon is hidden, not destroyed, so that OnClickMergeSlot can bring it back. Hiding it
    // also keeps the same robot from being picked twice.
    icon->gameObject()->SetActive(false);
    if (ui::Grid* layout = robotGrid.Get()) layout->Reposition();
}

// Empties a slot and offers its robot again; a click on an empty slot does nothing.
void PopupRobotMerge::OnClickMergeSlot(int32_t slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int32_t>(mergeRobots.size())) return;
    RobotMergeSlot* slot = mergeRobots[static_cast<size_t>(slotIndex)].Get();
    if (!slot || !slot->IsExist()) return;
    // The icon is found by slotIdx, which tells apart two robots of the same type. This has to
    // come before SetDefalt, which overwrites the slot's index with -1.
    for (auto& ref : robotIcons)
        if (Icon_Robot* icon = ref.Get();
            icon && icon->robotInfo && icon->robotInfo->slotIdx == slot->robotInfo->slotIdx)
            icon->gameObject()->SetActive(true);
    if (ui::Grid* layout = robotGrid.Get()) layout->Reposition();
    slot->SetDefalt();
    OnSyncChance();
}

// Rebuilds the merge state from scratch, so it can be called after any change. If the slots hold
// robots worth 1, 1 and 2 points, mergePoint becomes 4 and the Robot_Merge rows with
// CompositePoint 4 supply the rates.
void PopupRobotMerge::OnSyncChance() {
    mergePoint = 0;
    isMergePossible = true;
    const TableManager* tables = TableManager::Instance();
    for (auto& ref : mergeRobots) {
        const RobotMergeSlot* slot = ref.Get();
        if (!slot || !slot->IsExist()) {
            // An empty slot blocks the merge but does not end the loop: the filled slots still add
            // their points, so rates already show for a partial sum.
            isMergePossible = false;
            continue;
        }
        if (!tables) continue;
        const auto& points = tables->Robot_DataTable.Robot_MergePoint;
        auto row = std::find_if(points.begin(), points.end(), [&](const cRobot_MergePoint& p) {
            return p.ItemType == slot->robotInfo->robotType;
        });
        // A robot type without a merge point row adds nothing.
        if (row != points.end()) mergePoint += row->MergePoint;
    }
    // Cleared first, so that rates of the previous sum do not remain when the new sum has fewer
    // rows or none.
    for (auto& row : chanceList)
        if (row) ShowRate(*row, 0.0f);
    if (mergePoint <= 0 || !tables) return;
    // Rates are matched by position: the first merge row of this sum goes to the first chance row,
    // the second to the second. The order of the rows in Robot_Merge therefore has to follow that
    // of Robot_Draw for the level.
    size_t j = 0;
    for (const cRobot_Merge& row : tables->Robot_DataTable.Robot_Merge) {
        if (row.CompositePoint != mergePoint) continue;
        if (j >= chanceList.size()) break;
        if (DrawChanceList* list = chanceList[j].Get()) ShowRate(*list, row.DrawGroupRate);
        ++j;
    }
}

// Checks, draws the result, swaps the robots in the save and then opens the follow-up popups. The
// steps depend on this order.
void PopupRobotMerge::OnClickMerge() {
    GameManager* gm = GameManager::Instance();
    const TableManager* tables = TableManager::Instance();
    SpaceBuildInfo* base =
        gm->enterLobby && gm->enterLobby->buildInfo ? &*gm->enterLobby->buildInfo : nullptr;
    // The point check is needed besides the flag: full slots can still add up to 0, for example
    // when the tables hold no points for their types.
    if (!isMergePossible || mergePoint <= 0 || !tables || !base) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kNotReadyKey));
        return;
    }
    // Picked before anything is removed: a sum without a merge row must not cost the robots.
    const std::optional<cRobot_Merge> result = ChooseRandomMerge(tables->Robot_DataTable, mergePoint);
    if (!result) {
        PopupAlarm::Show(NuvLocalization::Format("ui_lobby", kNotReadyKey));
        return;
    }
    cRandomReward row;
    {
        // Removing the robots and granting the new one are one save.
        GameManager::SaveScope scope;
        // The slots keep the indices the robots had when the popup was filled, so removal comes
        // before ShiftRobots.
        for (auto& ref : mergeRobots)
            if (const RobotMergeSlot* slot = ref.Get(); slot && slot->IsExist())
                base->RemoveRobot(slot->robotInfo->slotIdx);
        if (SoundPlay* sound = SoundPlay::instance())
            sound->Play(true, "Robot_Merge", Sound_Type::Not_Overlap);
        base->ShiftRobots();
        // Looked up after removal and shifting, so that the places just freed are counted.
        const RobotInfo* free = base->GetEmptyRobotSlot(GameConst::Mining_Robot_Max_Count);
        row.ItemType = result->ItemType;
        // For a robot the reward's value carries the slot it goes into, not an amount.
        row.ItemValue = free ? static_cast<float>(free->slotIdx) : 0.0f;
        gm->OnSyncReward(false, RewardTakePlace::Draw, std::vector<cRandomReward>{row});
    }
    // Sent after the scope has ended, so the removal and the grant are both complete by then.
    gm->Notify_OnSyncRobot(row);
    PopupManager* popups = PopupManager::Instance();
    // From here on no member of this popup is used: the result is a local copy and MergeableRobots
    // is static.
    ClosePopup();
    // Read from the save again, because mergeList still contains the robots just used up. The next
    // merge popup opens when at least two robots are left.
    const std::vector<RobotInfo> left = MergeableRobots();
    if (left.size() > 1)
        if (auto* next =
                popups->MakePopup<PopupRobotMerge>(ePopupType::RobotMerge, false, true, ::PopupState::None))
            next->InitMerge(left);
    if (auto* shown = popups->MakePopup<PopupRobotMergeResult>(ePopupType::RobotMergeResult, false, true,
                                                               ::PopupState::None))
        shown->InitResult(*result);
}

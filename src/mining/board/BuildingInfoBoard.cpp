/*
 * Drives the command center's board with its upgrade, robot and exchange tabs. InitUpgrade caches
 * the table rows for the current level, and the robot tab reads its slot limit and draw price from
 * that cache, so it has to run first. Purchases, robot draws and ore exchanges each make their
 * payment and its result inside one GameManager::SaveScope. The exchange tab keeps the chosen ore,
 * the slider and curCnt in step through SetDragChange, and the click handler sells exactly curCnt.
 * Resource changes refresh all three tabs without moving the slider.
 */
#include "mining/board/BuildingInfoBoard.h"

#include <cmath>
#include <limits>

#include "battle_ui/StoryBoard.h"
#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Robot_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"
#include "mining/board/BuildingUpgradeExplainList.h"
#include "mining/board/UpgradeBottom.h"
#include "mining/dollar/PopupDollarShop.h"
#include "mining/popups/Icon_Robot.h"
#include "mining/popups/PopupOreSetting.h"
#include "mining/popups/PopupRobotDrawChance.h"
#include "mining/popups/PopupRobotMerge.h"
#include "mining/screen/BuildingBase.h"
#include "mining/screen/MiningScreen.h"
#include "mining/screen/PopupTotalStats.h"
#include "services/ADInfo.h"
#include "services/NuvAdvertisement.h"

using namespace DLL_Datatables;

namespace {

// These values index both tabToggles and tabPages, so the two lists must keep this order.
constexpr int kTabUpgrade = 0;
constexpr int kTabRobot = 1;
constexpr int kTabExchange = 2;
// The tutorial step whose every tab change goes to the robot tab.
constexpr int32_t kRobotTabTutorialStep = 12;

// A label that is not set is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// What the exchange needs to know of one ore: the item given, the item received, the passive that
// raises the payout, and the ui_lobby key of the ore's name.
struct OreInfo {
    eItemType held;
    eItemType paidOut;
    eEffectType bonus;
    int nameKey;
};

OreInfo Ore(CollectType type) {
    switch (type) {
        case CollectType::Tungsten:
            return {eItemType::IT_Tungsten, eItemType::IT_Dia, eEffectType::ET_Tungsten_Value_Increase_Per,
                    408};
        case CollectType::Helium_3:
            return {eItemType::IT_Helium3, eItemType::IT_ResearchCapsule,
                    eEffectType::ET_Helium3_Value_Increase_Per, 409};
        // Tin and anything unlisted land here, matching ExchangeIndex, whose default is 0. A new
        // ore needs a case in both.
        default:
            return {eItemType::IT_Tin, eItemType::IT_Gold, eEffectType::ET_Tin_Value_Increase_Per, 407};
    }
}

// Needs a row for exactly this level; there is no fallback to a lower one.
const cRobot_Draw* FindRobotDraw(int32_t lv) {
    if (const TableManager* tables = TableManager::Instance())
        for (const auto& row : tables->Robot_DataTable.Robot_Draw)
            if (row.BuildingLv == lv) return &row;
    return nullptr;
}

// A negative value is a charge. For a drawn robot the value carries the slot index instead of an
// amount.
cRandomReward Row(eItemType type, int64_t value) {
    cRandomReward row;
    row.ItemType = type;
    row.ItemValue = static_cast<float>(value);
    return row;
}

}  // namespace

// The robot slot icons and the robot popups are the robots' own (Icon_Robot, PopupOreSetting,
// PopupRobotMerge, PopupRobotDrawChance); this is the one place that reaches them.
namespace robot_slot_icons {

// Icon i belongs to list position i and is reused by later calls. The optional data is the reward
// of a robot just drawn; null means a plain refresh without a summon effect.
void Sync(BuildingInfoBoard& board, const std::vector<RobotInfo>& robots, int32_t limit,
          const cRandomReward* data) {
    GameManager* gm = GameManager::Instance();
    const TableManager* tables = TableManager::Instance();
    for (size_t i = 0; i < robots.size(); ++i) {
        if (i >= board.robotIcons.size()) board.robotIcons.resize(i + 1);
        Icon_Robot* icon = board.robotIcons[i].Get();
        // The click handler is added only where the icon is made, so repeated syncs do not stack
        // handlers on the same button.
        if (!icon && board.robotIconGrid) {
            icon = gm->MakeIcon<Icon_Robot>(board.robotIconGrid->gameObject(), "Icon_Robot", true);
            if (!icon) break;
            board.robotIcons[i] = engine::Ref<Icon_Robot>(icon);
            if (icon->btn)
                icon->btn->onClick.Add(engine::ui::Handler(&board, &BuildingInfoBoard::OnClickRobotIcon,
                                                           static_cast<int32_t>(i)));
        }
        if (!icon) continue;
        // Stays null for an empty slot, and Set is called all the same so that a reused icon does
        // not keep showing the robot that left.
        const cItem_Attribute* item = nullptr;
        if (tables && robots[i].robotType != eItemType::IT_None)
            for (const auto& row : tables->Item_DataTable.Item_Attribute)
                if (row.ItemType == robots[i].robotType) item = &row;
        icon->Set(item);
        // With a limit of 4, positions 0 to 3 are open and every icon from 4 on shows its lock.
        if (icon->lockObj) icon->lockObj->SetActive(static_cast<int32_t>(i) >= limit);
        // ItemValue holds the slot index: a reward with value 2 plays its effect on the icon whose
        // robot has slotIdx 2.
        if (data && static_cast<int32_t>(data->ItemValue) == robots[i].slotIdx) {
            const int32_t rarity = engine::EnumValue(icon->GetRarity());
            if (ObjectPoolReturn* effect =
                    gm->MakeObject(engine::Format("Icon_Robot_Summon_Effect_{0}", rarity), icon->transform(),
                                   engine::Space::Self, 1.0f, nullptr, true, LoadType::UIPrefab))
                board.effectList.emplace_back(effect);
        }
    }
}

// Reads the lock as Sync last set it instead of working out the limit again. An index without an
// icon counts as unlocked.
bool IsLocked(const BuildingInfoBoard& board, int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= board.robotIcons.size()) return false;
    const Icon_Robot* icon = board.robotIcons[static_cast<size_t>(slot)].Get();
    return icon && icon->lockObj && icon->lockObj->activeSelf();
}

void OpenMerge() {
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    // Legend robots are left out, so one common robot beside three legends is still too few:
    // merging needs two or more in this list.
    std::vector<RobotInfo> mergeable;
    if (info && info->robotList)
        for (const RobotInfo& r : *info->robotList)
            if (r.robotType != eItemType::IT_None && r.robotType != eItemType::IT_RobotLegend)
                mergeable.push_back(r);
    if (mergeable.size() <= 1) {
        mining_screen::Notice(399);
        return;
    }
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupRobotMerge>(ePopupType::RobotMerge, false,
                                                                           true, ::PopupState::None))
        popup->InitMerge(mergeable);
}

void OpenDrawChance() {
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupRobotDrawChance>(
            ePopupType::RobotDrawChance, false, true, ::PopupState::None))
        popup->InitChance();
}

void OpenOreSetting() {
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupOreSetting>(ePopupType::OreSetting, false,
                                                                           true, ::PopupState::None))
        popup->InitSetting();
}

}  // namespace robot_slot_icons

// ---- Set-up and visibility --------------------------------------------------------------------------

void BuildingInfoBoard::InitBoard(voidDelegate cCB) {
    closeCB = std::move(cCB);
    // Must come before the robot calls. It sets commandAbil and curRobotDraw, without which
    // OnSyncRobot and the price refresh return at once.
    InitUpgrade();
    OnSyncRobot(nullptr);
    OnUpdateSpaceResources_Robot();
    InitExchangeCenter();
    // The locks show the level at this moment; the click handlers for setting and shop compare the
    // level again.
    const int32_t lv = BuildingBase::CommandCenterLv();
    setting.SetLock(lv < GameConst::Robot_Setting_Open_Level);
    shop.SetLock(lv < GameConst::DollarShop_Open_CommandCenter_Lv);
    // The board never shows its new marks.
    for (const auto& mark : newMarkObjs) Show(mark, false);
}

void BuildingInfoBoard::SetActive(bool act) {
    gameObject()->SetActive(act);
    // Rewound before playing, so that the zoom runs in full each time the board is shown.
    if (act && zoomTween) {
        zoomTween->ResetToBeginning();
        zoomTween->PlayForward();
    }
}

void BuildingInfoBoard::CloseBoard() {
    SetActive(false);
    // Called last, so the owner finds the board already hidden.
    if (closeCB) closeCB();
}

bool BuildingInfoBoard::IsActive() const {
    return gameObject()->activeSelf();
}

void BuildingInfoBoard::OnDisable() {
    ReturnEffects();
}

void BuildingInfoBoard::ReturnEffects() {
    // An effect that no longer exists gives null and is passed over.
    for (const auto& effect : effectList)
        if (ObjectPoolReturn* e = effect.Get()) e->ForcedReturnPool();
    // Emptied so that a second call cannot return the same effect to the pool twice.
    effectList.clear();
}

// ---- Upgrade tab ------------------------------------------------------------------------------------

void BuildingInfoBoard::InitUpgrade() {
    // Everything the last level showed is hidden first, because the code below only switches on
    // what applies now.
    for (const auto& group : bottomBtns) Show(group, false);
    Show(nextOpenObj, false);
    // The rows found from here on are cached in members that the click handlers use for prices and
    // times, so this has to run again whenever the level changes.
    const BuildingInfo* center = BuildingBase::CommandCenter();
    const int32_t lv = center ? center->lv : 0;
    commandAbil = mining_screen::FindAbility(eBuildingType::BT_CommandCenter, lv);
    curRobotDraw = FindRobotDraw(lv);
    // Looked up once, as the building type never changes; the other rows depend on the level.
    if (!mainAttr) mainAttr = mining_screen::FindAttr(eBuildingType::BT_CommandCenter);
    if (mainAttr) SetText(buildingName, NuvLocalization::Format("ui_name", mainAttr->BuildingName));
    // The tab previews the level after the current one: at level 3 it shows what 4 brings.
    const int32_t n = lv + 1;
    nextLvPassive = mining_screen::UpgradePassives(eBuildingType::BT_CommandCenter, n);
    SetText(curLv, NuvLocalization::Format("ui_lobby", 12, lv));
    SetText(nextLv, NuvLocalization::Format("ui_lobby", 12, n));
    if (const TableManager* tables = TableManager::Instance())
        for (const auto& row : tables->MiningBuilding_DataTable.Building_Attribute) {
            // Only a building that opens at exactly the next level is announced, and the first
            // such row wins. With none, the panel hidden above stays hidden.
            if (row.BuildingType == eBuildingType::BT_CommandCenter || row.BuildingOpenLevel != n) continue;
            Show(nextOpenObj, true);
            if (nextOpenImg) nextOpenImg->spriteName = row.BuildingImage;
            SetText(nextOpenName, NuvLocalization::Format(
                                      "ui_lobby", 378, NuvLocalization::Format("ui_name", row.BuildingName)));
            break;
        }
    // Null when the table has no row for that level; OnClickUpgrade then does nothing.
    nextLvData = mining_screen::FindLv(center ? center->eBtype : eBuildingType::BT_CommandCenter, n);
    // Follows the lookup of nextLvPassive, which decides between the next-level and max-level
    // bottoms.
    OnUpdateSpaceResources_Building();
    BuildingUpgradeExplainList::ShowLevel(upgradeExplains, eBuildingType::BT_CommandCenter, lv);
    RefreshAdCount();
}

void BuildingInfoBoard::RefreshAdCount() {
    const GameManager* gm = GameManager::Instance();
    // Without lobby data the label keeps its last text.
    if (!gm->enterLobby) return;
    SetText(adCnt, NuvLocalization::Format("ui_lobby", 7,
                                           gm->enterLobby->GetAdPossibleCount(eAdsType::ADT_BuildingAcc),
                                           gm->enterLobby->GetAdMaxCount(eAdsType::ADT_BuildingAcc)));
}

void BuildingInfoBoard::OnUpdateSpaceResources_Building() {
    // Null means InitUpgrade has not filled it, while an empty list means there is no further
    // level.
    if (!nextLvPassive) return;
    const BuildingInfo* center = BuildingBase::CommandCenter();
    using mining_screen::UpgradeBottom;
    // A running construction is tested first, so the bottom shows it even when no next level is
    // listed.
    mining_screen::ShowUpgradeBottom(*this, center && center->state == BuildState::Constructing
                                                ? UpgradeBottom::Building
                                            : nextLvPassive->empty() ? UpgradeBottom::MaxLevel
                                                                     : UpgradeBottom::NextLevel);
}

// The conditions of OnClickUpgrade as a plain yes or no, without starting anything.
bool BuildingInfoBoard::IsCommandUpgradePossible() const {
    return nextLvData && !mining_screen::AnyConstructing() &&
           mining_screen::EnoughCost(eItemType::IT_Dollar, nextLvData->ConstructionCost, false);
}

void BuildingInfoBoard::OnClickUpgrade() {
    if (!nextLvData) return;
    if (!mining_screen::EnoughCost(eItemType::IT_Dollar, nextLvData->ConstructionCost, true)) return;
    // One construction at a time for the whole base: any other building under construction also
    // blocks this upgrade.
    if (mining_screen::AnyConstructing()) {
        mining_screen::Notice(491);
        return;
    }
    BuildingInfo* center = BuildingBase::CommandCenter();
    // Checked before the payment, so a missing command center costs nothing.
    if (!center) return;
    GameManager* gm = GameManager::Instance();
    SoundPlay::instance()->Play(true, "BuildStart", Sound_Type::Not_Overlap);
    // Time and price are copied before any state changes, so both belong to the level being bought
    // even if nextLvData is refreshed on the way.
    const int32_t time = nextLvData->BuildingConstructionTime;
    // Charged as a negative amount: a cost of 500 becomes -500.
    const cRandomReward pay = Row(eItemType::IT_Dollar, -static_cast<int64_t>(nextLvData->ConstructionCost));
    {
        // Paid before the level starts, and both stored by one save: a kill leaves neither.
        GameManager::SaveScope scope;
        gm->OnSyncSpaceResources(nullptr, std::vector<cRandomReward>{pay});
        center->StartConstructing();
        // A construction time of 0 or less completes here.
        center->GetElapsedTimeSec(time);
    }
    mining_screen::Notice(513);
}

// Only starts the ad. The time is cut in OnSuccessShowAD, after the ad has been reported as a
// success.
void BuildingInfoBoard::OnClickADReduceTime() {
    const BuildingInfo* center = BuildingBase::CommandCenter();
    if (!center || center->state != BuildState::Constructing) {
        mining_screen::Notice(516);
        return;
    }
    const GameManager* gm = GameManager::Instance();
    // Missing lobby or ad data gets the same notice as an ad that is not available now.
    if (!gm->enterLobby || !gm->enterLobby->adInfo ||
        !gm->enterLobby->adInfo->IsPossible(eAdsType::ADT_BuildingAcc)) {
        mining_screen::Notice(386);
        return;
    }
    if (nextLvData) NuvAdvertisement::Instance()->Show(eAD_Kind::Reward, eAdsType::ADT_BuildingAcc);
}

void BuildingInfoBoard::OnSuccessShowAD(eAdsType callState) {
    // Successes of other ad types can arrive here too and are ignored.
    if (callState != eAdsType::ADT_BuildingAcc) return;
    BuildingInfo* center = BuildingBase::CommandCenter();
    // Tested again because the construction may have finished while the ad was playing.
    if (!center || center->state != BuildState::Constructing) {
        mining_screen::Notice(516);
        return;
    }
    mining_screen::ApplyAdAcceleration(*center, nextLvData);
    RefreshAdCount();
}

void BuildingInfoBoard::OnClickReduceTime() {
    BuildingInfo* center = BuildingBase::CommandCenter();
    if (!center || !nextLvData) return;
    const double t = center->GetElapsedTimeSec(nextLvData->BuildingConstructionTime);
    // Opened only while time remains; a construction that is already done has nothing to
    // accelerate.
    if (t > 0.0) mining_screen::OpenAcceleration(*center, t);
}

void BuildingInfoBoard::OnClickTotalStats() {
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupTotalStats>(ePopupType::TotalStats, false,
                                                                           true, ::PopupState::None))
        popup->InitStats();
}

// ---- Robot tab ----------------------------------------------------------------------------------------

int32_t BuildingInfoBoard::OpenSlotLimit() const {
    // Returns 0 until InitUpgrade has found the level's row, which leaves every slot closed.
    // Otherwise the row's number and the passive add up: 4 open slots and a bonus of 1 give 5.
    if (!commandAbil) return 0;
    const float bonus = GameManager::Instance()->GetPassiveValue(eEffectType::ET_Robot_Slot_Add);
    return commandAbil->RobotSlotOpenNumber + static_cast<int32_t>(bonus);
}

void BuildingInfoBoard::InitRobot() {
    OnSyncRobot(nullptr);
    OnUpdateSpaceResources_Robot();
}

void BuildingInfoBoard::OnSyncRobot(const cRandomReward* data) {
    // Without the ability row the limit would be 0 and every icon would be drawn locked, so the
    // icons are left alone.
    if (!commandAbil) return;
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    if (!info || !info->robotList) return;
    robot_slot_icons::Sync(*this, *info->robotList, OpenSlotLimit(), data);
    // Placed after the sync, which may have added icons to the grid.
    if (robotIconGrid) robotIconGrid->Reposition();
}

void BuildingInfoBoard::OnUpdateSpaceResources_Robot() {
    if (!BuildingBase::CommandCenter() || !curRobotDraw) return;
    // OnClickRobotDraw charges this stored price, so the amount on the label and the amount taken
    // are the same.
    robotDrawValue = curRobotDraw->ItemAmount;
    SetText(robotCostValue, mining_screen::DollarPriceText(robotDrawValue));
    Show(needDollarObj_Robot, !mining_screen::EnoughCost(eItemType::IT_Dollar, robotDrawValue, false));
}

// Asks what OnClickRobotDraw asks about money and a free open slot, but without a notice.
bool BuildingInfoBoard::IsRobotDrawPossible() const {
    if (!mining_screen::EnoughCost(eItemType::IT_Dollar, robotDrawValue, false) || !commandAbil) return false;
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    return info && info->GetEmptyRobotSlot(OpenSlotLimit()) != nullptr;
}

void BuildingInfoBoard::OnClickRobotIcon(int32_t slot) {
    // Only a locked slot answers the click.
    if (robot_slot_icons::IsLocked(*this, slot)) mining_screen::Notice(395);
}

void BuildingInfoBoard::OnClickRobotDraw() {
    if (!mining_screen::EnoughCost(eItemType::IT_Dollar, robotDrawValue, true)) return;
    if (!commandAbil) return;
    SpaceBuildInfo* info = mining_screen::BuildInfo();
    const TableManager* tables = TableManager::Instance();
    if (!info || !tables) return;
    // Both a full base and an empty slot beyond the limit give null, so the two cases share one
    // notice.
    const RobotInfo* slot = info->GetEmptyRobotSlot(OpenSlotLimit());
    if (!slot) {
        mining_screen::Notice(397);
        return;
    }
    // Copied because slot points into the robot list, which the reward below changes.
    const int32_t slotIdx = slot->slotIdx;
    SoundPlay::instance()->Play(true, "Robot_Draw", Sound_Type::Not_Overlap);
    GameManager* gm = GameManager::Instance();
    // Declared outside the scope so that the notification after it can still use it.
    cRandomReward robot;
    {
        // The price and the robot reach storage together or not at all.
        GameManager::SaveScope scope;
        // Drawn before paying: a level without a draw row takes nothing.
        const auto drawn = ChooseRandomDraw(tables->Robot_DataTable, BuildingBase::CommandCenterLv());
        // Leaves before the payment, so neither dollars nor slots change.
        if (!drawn) return;
        // Reached only after a successful draw, so a draw that yields nothing does not touch the
        // tutorial's progress.
        if (StoryBoard::tutoType == eTutorialType::TT_OpenSpaceMining)
            if (StoryBoard* board = StoryBoard::Instance()) board->SaveEndTutoData(false);
        gm->OnSyncSpaceResources(nullptr,
                                 std::vector<cRandomReward>{Row(eItemType::IT_Dollar, -robotDrawValue)});
        // The slot index travels as the value: a robot for slot 3 has ItemValue 3, which Sync
        // compares with slotIdx to place the summon effect.
        robot = Row(drawn->ItemType, slotIdx);
        gm->OnSyncReward(false, RewardTakePlace::Draw, std::vector<cRandomReward>{robot});
    }
    // Sent once the scope has ended, when payment and robot are both in place.
    gm->Notify_OnSyncRobot(robot);
}

void BuildingInfoBoard::OnClickMerge() {
    robot_slot_icons::OpenMerge();
}

void BuildingInfoBoard::OnClickDrawChance() {
    robot_slot_icons::OpenDrawChance();
}

// ---- Exchange tab -------------------------------------------------------------------------------------

int32_t BuildingInfoBoard::ExchangeIndex() const {
    // The position in exchangeCountList and exchangeAmountList. It relies on the Ore_Exchange rows
    // standing in the order tin, tungsten, helium-3.
    switch (selectExchangeType) {
        case CollectType::Tungsten:
            return 1;
        case CollectType::Helium_3:
            return 2;
        default:
            return 0;
    }
}

void BuildingInfoBoard::InitExchangeCenter() {
    selectExchangeType = CollectType::Tin;
    // InitBoard may run more than once; without the flag each run would add another handler and
    // every drag would be worked out several times.
    if (exchangeSlider && !sliderBound_) {
        exchangeSlider->onChange.Add(engine::ui::Handler(this, &BuildingInfoBoard::SetDragChange));
        sliderBound_ = true;
    }
    // Both lists are cleared and refilled together, since an index must mean the same row in each.
    if (exchangeCountList.empty() || exchangeAmountList.empty()) {
        exchangeCountList.clear();
        exchangeAmountList.clear();
        if (const TableManager* tables = TableManager::Instance())
            for (const auto& row : tables->Ore_DataTable.Ore_Exchange) {
                exchangeCountList.push_back(row.ItemCount);
                exchangeAmountList.push_back(row.ItemAmount);
            }
    }
    OnUpdateSpaceResources_Exchange(true);
    SyncSelectMarks();
}

void BuildingInfoBoard::SyncSelectMarks() {
    for (const ExchangeList& e : exchangeList) Show(e.selectObj, e.exchangeType == selectExchangeType);
}

void BuildingInfoBoard::OnClickExchangeType(CollectType type) {
    // Set first, because the marks and the amounts below are both read from it.
    selectExchangeType = type;
    SyncSelectMarks();
    OnUpdateSpaceResources_Exchange(true);
}

void BuildingInfoBoard::OnUpdateSpaceResources_Exchange(bool isSyncSlider) {
    GameManager* gm = GameManager::Instance();
    haveCnt = gm->GetHaveCount(Ore(selectExchangeType).held);
    for (const ExchangeList& e : exchangeList)
        SetText(e.value, NuvLocalization::Format(
                             "ui_lobby", 8,
                             GameUtils::NumberFormat(gm->GetHaveCount(Ore(e.exchangeType).held), "F2")));
    // A change in resources stops here, so the player's slider position survives it. Only choosing
    // an ore or entering the tab resets the slider.
    if (!isSyncSlider) return;
    // Starts at the full amount when anything is held. It is set silently because SetDragChange is
    // called below anyway.
    if (exchangeSlider) exchangeSlider->SetValueSilently(haveCnt >= 1 ? 1.0f : 0.0f);
    if (selectChangeItem)
        selectChangeItem->spriteName =
            gm->GetDefaultImgName(eItemUseType::IUT_Finance, Ore(selectExchangeType).paidOut);
    SetDragChange();
}

// Pays for whole lots only. With 250 chosen, a lot of 100 paying 5 and two bonuses of 0.25, it is
// 2 lots x 1.5 x 5 = 15.
int64_t BuildingInfoBoard::GetSelectChangeValue() const {
    const size_t i = static_cast<size_t>(ExchangeIndex());
    // An ore without a row, or with a lot size of 0, pays nothing; this also keeps the division
    // below from dividing by zero.
    if (i >= exchangeAmountList.size() || i >= exchangeCountList.size() || exchangeAmountList[i] <= 0)
        return 0;
    const GameManager* gm = GameManager::Instance();
    const double u = std::trunc(static_cast<double>(curCnt) / static_cast<double>(exchangeAmountList[i]));
    const float f = 1.0f + gm->GetPassiveValue(eEffectType::ET_AllOre_Value_Increase_Per) +
                    gm->GetPassiveValue(Ore(selectExchangeType).bonus);
    const double value = (u * static_cast<double>(f)) * static_cast<double>(exchangeCountList[i]);
    // As a double the limit is 2^63, from where the cast would be undefined. The negated test also
    // catches NaN, which a plain >= would let through.
    if (!(value < static_cast<double>(std::numeric_limits<int64_t>::max())))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(value);
}

// Turns the slider position into curCnt. Holding 1050 at 0.5 gives 525, a lot of 100 cuts that to
// 500, and the slider settles at 500 / 1050, about 0.48.
void BuildingInfoBoard::SetDragChange() {
    haveCnt = GameManager::Instance()->GetHaveCount(Ore(selectExchangeType).held);
    const float sliderValue = exchangeSlider ? exchangeSlider->value() : 0.0f;
    // Half to even, as the default rounding mode does.
    curCnt =
        static_cast<int64_t>(std::nearbyint(static_cast<double>(sliderValue) * static_cast<double>(haveCnt)));
    const size_t i = static_cast<size_t>(ExchangeIndex());
    const int64_t amount = i < exchangeAmountList.size() ? exchangeAmountList[i] : 0;
    // Rounds down to whole lots, so no ore is taken that pays nothing. Less than one lot becomes
    // 0: 60 - 60 % 100.
    if (curCnt >= 1 && amount > 0) curCnt -= curCnt % amount;
    SetText(exchangeValue, NuvLocalization::Format("ui_lobby", 8, GameUtils::NumberFormat(curCnt, "F2")));
    // Uses curCnt, so it must follow the rounding.
    const int64_t v = GetSelectChangeValue();
    SetText(changeItemValue, NuvLocalization::Format("ui_lobby", 8, v));
    // When the payout is below 1 the amount drops to 0 as well, and OnClickExchange then refuses
    // to take ore for nothing.
    if (v < 1) {
        curCnt = 0;
        if (exchangeSlider) exchangeSlider->SetValueSilently(0.0f);
    } else if (exchangeSlider && haveCnt > 0) {
        // This method is the slider's own change handler, hence the silent set: moving the knob
        // must not start it again.
        exchangeSlider->SetValueSilently(
            static_cast<float>(static_cast<double>(curCnt) / static_cast<double>(haveCnt)));
    }
}

void BuildingInfoBoard::OnClickExchange() {
    const OreInfo ore = Ore(selectExchangeType);
    if (curCnt <= 0) {
        mining_screen::Notice(507, NuvLocalization::Format("ui_lobby", ore.nameKey));
        return;
    }
    // Payout and amount are fixed here, because the SetDragChange below rewrites curCnt for the
    // next exchange.
    const int64_t v = GetSelectChangeValue();
    const int64_t paid = curCnt;
    GameManager* gm = GameManager::Instance();
    {
        // The ore and what it pays out reach storage together or not at all.
        GameManager::SaveScope scope;
        gm->OnSyncSpaceResources(nullptr, std::vector<cRandomReward>{Row(ore.held, -paid)});
        // Read again after the payment, since the slider is placed against what is left.
        haveCnt = gm->GetHaveCount(ore.held);
        const size_t i = static_cast<size_t>(ExchangeIndex());
        const int64_t amount = i < exchangeAmountList.size() ? exchangeAmountList[i] : 0;
        float slider = 0.0f;
        // Keeps the same amount selected if possible: 1000 held and 300 sold leave 700, so the
        // slider goes to 300 / 700. After selling 600 only 400 remain, so it goes to the end. With
        // less than one lot left it stays at 0.
        if (haveCnt > 0 && amount > 0 && haveCnt / amount != 0)
            slider = haveCnt < paid
                         ? 1.0f
                         : static_cast<float>(static_cast<double>(paid) / static_cast<double>(haveCnt));
        if (exchangeSlider) exchangeSlider->SetValueSilently(slider);
        if (selectChangeItem)
            selectChangeItem->spriteName = gm->GetDefaultImgName(eItemUseType::IUT_Finance, ore.paidOut);
        // Brings curCnt and the labels in line with the new slider position, which was set without
        // notifying.
        SetDragChange();
        // Pays the v worked out before the sale, not the value now shown for the next one.
        gm->OnSyncReward(true, RewardTakePlace::Exchange, std::vector<cRandomReward>{Row(ore.paidOut, v)});
    }
}

// ---- Locks, shop and tabs ------------------------------------------------------------------------------

void BuildingInfoBoard::OnClickSetting() {
    // The button still receives clicks while locked, so the level is compared here and the notice
    // names the one required.
    if (BuildingBase::CommandCenterLv() < GameConst::Robot_Setting_Open_Level) {
        mining_screen::Notice(429, GameConst::Robot_Setting_Open_Level);
        return;
    }
    robot_slot_icons::OpenOreSetting();
}

void BuildingInfoBoard::OnClickShop() {
    // Same threshold as the shop lock set in InitBoard.
    if (BuildingBase::CommandCenterLv() < GameConst::DollarShop_Open_CommandCenter_Lv) {
        mining_screen::Notice(422);
        return;
    }
    if (auto* popup = PopupManager::Instance()->MakePopup<PopupDollarShop>(ePopupType::DollarShop, false,
                                                                           true, ::PopupState::None))
        popup->InitDollarShop();
}

void BuildingInfoBoard::OnTabChange() {
    // During this step the choice is overridden: the robot toggle is switched on if it is off, and
    // only the robot page is shown whichever tab was pressed.
    if (StoryBoard::tutoType == eTutorialType::TT_OpenSpaceMining &&
        StoryBoard::CurStep == kRobotTabTutorialStep) {
        if (static_cast<size_t>(kTabRobot) < tabToggles.size() && tabToggles[kTabRobot] &&
            !tabToggles[kTabRobot]->value())
            tabToggles[kTabRobot]->SetValue(true);
        for (size_t i = 0; i < tabPages.size(); ++i) Show(tabPages[i], static_cast<int>(i) == kTabRobot);
        return;
    }
    auto* toggle = engine::ui::UIEvent::Current<engine::ui::Toggle>();
    // The toggle being switched off may report a change too; only the one now on may change pages.
    if (!toggle || !toggle->value()) return;
    // Stays -1 for a toggle outside the list, which hides every page and stops at the test below.
    int tab = -1;
    for (size_t i = 0; i < tabToggles.size(); ++i)
        if (tabToggles[i].Get() == toggle) tab = static_cast<int>(i);
    for (size_t i = 0; i < tabPages.size(); ++i) Show(tabPages[i], static_cast<int>(i) == tab);
    // The upgrade tab needs no more than its page shown.
    if (tab <= kTabUpgrade) return;
    if (tab == kTabExchange) {
        SyncSelectMarks();
        // Puts the slider back to the full amount, counted from what is held now.
        OnUpdateSpaceResources_Exchange(true);
    }
    // Summon effects of an earlier draw end when the robot or exchange tab is entered.
    ReturnEffects();
}

void BuildingInfoBoard::OnUpdateSpaceResources() {
    OnUpdateSpaceResources_Building();
    OnUpdateSpaceResources_Robot();
    // Passes false so that income arriving while the player is choosing does not reset the slider.
    OnUpdateSpaceResources_Exchange(false);
}

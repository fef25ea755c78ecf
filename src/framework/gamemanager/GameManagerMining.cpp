// The mining base's queries on the game manager: constructions, the base's passive bonuses, the robots'
// offline time across pauses, quits and battles, and what the robots earn in a span of time.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/MiningBuilding_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/DotNetMap.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

// ---- Constructions and bonuses --------------------------------------------------------------------------

bool GameManager::IsConstructing() const {
    // A missing save document or base reads as not building. The command center is tested first
    // because it has its own field outside the buildings list, so a null list still lets it count.
    if (!enterLobby || !enterLobby->buildInfo) return false;
    const SpaceBuildInfo& base = *enterLobby->buildInfo;
    if (base.commandCenter && base.commandCenter->state == BuildState::Constructing) return true;
    if (!base.buildings) return false;
    return std::any_of(base.buildings->begin(), base.buildings->end(),
                       [](const BuildingInfo& b) { return b.state == BuildState::Constructing; });
}

// For BT_CommandCenter the answer comes from the commandCenter field alone; an entry of that type
// in the buildings list would not be looked at.
bool GameManager::IsConstructing(eBuildingType eBType) const {
    if (!enterLobby || !enterLobby->buildInfo) return false;
    const SpaceBuildInfo& base = *enterLobby->buildInfo;
    if (eBType == eBuildingType::BT_CommandCenter)
        return base.commandCenter && base.commandCenter->state == BuildState::Constructing;
    if (!base.buildings) return false;
    return std::any_of(base.buildings->begin(), base.buildings->end(), [eBType](const BuildingInfo& b) {
        return b.eBtype == eBType && b.state == BuildState::Constructing;
    });
}

bool GameManager::IsConstructing(int32_t buildIndex) const {
    // This index is reserved for the command center and is answered before the list is searched,
    // so an ordinary building must not carry 1000.
    constexpr int32_t kCommandCenterIdx = 1000;
    if (!enterLobby || !enterLobby->buildInfo) return false;
    const SpaceBuildInfo& base = *enterLobby->buildInfo;
    if (buildIndex == kCommandCenterIdx)
        return base.commandCenter && base.commandCenter->state == BuildState::Constructing;
    if (!base.buildings) return false;
    return std::any_of(base.buildings->begin(), base.buildings->end(), [buildIndex](const BuildingInfo& b) {
        return b.buildingIdx == buildIndex && b.state == BuildState::Constructing;
    });
}

// Rebuilds the bonus list that GetPassiveValue sums, so it has to run again after a building or
// its level changes. The guards stand before the clear: without a base or tables the previous list
// stays in force.
void GameManager::SetConstructionBuff() {
    if (!enterLobby || !enterLobby->buildInfo) return;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    const SpaceBuildInfo& base = *enterLobby->buildInfo;
    const cMiningBuilding_DataTable& table = tables->MiningBuilding_DataTable;
    ConstructionBuff.clear();
    auto append = [&](const BuildingInfo& b) {
        // The build state is not looked at, so a building under construction contributes the
        // passives of the level it records at that moment.
        for (cSkill_Passive& p : GetUpgradePassives(table, b.eBtype, b.lv)) ConstructionBuff.push_back(p);
    };
    if (base.commandCenter) append(*base.commandCenter);
    if (base.buildings)
        for (const BuildingInfo& b : *base.buildings) append(b);
}

// The chapter being cleared is not enough: while IsPlayTutorial answers true for the opening
// tutorial the base counts as closed, which zeroes the passive bonuses and stops offline time from
// being stored.
bool GameManager::IsSpaceMiningOpen() const {
    return enterLobby && enterLobby->IsClearChapter(GameConst::Space_Mining_Open_Chapter) &&
           !IsPlayTutorial(eTutorialType::TT_OpenSpaceMining);
}

// Bonuses of one effect add up and do not compound: rows of 0.1 and 0.2 give 0.3, which callers
// add to 1. A closed base gives 0 even when ConstructionBuff is filled.
float GameManager::GetPassiveValue(eEffectType eT) const {
    if (!IsSpaceMiningOpen()) return 0.0f;
    float sum = 0.0f;
    for (const cSkill_Passive& p : ConstructionBuff)
        if (p.EffectType == eT) sum += p.Value;
    return sum;
}

// ---- Robots' offline time -------------------------------------------------------------------------------

bool GameManager::IsPossibleRobotOffReward() {
    // Only the chapter is asked for here, not IsSpaceMiningOpen, so a running tutorial does not
    // block this check.
    if (!enterLobby || !enterLobby->buildInfo ||
        !enterLobby->IsClearChapter(GameConst::Space_Mining_Open_Chapter))
        return false;
    // Pending seconds in the key-value store are not added to the comparison directly. The save is
    // requested first and offRewardTimeSec is read after it, so whatever the save changes in that
    // field counts.
    if (LoadInt("RobotOffRewardTimeSec", 0, true) > 0) SaveEnterLobby();
    return enterLobby->buildInfo->offRewardTimeSec >= GameConst::Offline_Reward_Min_Time_Sec;
}

void GameManager::CheckRobotOffReward() {
    if (IsPossibleRobotOffReward()) Notify_OnPossibleRobotOffReward();
}

// Moves the pending seconds from the key-value store into the save document. Deleting the key
// afterwards is what keeps a second call from crediting the same time twice.
void GameManager::OnSyncTimeData() {
    if (!enterLobby || !enterLobby->buildInfo) return;
    const int32_t stored = LoadInt("RobotOffRewardTimeSec", 0, true);
    if (stored <= 0) return;
    enterLobby->buildInfo->PlusOffRewardTimeSec(stored);
    DeleteInt("RobotOffRewardTimeSec", true);
}

void GameManager::Save_RobotOffReward_ElapsedTime(int32_t elapsedTimeSec) {
    if (elapsedTimeSec <= 0 || !IsSpaceMiningOpen()) return;
    // Added in 64 bits because the sum is capped only afterwards: 2,000,000,000 stored plus as
    // much again would overflow 32 bits. The cap covers the pending amount, not what the document
    // already holds.
    const int64_t total = static_cast<int64_t>(LoadInt("RobotOffRewardTimeSec", 0, true)) + elapsedTimeSec;
    SaveInt("RobotOffRewardTimeSec",
            static_cast<int32_t>(std::min<int64_t>(GameConst::Offline_Reward_Max_Time_Sec, total)), true);
}

// The stamp is consumed by every resume and quit, open base or not: a stamp left lying (a pause while the
// base was closed) would otherwise be credited later for time the base never had.
void GameManager::Save_RobotOffReward_PauseTime() {
    if (!enterLobby) return;
    const engine::DateTime pauseDate = LoadDateTime("RobotPauseDate", true);
    // MinValue means that no pause was stamped, so there is nothing to credit.
    if (pauseDate == engine::DateTime::MinValue()) return;
    DeleteDateTime("RobotPauseDate", true);
    if (!IsSpaceMiningOpen()) return;
    const double seconds = (engine::DeviceClock::Now() - pauseDate).TotalSeconds();
    // A device clock set back gives a negative span, which becomes 0 and is then ignored by
    // Save_RobotOffReward_ElapsedTime. Clamping must precede the cast, since converting an
    // out-of-range double to int32_t is undefined. Fractions are dropped, so 59.9 counts as 59.
    const double capped = std::clamp<double>(seconds, 0.0, GameConst::Offline_Reward_Max_Time_Sec);
    Save_RobotOffReward_ElapsedTime(static_cast<int32_t>(capped));
}

// ---- Earnings -------------------------------------------------------------------------------------------

float GameManager::GetRobotMiningTime(const cRobot_Attribute& attr, CollectType ore) const {
    // The table's speed acts as time per unit of ore, so a larger value is slower. With speed 2,
    // capacity 30, a robot bonus of 0.5 and ore bonuses of 0.25 and 0.25, a load takes 60 / 1.5 /
    // 1.5, about 26.7.
    float speed = 0.0f;
    eEffectType oreBonus = eEffectType::ET_None;
    switch (ore) {
        case CollectType::Tin:
            speed = attr.TinMiningSpeed;
            oreBonus = eEffectType::ET_Tin_MiningSpeed_Increase_Per;
            break;
        case CollectType::Tungsten:
            speed = attr.TungstenMiningSpeed;
            oreBonus = eEffectType::ET_Tungsten_MiningSpeed_Increase_Per;
            break;
        case CollectType::Helium_3:
            // The mining-speed effect, like the other two ores; 53 stays the exchange value bonus.
            speed = attr.Helium3MiningSpeed;
            oreBonus = eEffectType::ET_Helium3_MiningSpeed_Increase_Per;
            break;
        default:
            // Zero here means no mining time, and GetBuildingOffReward then counts the travel
            // alone.
            return 0.0f;
    }
    const float capacity = static_cast<float>(attr.RobotCapacity);
    const float robotRate = 1.0f + GetPassiveValue(eEffectType::ET_Robot_MiningSpeed_Per);
    // The ore's own bonus and the all-ore bonus share one sum, while the robot bonus divides
    // separately and so compounds with them.
    const float oreRate =
        1.0f + GetPassiveValue(oreBonus) + GetPassiveValue(eEffectType::ET_AllOre_MiningSpeed_Increase_Per);
    return speed * capacity / robotRate / oreRate;
}

// Adds up what all robots earn in the given time, with one row per item type in the order first
// earned. Nothing is stored or paid out here; the caller gets the totals.
std::vector<cRandomReward> GameManager::GetBuildingOffReward(double time) {
    std::vector<cRandomReward> rows;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!(time > 0.0) || !enterLobby || !enterLobby->buildInfo) return rows;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return rows;
    const SpaceBuildInfo& base = *enterLobby->buildInfo;
    if (!base.robotList) return rows;

    engine::DotNetMap<CollectType, int32_t> dollarValues;
    for (const cOre_Value& v : tables->Ore_DataTable.Ore_Value) {
        const CollectType c = GetItemTypeToCollectType(v.ItemType);
        // The first row for an ore sets its price; later rows mapping to the same ore are ignored.
        if (!dollarValues.ContainsKey(c)) dollarValues.Add(c, v.DollarValue);
    }
    const float moveRate = 1.0f + GetPassiveValue(eEffectType::ET_Robot_MoveSpeed_Per);

    // A zero amount still creates a row, so a robot without a finished trip leaves rows of value 0
    // in the result.
    auto addTo = [&rows](eItemType item, int64_t amount) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [item](const cRandomReward& r) { return r.ItemType == item; });
        if (row == rows.end()) {
            cRandomReward r;
            r.ItemType = item;
            r.ItemValue = static_cast<float>(amount);
            rows.push_back(r);
        } else {
            row->ItemValue += static_cast<float>(amount);
        }
    };

    for (const RobotInfo& robot : *base.robotList) {
        // A slot without a robot is normal and passes silently, while missing table data below is
        // logged.
        if (robot.robotType == eItemType::IT_None) continue;
        const auto& attrs = tables->Robot_DataTable.Robot_Attribute;
        auto attr = std::find_if(attrs.begin(), attrs.end(),
                                 [&](const cRobot_Attribute& a) { return a.ItemType == robot.robotType; });
        const float* ratio = base.resourcesRatio ? base.resourcesRatio->Find(robot.resourceType) : nullptr;
        const int32_t* value = dollarValues.Find(robot.resourceType);
        if (attr == attrs.end() || !ratio || !value) {
            engine::Debug::LogWarning(engine::Format(
                "GetBuildingOffReward: robot slot {0} ({1} on {2}) has no robot row, ratio or ore value; "
                "skipped",
                robot.slotIdx, engine::EnumName(robot.robotType), engine::EnumName(robot.resourceType)));
            continue;
        }
        float distance = 0.0f;
        switch (robot.resourceType) {
            case CollectType::Tin:
                distance = GameConst::Tin_Base_Average_Distance;
                break;
            case CollectType::Tungsten:
                distance = GameConst::Tungsten_Base_Average_Distance;
                break;
            default:
                distance = GameConst::Helium3_Base_Average_Distance;
                break;
        }
        const int32_t capacity = attr->RobotCapacity;
        const float mining = GetRobotMiningTime(*attr, robot.resourceType);
        const float travel = distance / (attr->RobotMoveSpeed * moveRate);
        // Each part is floored at 0 so that a negative one cannot shorten the other. Infinity, as
        // from a move speed of 0, passes through and is caught next.
        const float tripTime = std::max(0.0f, mining) + std::max(0.0f, travel);
        // A trip of zero length would make the division below meaningless.
        if (!(tripTime > 0.0f) || !std::isfinite(tripTime)) {
            engine::Debug::LogWarning(engine::Format(
                "GetBuildingOffReward: robot slot {0} takes no time per trip; skipped", robot.slotIdx));
            continue;
        }
        // Only finished trips pay: 100 seconds at 26.7 per trip give 3. The limit keeps the
        // conversion to an integer defined for very short trips.
        const double tripsExact = std::trunc(time / static_cast<double>(tripTime));
        const int64_t trips = static_cast<int64_t>(
            std::min<double>(tripsExact, static_cast<double>(std::numeric_limits<int32_t>::max())));
        // The sold share is rounded down per trip, not over the total. With capacity 10 and ratio
        // 0.33, 3 units are sold and 7 kept; at a value of 5, three trips give 45 dollars and 21
        // ore.
        const int64_t sold = static_cast<int64_t>(std::trunc(*ratio * static_cast<float>(capacity)));
        addTo(eItemType::IT_Dollar, static_cast<int64_t>(*value) * sold * trips);
        addTo(GetCollectTypeToItemType(robot.resourceType), (static_cast<int64_t>(capacity) - sold) * trips);
    }
    return rows;
}

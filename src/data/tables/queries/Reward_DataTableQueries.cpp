/*
 * Resolves the two kinds of random reward. A random fixed reward yields at most one row: the key's
 * rows form a weighted group, the group chooses, Scaled copies and multiplies the choice, and
 * ReportNoPick logs a missing one. A random reward instead tests each row by itself, so it can
 * yield several rows or none.
 */
#include "data/tables/queries/Reward_DataTableQueries.h"

#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "data/tables/queries/WeightedPick.h"

namespace DLL_Datatables {

namespace {

std::optional<cRandomFixReward> Scaled(const cRandomFixReward* pick, int32_t amount) {
    if (!pick) return std::nullopt;
    // The multiplication is done on a copy so that the table row keeps its base value: an
    // ItemValue of 2.5 with amount 4 gives 10, and the next call starts from 2.5 again.
    cRandomFixReward reward = *pick;
    reward.ItemValue = pick->ItemValue * static_cast<float>(amount);
    return reward;
}

void ReportNoPick(int32_t randomFixRewardIDX) {
    engine::Debug::LogError(engine::Format("RandomFixReward {0} has no row to pick", randomFixRewardIDX));
}

}  // namespace

RandomFixRewardGroupData GetRandomFixRewardGroup(const cReward_DataTable& table, int32_t randomFixRewardIDX) {
    RandomFixRewardGroupData group;
    group.groupindex = randomFixRewardIDX;
    for (const auto& row : table.RandomFixReward)
        if (row.RandomFixRewardIDX == randomFixRewardIDX) group.Add(&row);
    return group;
}

std::optional<cRandomFixReward> ChooseRandomFixReward(const cReward_DataTable& table,
                                                      int32_t randomFixRewardIDX, int32_t amount) {
    auto group = GetRandomFixRewardGroup(table, randomFixRewardIDX);
    auto reward = Scaled(group.ChooseOrLast(), amount);
    // Only a missing pick is reported. An amount of 0 still returns a reward, with an ItemValue of
    // 0.
    if (!reward) ReportNoPick(randomFixRewardIDX);
    return reward;
}

std::optional<cRandomFixReward> ChooseRandomFixReward(const cReward_DataTable& table,
                                                      int32_t randomFixRewardIDX, int32_t amount,
                                                      float draw) {
    auto group = GetRandomFixRewardGroup(table, randomFixRewardIDX);
    auto reward = Scaled(group.ChooseOrLast(draw), amount);
    if (!reward) ReportNoPick(randomFixRewardIDX);
    return reward;
}

std::vector<const cRandomReward*> ChooseRandomReward(const cReward_DataTable& table, int32_t randIdx) {
    return ChooseRandomReward(table, randIdx, [] { return RandomChance(); });
}

std::vector<const cRandomReward*> ChooseRandomReward(const cReward_DataTable& table, int32_t randIdx,
                                                     const std::function<float()>& chance) {
    std::vector<const cRandomReward*> kept;
    for (const auto& row : table.RandomReward) {
        // The key is checked before chance is called, so rows of other keys use up no draw and a
        // supplied sequence stays in step with the rows of this key.
        if (row.RandomRewardIDX != randIdx) continue;
        // The comparison includes equality: with a Chance of 30, a draw of 30 keeps the row and
        // 30.5 drops it.
        if (chance() <= row.Chance) kept.push_back(&row);
    }
    return kept;
}

}  // namespace DLL_Datatables

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/values/DotNetMap.h"
#include "engine/values/Enum.h"

namespace {

using engine::DotNetMap;

// "+k" adds k, "-k" removes k, "=k" sets k (adds when absent), "c" clears.
struct OrderCase {
    const char* name;
    const char* ops;
    std::vector<std::string> order;
};

class DotNetMapOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DotNetMapOrder, FollowsAdditionAndReusesFreedPlaces) {
    const OrderCase& c = GetParam();
    DotNetMap<std::string, int> map;
    std::istringstream in(c.ops);
    std::string op;
    int n = 0;
    while (in >> op) {
        const std::string key = op.substr(1);
        switch (op[0]) {
            case '+':
                map.Add(key, ++n);
                break;
            case '-':
                map.Remove(key);
                break;
            case '=':
                map.Set(key, ++n);
                break;
            case 'c':
                map.Clear();
                break;
        }
    }
    EXPECT_EQ(map.Keys(), c.order);
    std::vector<std::string> walked;
    for (const auto& [k, v] : map) walked.push_back(k);
    EXPECT_EQ(walked, c.order);
    EXPECT_EQ(map.Count(), static_cast<int>(c.order.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DotNetMapOrder,
    ::testing::Values(
        OrderCase{"Plain", "+a +b +c", {"a", "b", "c"}},
        OrderCase{"RemoveMiddleThenAdd", "+a +b +c -b +d", {"a", "d", "c"}},
        OrderCase{"RemoveFirstThenAdd", "+a +b +c -a +d +e", {"d", "b", "c", "e"}},
        // The most recently freed place is taken first.
        OrderCase{"TwoRemovalsLastFreedFirst", "+a +b +c +d -a -c +e +f +g", {"f", "b", "e", "d", "g"}},
        OrderCase{"ReAddRemovedKey", "+a +b +c -a +a", {"a", "b", "c"}},
        OrderCase{"ReAddMovesIntoOtherHole", "+a +b +c -a -b +a", {"a", "c"}},
        OrderCase{"SetExistingKeepsPlace", "+a +b =a", {"a", "b"}},
        OrderCase{"SetNewFillsHole", "+a +b -a =c", {"c", "b"}},
        OrderCase{"AddExistingIgnored", "+a +b +a", {"a", "b"}},
        OrderCase{"RemoveAbsentChangesNothing", "+a -z +b", {"a", "b"}},
        OrderCase{"ClearForgetsHoles", "+a +b -a c +x +y", {"x", "y"}},
        OrderCase{"RemoveAllThenAdd", "+a +b -a -b +c +d +e", {"d", "c", "e"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DotNetMap, LookupsAndValues) {
    DotNetMap<int, std::string> map;
    EXPECT_TRUE(map.Add(3, "three"));
    EXPECT_FALSE(map.Add(3, "again"));
    EXPECT_EQ(*map.Find(3), "three");
    EXPECT_EQ(map.Find(4), nullptr);
    std::string out = "untouched";
    EXPECT_FALSE(map.TryGetValue(4, out));
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(map.TryGetValue(3, out));
    EXPECT_EQ(out, "three");
    map[7] += "seven";  // operator[] adds a default value
    EXPECT_EQ(map.Count(), 2);
    EXPECT_TRUE(map.ContainsKey(7));
    EXPECT_TRUE(map.ContainsValue("seven"));
    EXPECT_EQ(map.Values(), (std::vector<std::string>{"three", "seven"}));
    std::string removed;
    EXPECT_TRUE(map.Remove(3, removed));
    EXPECT_EQ(removed, "three");
    EXPECT_FALSE(map.Remove(3));
    EXPECT_EQ(map.GetValueOr(3, "none"), "none");
}

#define ValuesTestKind_LIST(X) X(K_One, 1) X(K_Two, 2) X(K_Ten, 10)
STARHOLD_ENUM(ValuesTestKind, ValuesTestKind_LIST)

TEST(DotNetMap, EnumKeysAndMutationDuringWalk) {
    DotNetMap<ValuesTestKind, int> map{{ValuesTestKind::K_Ten, 10}, {ValuesTestKind::K_One, 1}};
    map[ValuesTestKind::K_Two] = 2;
    std::vector<ValuesTestKind> seen;
    for (auto& [k, v] : map) {
        seen.push_back(k);
        v *= 2;
        // Removing the entry being visited leaves a hole the walk steps over.
        if (k == ValuesTestKind::K_Ten) map.Remove(k);
    }
    EXPECT_EQ(seen, (std::vector<ValuesTestKind>{ValuesTestKind::K_Ten, ValuesTestKind::K_One,
                                                 ValuesTestKind::K_Two}));
    EXPECT_EQ(map.Values(), (std::vector<int>{2, 4}));

    // An addition during a walk may grow the storage; the walk goes on safely and sees the new entry.
    DotNetMap<int, int> grow;
    for (int i = 0; i < 4; ++i) grow.Add(i, i);
    int visited = 0;
    for (auto it = grow.begin(); it != grow.end(); ++it) {
        if (it->first < 4) grow.Add(100 + it->first, 0);
        ++visited;
    }
    EXPECT_EQ(visited, 8);
}

}  // namespace

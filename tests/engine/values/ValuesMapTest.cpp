/*
 * Checks the map container in three ways: short scripted sequences pin its iteration order, direct
 * calls pin its lookups and return values, and a long pseudo-random run holds it against a second
 * map keyed by strings. The scripts sit in a parameter table whose rows each run as a test of
 * their own. The random run is a template, so the same steps cover signed, unsigned and enum keys.
 * Tests share no state: each builds its own maps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/values/DotNetMap.h"
#include "engine/values/Enum.h"

namespace {

using engine::DotNetMap;

// "+k" adds k, "-k" removes k, "=k" sets k (adds when absent), "c" clears.
struct OrderCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Steps are separated by spaces; the first character picks the operation and the rest is the
    // key.
    const char* ops;
    std::vector<std::string> order;
};

class DotNetMapOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DotNetMapOrder, FollowsAdditionAndReusesFreedPlaces) {
    const OrderCase& c = GetParam();
    DotNetMap<std::string, int> map;
    std::istringstream in(c.ops);
    std::string op;
    // Counts up to give each added or set entry a distinct value; only the order of the keys is
    // compared below.
    int n = 0;
    while (in >> op) {
        // For the bare "c" step substr(1) starts exactly at the end of the string, which is
        // allowed and gives an empty key that the clear does not use.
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
    // Keys(), the iterator and Count() are checked separately, because each of them has to leave
    // freed places out.
    EXPECT_EQ(map.Keys(), c.order);
    std::vector<std::string> walked;
    for (const auto& [k, v] : map) walked.push_back(k);
    EXPECT_EQ(walked, c.order);
    EXPECT_EQ(map.Count(), static_cast<int>(c.order.size()));
}

// Traced for TwoRemovalsLastFreedFirst: removing a frees place 0, then removing c frees place 2.
// The next key, e, takes place 2, f takes place 0, and g finds no hole and goes to the end, which
// gives f b e d g.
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
    // A duplicate Add reports false and keeps the first value, so Find still gives "three".
    EXPECT_FALSE(map.Add(3, "again"));
    EXPECT_EQ(*map.Find(3), "three");
    EXPECT_EQ(map.Find(4), nullptr);
    // Filled beforehand so that a write on a miss would show: a failed TryGetValue must leave its
    // out argument alone.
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

// The list is handed over by name so that the enum macro can supply X itself. The gap between 2
// and 10 keeps values and positions apart.
#define ValuesTestKind_LIST(X) X(K_One, 1) X(K_Two, 2) X(K_Ten, 10)
STARHOLD_ENUM(ValuesTestKind, ValuesTestKind_LIST)

TEST(DotNetMap, EnumKeysAndMutationDuringWalk) {
    DotNetMap<ValuesTestKind, int> map{{ValuesTestKind::K_Ten, 10}, {ValuesTestKind::K_One, 1}};
    map[ValuesTestKind::K_Two] = 2;
    std::vector<ValuesTestKind> seen;
    for (auto& [k, v] : map) {
        // The key is recorded and the value doubled before the removal, since k and v refer to the
        // entry that is about to go.
        seen.push_back(k);
        v *= 2;
        // Removing the entry being visited leaves a hole the walk steps over.
        if (k == ValuesTestKind::K_Ten) map.Remove(k);
    }
    EXPECT_EQ(seen, (std::vector<ValuesTestKind>{ValuesTestKind::K_Ten, ValuesTestKind::K_One,
                                                 ValuesTestKind::K_Two}));
    // The entry with 10 is gone; the other two were doubled from 1 and 2.
    EXPECT_EQ(map.Values(), (std::vector<int>{2, 4}));

    // An addition during a walk may grow the storage; the walk goes on safely and sees the new entry.
    DotNetMap<int, int> grow;
    for (int i = 0; i < 4; ++i) grow.Add(i, i);
    int visited = 0;
    // end() is asked again at each step, so entries added on the way are reached. Keys 0 to 3 each
    // add one of 100 to 103, and those are not below 4 and add nothing, hence 4 + 4 = 8 visits.
    for (auto it = grow.begin(); it != grow.end(); ++it) {
        if (it->first < 4) grow.Add(100 + it->first, 0);
        ++visited;
    }
    EXPECT_EQ(visited, 8);
}

// Small integer and enum keys are also found by value; keys outside that range, and every other
// operation, must behave as for any key. The same random sequence runs on string keys, which only
// the hash finds, and both maps must agree after every step.
template <typename K>
void RunAgainstStringKeys(const std::vector<K>& keys, const char* what) {
    // Key number i of the list is paired with the decimal text of i in ref. The list must hold no
    // duplicates, or one key here would stand for two there and the counts would part.
    DotNetMap<K, int> map;
    DotNetMap<std::string, int> ref;
    std::optional<DotNetMap<K, int>> copy;
    std::optional<DotNetMap<std::string, int>> refCopy;
    const auto name = [&](size_t i) { return std::to_string(i); };
    // The seed is fixed and the generator is written out here, so a step number in a failure
    // message leads to the same state on every run.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t n) {
        // Unsigned arithmetic wraps modulo 2^32. The lowest bits of such a generator repeat after
        // short periods, so the low 8 are shifted out before the remainder is taken.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 3000; ++step) {
        const size_t k = next(static_cast<uint32_t>(keys.size()));
        // Out of 100 draws on average 35 add, 25 remove, 15 set, 15 increment, 7 copy and 3 clear.
        // Clearing is rare so that holes can build up between clears.
        const int op = static_cast<int>(next(100));
        if (op < 35) {
            EXPECT_EQ(map.Add(keys[k], step), ref.Add(name(k), step)) << what << " step " << step;
        } else if (op < 60) {
            EXPECT_EQ(map.Remove(keys[k]), ref.Remove(name(k))) << what << " step " << step;
        } else if (op < 75) {
            map.Set(keys[k], step);
            ref.Set(name(k), step);
        } else if (op < 90) {
            map[keys[k]] += 1;
            ref[name(k)] += 1;
        } else if (op < 97) {
            // Replaces the earlier copy. Later steps change map but must not reach the copy, which
            // is compared with refCopy only at the end.
            copy.emplace(map);
            refCopy.emplace(ref);
        } else {
            map.Clear();
            ref.Clear();
        }
        // All keys are looked up after each step, not just the one touched, so damage to another
        // entry shows at the step that caused it.
        for (size_t i = 0; i < keys.size(); ++i) {
            const int* a = map.Find(keys[i]);
            const int* b = ref.Find(name(i));
            // Ends the run at the first disagreement, and makes sure that b is set whenever a is,
            // as both are dereferenced below.
            ASSERT_EQ(a == nullptr, b == nullptr) << what << " key " << i << " step " << step;
            if (a) {
                EXPECT_EQ(*a, *b) << what << " key " << i << " step " << step;
            }
            EXPECT_EQ(map.ContainsKey(keys[i]), ref.ContainsKey(name(i)));
        }
        ASSERT_EQ(map.Count(), ref.Count());
    }
    // The walks agree in order, the copy's too (a copy keeps its own by-value index).
    const auto order = [&](const auto& m, const auto& toName) {
        std::vector<std::string> out;
        for (const auto& [key, value] : m) out.push_back(toName(key) + "=" + std::to_string(value));
        return out;
    };
    // Turns a key back into its position in the list, the text ref uses for it, so that the two
    // walks can be compared as strings.
    const auto keyName = [&](const K& key) {
        return name(static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin()));
    };
    const auto same = [](const std::string& key) { return key; };
    EXPECT_EQ(order(map, keyName), order(ref, same)) << what;
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(order(*copy, keyName), order(*refCopy, same)) << what;
}

// Values on both sides of 0, 256 and 512, and one far above, so enum keys meet the same edges as
// the integer lists.
enum class WideKind : int32_t {
    Low = -5,
    Zero = 0,
    One = 1,
    Top = 255,
    Past = 256,
    Stat = 402,
    Edge = 511,
    Over = 512,
    Far = 100000
};

TEST(DotNetMap, KeysFoundByValueBehaveAsKeysFoundByHash) {
    // The extremes would be mistaken for small keys if they were cut down to 32 bits: the maximum
    // would become -1 and the minimum 0, and both of those are in the list too.
    RunAgainstStringKeys<int64_t>({-1, 0, 1, 2, 17, 255, 256, 257, 511, 512, 513, 4096,
                                   std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()},
                                  "int64");
    RunAgainstStringKeys<uint64_t>({0, 3, 255, 256, 511, 512, std::numeric_limits<uint64_t>::max()},
                                   "uint64");
    RunAgainstStringKeys<WideKind>(
        {WideKind::Low, WideKind::Zero, WideKind::One, WideKind::Top, WideKind::Past, WideKind::Stat,
         WideKind::Edge, WideKind::Over, WideKind::Far},
        "enum");
}

}  // namespace

#pragma once
// The weighted pick that the reward, draw, drop-skill, pick-skill and merge queries share: a draw r
// from 0 to the total weight, both ends included, takes the first candidate in table order whose
// running range [sum before it, sum before it + its weight) holds r.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/values/Random.h"

namespace DLL_Datatables {

// A percent chance: uniform over 0 .. 100, both ends included, from the gameplay stream.
inline float RandomChance() { return engine::Random::Gameplay().Range(0.0f, 100.0f); }

// The float32 total of the weights, summed in candidate order (the order the walk uses).
float WeightedTotal(std::span<const float> weights);

// The position of the candidate whose range holds `draw`; none when no range holds it (a draw equal
// to the total, a total of 0, no candidates).
std::optional<size_t> WeightedPickIndex(std::span<const float> weights, float draw);

// As WeightedPickIndex, except that a draw at or past the top of a positive total takes the last
// candidate of positive weight: for queries whose callers need a row whenever one can be given.
std::optional<size_t> WeightedPickIndexOrLast(std::span<const float> weights, float draw);

// Candidates with their weights and total, as each weighted query collects them (through Add and
// Remove, which keep the weights beside the list).
template <typename Row, typename WeightOf>
class WeightedGroup {
  public:
    std::vector<const Row*> grouplist;
    float setmaxra = 0.0f;

    void Add(const Row* row) {
        grouplist.push_back(row);
        weights_.push_back(WeightOf{}(*row));
        setmaxra += weights_.back();
    }
    void Remove(size_t position) {
        grouplist.erase(grouplist.begin() + static_cast<std::ptrdiff_t>(position));
        weights_.erase(weights_.begin() + static_cast<std::ptrdiff_t>(position));
        setmaxra = WeightedTotal(weights_);
    }
    bool Empty() const { return grouplist.empty(); }

    // The pick for a given draw; nullptr when the draw matches no candidate.
    const Row* Choose(float draw) const { return At(WeightedPickIndex(weights_, draw)); }
    const Row* ChooseOrLast(float draw) const { return At(WeightedPickIndexOrLast(weights_, draw)); }

    // A draw from the gameplay stream over [0, setmaxra]; nothing is drawn without a positive total.
    std::optional<float> Draw() const {
        if (grouplist.empty() || !(setmaxra > 0.0f)) return std::nullopt;
        return engine::Random::Gameplay().Range(0.0f, setmaxra);
    }
    const Row* Choose() const {
        auto draw = Draw();
        return draw ? Choose(*draw) : nullptr;
    }
    const Row* ChooseOrLast() const {
        auto draw = Draw();
        return draw ? ChooseOrLast(*draw) : nullptr;
    }

  private:
    const Row* At(std::optional<size_t> position) const {
        return position && *position < grouplist.size() ? grouplist[*position] : nullptr;
    }

    std::vector<float> weights_;
};

}  // namespace DLL_Datatables

/*
 * Lays the weights end to end as half-open ranges and finds the one holding the draw, with a
 * fallback for draws beyond the last range.
 */
#include "data/tables/queries/WeightedPick.h"

namespace DLL_Datatables {

float WeightedTotal(std::span<const float> weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    return total;
}

std::optional<size_t> WeightedPickIndex(std::span<const float> weights, float draw) {
    float sum = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        float next = sum + weights[i];
        // With weights 2, 0, 3 a draw of 2 passes the empty range [2, 2) and returns index 2.
        if (sum <= draw && draw < next) return i;
        sum = next;
    }
    return std::nullopt;
}

std::optional<size_t> WeightedPickIndexOrLast(std::span<const float> weights, float draw) {
    if (auto pick = WeightedPickIndex(weights, draw)) return pick;
    // The negated comparison also turns away a NaN total.
    if (!(WeightedTotal(weights) > 0.0f) || draw < WeightedTotal(weights)) return std::nullopt;
    for (size_t i = weights.size(); i-- > 0;)
        if (weights[i] > 0.0f) return i;
    return std::nullopt;
}

}  // namespace DLL_Datatables

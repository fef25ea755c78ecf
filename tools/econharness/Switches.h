// The harness's named switches (self-test faults, soak tampers): each value with its command-line
// word and the invariant it must trip, looked up from one table made from the switch's list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace econ {

template <class E>
struct SwitchCase {
    E value;
    const char* word;
    const char* invariant;
};

template <class E, std::size_t N>
const SwitchCase<E>* FindSwitch(const SwitchCase<E> (&cases)[N], E value) {
    for (const SwitchCase<E>& c : cases)
        if (c.value == value) return &c;
    return nullptr;
}

// The value named by `word`, skipping `skip` (a "none" value that has no word of its own).
template <class E, std::size_t N>
std::optional<E> SwitchOfWord(const SwitchCase<E> (&cases)[N], const std::string& word,
                              std::optional<E> skip = std::nullopt) {
    for (const SwitchCase<E>& c : cases)
        if (word == c.word && (!skip || c.value != *skip)) return c.value;
    return std::nullopt;
}

}  // namespace econ

#pragma once
// The map order the game relies on: entries in order of addition, except that an entry added after a
// removal takes the place of the removed entry (the most recently freed place first). Lookup is hashed;
// the order lives in a slot array that removals leave holes in and additions refill. Small enum and
// integer keys (the stat blocks' ability types, read many times a frame) are found by value instead.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>>
class DotNetMap {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    DotNetMap() = default;
    DotNetMap(std::initializer_list<std::pair<K, V>> items) {
        for (const auto& item : items) Set(item.first, item.second);
    }

    // Adds a new key; on an existing key it changes nothing and returns false.
    bool Add(const K& key, V value) {
        if (SlotOf(key) >= 0) return false;
        Insert(key, std::move(value));
        return true;
    }

    // Adds or overwrites; an overwritten entry keeps its place.
    void Set(const K& key, V value) {
        const int slot = SlotOf(key);
        if (slot >= 0)
            slots_[slot]->second = std::move(value);
        else
            Insert(key, std::move(value));
    }

    // A missing key is added with a default value (reads of keys that may be absent use Find).
    V& operator[](const K& key) {
        const int slot = SlotOf(key);
        return slots_[slot >= 0 ? slot : Insert(key, V{})]->second;
    }

    V* Find(const K& key) {
        const int slot = SlotOf(key);
        return slot < 0 ? nullptr : &slots_[slot]->second;
    }
    const V* Find(const K& key) const {
        const int slot = SlotOf(key);
        return slot < 0 ? nullptr : &slots_[slot]->second;
    }

    bool TryGetValue(const K& key, V& out) const {
        const V* found = Find(key);
        if (!found) return false;
        out = *found;
        return true;
    }

    // The value, or the given fallback when the key is absent.
    V GetValueOr(const K& key, V fallback) const {
        const V* found = Find(key);
        return found ? *found : std::move(fallback);
    }

    bool ContainsKey(const K& key) const { return SlotOf(key) >= 0; }

    template <typename Eq = std::equal_to<V>>
    bool ContainsValue(const V& value, Eq eq = Eq{}) const {
        for (const auto& slot : slots_)
            if (slot && eq(slot->second, value)) return true;
        return false;
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const int slot = it->second;
        index_.erase(it);
        if (const int d = DenseKey(key); d >= 0) dense_[static_cast<std::size_t>(d)] = 0;
        slots_[slot].reset();
        free_.push_back(slot);
        return true;
    }
    // Removes and hands back the value.
    bool Remove(const K& key, V& out) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        out = std::move(slots_[it->second]->second);
        return Remove(key);
    }

    void Clear() {
        index_.clear();
        slots_.clear();
        free_.clear();
        dense_.clear();
    }

    int Count() const { return static_cast<int>(index_.size()); }
    bool Empty() const { return index_.empty(); }

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(index_.size());
        for (const auto& slot : slots_)
            if (slot) out.push_back(slot->first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(index_.size());
        for (const auto& slot : slots_)
            if (slot) out.push_back(slot->second);
        return out;
    }

    // Iterators hold a position, not a pointer, so additions during a walk do not invalidate them;
    // a removal during a walk only leaves a hole that the walk skips.
    template <bool Const>
    class Iter {
      public:
        using MapT = std::conditional_t<Const, const DotNetMap, DotNetMap>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<const K, V>;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iter() = default;
        Iter(MapT* map, std::size_t pos) : map_(map), pos_(pos) { SkipHoles(); }
        reference operator*() const { return *map_->slots_[pos_]; }
        pointer operator->() const { return &*map_->slots_[pos_]; }
        Iter& operator++() {
            ++pos_;
            SkipHoles();
            return *this;
        }
        Iter operator++(int) {
            Iter copy = *this;
            ++*this;
            return copy;
        }
        friend bool operator==(const Iter& a, const Iter& b) {
            return a.map_ == b.map_ && a.Pos() == b.Pos();
        }

      private:
        std::size_t Pos() const { return pos_ < map_->slots_.size() ? pos_ : map_->slots_.size(); }
        void SkipHoles() {
            while (pos_ < map_->slots_.size() && !map_->slots_[pos_]) ++pos_;
        }
        MapT* map_ = nullptr;
        std::size_t pos_ = 0;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, static_cast<std::size_t>(-1)); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, static_cast<std::size_t>(-1)); }

  private:
    // Keys from 0 below this are also found through dense_, by value. It reaches past the stat
    // blocks' largest ability type (402), so every read of a stat skips the hash.
    static constexpr long long kDenseLimit = 512;

    // The key's place in dense_, or -1 for a key that only the hash index holds.
    static int DenseKey(const K& key) {
        if constexpr (std::is_enum_v<K> || (std::is_integral_v<K> && !std::is_same_v<K, bool>)) {
            long long v;
            if constexpr (std::is_enum_v<K>)
                v = static_cast<long long>(static_cast<std::underlying_type_t<K>>(key));
            else
                v = static_cast<long long>(key);
            return v >= 0 && v < kDenseLimit ? static_cast<int>(v) : -1;
        } else {
            (void)key;
            return -1;
        }
    }

    // The slot holding the key, or -1.
    int SlotOf(const K& key) const {
        if (const int d = DenseKey(key); d >= 0) {
            const auto at = static_cast<std::size_t>(d);
            return at < dense_.size() ? dense_[at] - 1 : -1;
        }
        auto it = index_.find(key);
        return it == index_.end() ? -1 : it->second;
    }

    int Insert(const K& key, V value) {
        int slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            slot = static_cast<int>(slots_.size());
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        if (const int d = DenseKey(key); d >= 0) {
            const auto at = static_cast<std::size_t>(d);
            if (dense_.size() <= at) dense_.resize(at + 1, 0);
            dense_[at] = slot + 1;
        }
        return slot;
    }

    std::vector<std::optional<value_type>> slots_;
    std::vector<int> free_;  // freed slots; the last freed is reused first
    std::unordered_map<K, int, Hash> index_;
    std::vector<int> dense_;  // slot + 1 by key value for the small keys, 0 when absent
};

}  // namespace engine

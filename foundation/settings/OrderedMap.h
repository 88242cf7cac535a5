#pragma once
// The dictionaries of the saved records: entries keep the order in which they were first added, which is also
// their order in the stored text (the positional kill-count comparison of the cloud copy relies on it).
#include <utility>
#include <vector>

namespace Settings {

template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    V* Find(const K& key) {
        for (auto& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    const V* Find(const K& key) const {
        for (const auto& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    /// The entry's value; a new entry with a default value is added at the end when the key is absent.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return entries_.emplace_back(key, V{}).second;
    }
    /// Replaces the value of an existing key in place, or adds the entry at the end.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<value_type> entries_;
};

}  // namespace Settings

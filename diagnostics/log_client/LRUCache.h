#pragma once
// A locked least-recently-used map of fixed capacity.
//
// Every operation takes the cache's own lock. A full cache reuses the nodes of its least recently used key.
#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Diagnostics {

template <typename TKey, typename TValue>
class LRUCache {
public:
    static constexpr int DefaultCapacity = 255;

    /// A capacity of 0 or less is `DefaultCapacity`.
    explicit LRUCache(int capacity = DefaultCapacity) : capacity_(capacity > 0 ? capacity : DefaultCapacity) {
        map_.reserve(static_cast<std::size_t>(capacity_));
    }

    /// When present, makes the key the most recent and gives its value; otherwise false and the default value.
    bool TryGet(const TKey& key, TValue& value) {
        std::lock_guard lock(lock_);
        auto it = map_.find(key);
        if (it == map_.end()) {
            value = TValue{};
            return false;
        }
        recency_.splice(recency_.begin(), recency_, it->second.node);
        value = it->second.value;
        return true;
    }

    /// Stores the value and makes the key the most recent; a full cache forgets its least recently used key.
    void Set(const TKey& key, TValue value) {
        std::lock_guard lock(lock_);
        if (auto it = map_.find(key); it != map_.end()) {
            it->second.value = std::move(value);
            recency_.splice(recency_.begin(), recency_, it->second.node);
            return;
        }
        if (static_cast<int>(map_.size()) < capacity_) {
            recency_.push_front(key);
            map_.emplace(key, Slot{recency_.begin(), std::move(value)});
            return;
        }
        // Full: the least recently used key's list node and map node both take the new key, so a full cache
        // allocates nothing (the map was sized for the capacity, the keys keep their storage).
        auto oldest = std::prev(recency_.end());
        auto node = map_.extract(*oldest);
        *oldest = key;
        recency_.splice(recency_.begin(), recency_, oldest);
        node.key() = key;
        node.mapped() = Slot{recency_.begin(), std::move(value)};
        map_.insert(std::move(node));
    }

    int Count() const {
        std::lock_guard lock(lock_);
        return static_cast<int>(map_.size());
    }
    int Capacity() const { return capacity_; }

private:
    struct Slot {
        typename std::list<TKey>::iterator node;
        TValue value;
    };

    int capacity_;
    mutable std::mutex lock_;
    std::unordered_map<TKey, Slot> map_;
    /// Front: the most recently used key.
    std::list<TKey> recency_;
};

}  // namespace Diagnostics

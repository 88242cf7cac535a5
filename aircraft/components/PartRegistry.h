#pragma once
// The static list of the live parts of one class, in registration order (a part adds itself when its object is
// created and removes itself when it is destroyed; the wiring may sort the list). It holds handles, so a part that
// is gone without removing itself simply drops out. Positions are checked: a position outside the list is an error,
// never a read past its end. Main thread only.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Game::Airplane::Components {

template <typename T>
class PartRegistry {
public:
    void Add(T* part) {
        if (part && IndexOf(part) < 0) items_.emplace_back(part);
    }
    void Remove(const T* part) {
        std::erase_if(items_, [part](const engine::Ref<T>& item) { return !item || item.Get() == part; });
    }
    void Clear() { items_.clear(); }

    /// The live parts, in list order (valid within the caller's call).
    std::vector<T*> Items() const {
        std::vector<T*> live;
        live.reserve(items_.size());
        for (const auto& item : items_) {
            if (T* part = item.Get()) live.push_back(part);
        }
        return live;
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](const auto& i) { return bool(i); }));
    }
    bool Empty() const { return Count() == 0; }
    /// The live part at `index`; std::out_of_range naming the list's size when there is none.
    T* At(std::size_t index) const {
        auto live = Items();
        if (index >= live.size())
            throw std::out_of_range("Part index " + std::to_string(index) + " is outside the " +
                                    std::to_string(live.size()) + " registered parts");
        return live[index];
    }
    /// The position among the live parts, or -1.
    int IndexOf(const T* part) const {
        int index = 0;
        for (const auto& item : items_) {
            const T* live = item.Get();
            if (!live) continue;
            if (live == part) return index;
            ++index;
        }
        return -1;
    }
    /// Stable sort of the list by `less`.
    template <typename Less>
    void Sort(Less less) {
        std::erase_if(items_, [](const engine::Ref<T>& item) { return !item; });
        std::stable_sort(items_.begin(), items_.end(),
                         [&less](const engine::Ref<T>& a, const engine::Ref<T>& b) { return less(*a.Get(), *b.Get()); });
    }

private:
    std::vector<engine::Ref<T>> items_;
};

}  // namespace Game::Airplane::Components

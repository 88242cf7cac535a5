#pragma once
// A first-in, first-out store of reusable entries with a maximum size.
//
// Thread rule: a pool has no lock of its own. Each pool has one user at a time: the receive pool is used under the
// capture lock, the send pool under the send buffer's lock, the wire-entity pool by the client's worker only.
#include <deque>
#include <memory>

#include "diagnostics/log_client/LogEntries.h"

namespace Diagnostics {

template <typename T>
class ILogPool {
public:
    virtual ~ILogPool() = default;
    /// The oldest stored entry, or a new one when the store is empty.
    virtual std::unique_ptr<T> Get() = 0;
    /// Resets the entry and keeps it when there is room; otherwise it is dropped.
    virtual void Return(std::unique_ptr<T> entry) = 0;
};

template <typename T>
class LogPool final : public ILogPool<T> {
public:
    static constexpr int UnlimitedMaxSize = -1;

    /// `maxSize` entries are kept at most (`UnlimitedMaxSize`: no limit); `startSize` are made at once.
    explicit LogPool(int maxSize = UnlimitedMaxSize, int startSize = 0) : maxSize_(maxSize) {
        for (int i = 0; i < startSize && (maxSize_ < 0 || i < maxSize_); ++i) store_.push_back(std::make_unique<T>());
    }

    std::unique_ptr<T> Get() override {
        if (store_.empty()) return std::make_unique<T>();
        auto entry = std::move(store_.front());
        store_.pop_front();
        return entry;
    }

    void Return(std::unique_ptr<T> entry) override {
        if (!entry) return;
        entry->Reset();
        if (maxSize_ < 0 || static_cast<int>(store_.size()) < maxSize_) store_.push_back(std::move(entry));
    }

    /// Entries stored now.
    int Size() const { return static_cast<int>(store_.size()); }
    int MaxSize() const { return maxSize_; }

private:
    int maxSize_;
    std::deque<std::unique_ptr<T>> store_;
};

}  // namespace Diagnostics

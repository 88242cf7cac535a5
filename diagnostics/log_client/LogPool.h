#pragma once
// A first-in, first-out store of reusable entries with a maximum size.
//
// Thread rule: a pool has no lock of its own. Each pool has one user at a time: the receive pool is used under the
// capture lock, the send pool under the send buffer's lock, the wire-entity pool by the client's worker only.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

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
        // A bounded pool gets its whole ring now, so storing and taking entries never allocates afterwards.
        if (maxSize_ > 0) ring_.resize(static_cast<std::size_t>(maxSize_));
        for (int i = 0; i < startSize && (maxSize_ < 0 || i < maxSize_); ++i) Push(std::make_unique<T>());
    }

    std::unique_ptr<T> Get() override {
        if (size_ == 0) return std::make_unique<T>();
        auto entry = std::move(ring_[head_]);
        head_ = (head_ + 1) % ring_.size();
        --size_;
        return entry;
    }

    void Return(std::unique_ptr<T> entry) override {
        if (!entry) return;
        entry->Reset();
        if (maxSize_ < 0 || static_cast<int>(size_) < maxSize_) Push(std::move(entry));
    }

    /// Entries stored now.
    int Size() const { return static_cast<int>(size_); }
    int MaxSize() const { return maxSize_; }

private:
    void Push(std::unique_ptr<T> entry) {
        if (size_ == ring_.size()) Grow();  // only an unlimited pool is ever full here
        ring_[(head_ + size_) % ring_.size()] = std::move(entry);
        ++size_;
    }
    void Grow() {
        std::vector<std::unique_ptr<T>> larger(std::max<std::size_t>(8, ring_.size() * 2));
        for (std::size_t i = 0; i < size_; ++i) larger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        ring_ = std::move(larger);
        head_ = 0;
    }

    int maxSize_;
    // A ring of stored entries, oldest at head_.
    std::vector<std::unique_ptr<T>> ring_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Diagnostics

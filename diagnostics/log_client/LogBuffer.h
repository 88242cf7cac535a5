#pragma once
// A bounded, locked queue of pooled entries: the base of the receive and the send buffer.
//
// Lock rule: every change happens under the buffer's own lock. Where two buffers are involved (the send buffer
// taking from the receive buffer), the send buffer's lock is taken first, never the other way round.
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "diagnostics/log_client/LogMappers.h"
#include "diagnostics/log_client/LogPool.h"

namespace Diagnostics {

template <typename T>
class ILogBuffer {
public:
    virtual ~ILogBuffer() = default;
    virtual int Count() const = 0;
    /// Copies the front entry into `target` with `mapper` and removes it; an empty buffer throws
    /// std::logic_error "Buffer is empty".
    template <typename TTo>
    void MoveFirst(TTo& target, const ILogMapper<T, TTo>& mapper) {
        MoveFirstWith([&](const T& entry) { mapper.Copy(entry, target); });
    }
    /// Removes every entry (each goes back to the pool).
    virtual void Clear() = 0;

protected:
    virtual void MoveFirstWith(const std::function<void(const T&)>& copy) = 0;
};

template <typename T>
class BaseLogBuffer : public ILogBuffer<T> {
public:
    explicit BaseLogBuffer(std::shared_ptr<ILogPool<T>> pool) : pool_(std::move(pool)) {}
    ~BaseLogBuffer() override {
        // Unlinked one by one: a long chain must not be destroyed recursively.
        while (First) First = std::move(First->Next);
    }
    BaseLogBuffer(const BaseLogBuffer&) = delete;
    BaseLogBuffer& operator=(const BaseLogBuffer&) = delete;

    int Count() const override {
        std::lock_guard lock(LockObj);
        return count_;
    }

    void Clear() override {
        std::lock_guard lock(LockObj);
        while (First) RemoveFirst();
    }

protected:
    void MoveFirstWith(const std::function<void(const T&)>& copy) override {
        std::lock_guard lock(LockObj);
        if (!First) throw std::logic_error("Buffer is empty");
        copy(*First);
        RemoveFirst();
    }

    // The three below run under LockObj.
    void RemoveFirst() {
        if (!First) return;
        auto entry = std::move(First);
        First = std::move(entry->Next);
        if (!First) Last = nullptr;
        --count_;
        pool_->Return(std::move(entry));
    }
    void Append(std::unique_ptr<T> entry) {
        entry->Next.reset();
        T* added = entry.get();
        if (Last)
            Last->Next = std::move(entry);
        else
            First = std::move(entry);
        Last = added;
        ++count_;
    }
    int CountLocked() const { return count_; }

    mutable std::mutex LockObj;
    std::shared_ptr<ILogPool<T>> pool_;
    std::unique_ptr<T> First;
    /// The tail of the chain owned through `First`; none when the buffer is empty. Only valid under LockObj.
    T* Last = nullptr;

private:
    int count_ = 0;
};

}  // namespace Diagnostics

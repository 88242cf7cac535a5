#pragma once
// The identities of the most recent errors that started sending.
#include <string>

#include "diagnostics/log_client/LRUCache.h"

namespace Diagnostics {

class ILogErrorCache {
public:
    virtual ~ILogErrorCache() = default;
    /// Remembers the identity; true when it was already among the recent ones.
    virtual bool Push(const std::string& id) = 0;
};

class LogErrorCache final : public ILogErrorCache {
public:
    explicit LogErrorCache(int capacity) : cache_(capacity) {}

    bool Push(const std::string& id) override {
        bool seen = false;
        const bool result = cache_.TryGet(id, seen);
        cache_.Set(id, true);
        return result;
    }

private:
    LRUCache<std::string, bool> cache_;
};

}  // namespace Diagnostics

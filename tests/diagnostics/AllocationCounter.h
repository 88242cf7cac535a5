#pragma once
// Counts the heap allocations made by the calling thread while a `CountAllocations` scope is open.
//
// The tests_diagnostics executable replaces the global operator new and delete (AllocationCounter.cpp): they
// forward to malloc and free, which the sanitizers intercept, and count only on a thread that opened a scope, so
// the client's worker and the test server are never counted.
#include <cstddef>

namespace diagnostics_test {

class CountAllocations {
public:
    CountAllocations();
    ~CountAllocations();
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;

    /// Allocations on this thread since the scope opened.
    std::size_t Count() const;

private:
    std::size_t start_;
};

}  // namespace diagnostics_test

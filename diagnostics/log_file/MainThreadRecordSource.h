#pragma once
// Hands the stored progress record from the main thread to the log client's worker.
//
// The preferences store belongs to the main thread. The worker asks (`Read`) and waits, bounded; the main thread
// answers in `Serve`, which costs one atomic load when nobody asked. `Close` ends a wait at once and refuses later
// questions (dispose).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Diagnostics {

class MainThreadRecordSource {
public:
    /// Runs on the main thread; nothing when there is no entry.
    using Reader = std::function<std::optional<std::string>()>;

    /// The default reader takes the "GameSettings" entry of the engine's preferences store.
    explicit MainThreadRecordSource(std::chrono::milliseconds maxWait, Reader read = {});

    /// Worker side: the record as the main thread read it. Throws std::runtime_error when it was not handed over
    /// within the wait, the reader failed, or the source is closed.
    std::optional<std::string> Read();
    /// Main-thread side: answers a pending question.
    void Serve();
    void Close();

private:
    Reader read_;
    std::chrono::milliseconds maxWait_;
    std::mutex readLock_;  // one question at a time
    std::mutex lock_;
    std::condition_variable answered_;
    std::atomic<bool> asked_{false};
    bool hasAnswer_ = false;  // the rest under lock_
    bool failed_ = false;
    bool closed_ = false;
    std::optional<std::string> answer_;
    std::string failure_;
};

}  // namespace Diagnostics

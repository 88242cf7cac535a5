/*
 * Passes a stored record from the main thread to a waiting worker. Read raises asked_ and sleeps
 * on the condition variable; Serve sees the flag, runs the reader, stores its text or failure and
 * wakes the worker. Close sets a flag that is not cleared again, so it ends a current wait and
 * makes later reads throw.
 */
#include "diagnostics/log_file/MainThreadRecordSource.h"

#include <stdexcept>

#include "diagnostics/log_file/UserSettingsProvider.h"
#include "engine/platform/PreferencesStore.h"

namespace Diagnostics {

MainThreadRecordSource::MainThreadRecordSource(std::chrono::milliseconds maxWait, Reader read)
    : read_(std::move(read)), maxWait_(maxWait) {
    if (!read_) {
        read_ = []() -> std::optional<std::string> {
            const std::string key = UserSettingsProvider::SETTINGS_KEY;
            if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
            return engine::PlayerPrefs::GetString(key);
        };
    }
}

std::optional<std::string> MainThreadRecordSource::Read() {
    // Taken before lock_, so a second caller queues here and its own wait time starts only after
    // the first question ends.
    std::lock_guard question(readLock_);
    std::unique_lock lock(lock_);
    if (closed_) throw std::runtime_error("the settings source is closed");
    hasAnswer_ = false;
    failed_ = false;
    answer_.reset();
    asked_.store(true);
    const bool done = answered_.wait_for(lock, maxWait_, [this] { return hasAnswer_ || closed_; });
    asked_.store(false);
    // Closing also satisfies the wait's predicate, so hasAnswer_ is needed to tell it from a real
    // answer.
    if (!done || !hasAnswer_) throw std::runtime_error("the stored settings were not handed over in time");
    hasAnswer_ = false;
    if (failed_) throw std::runtime_error("the stored settings could not be read: " + failure_);
    return std::move(answer_);
}

void MainThreadRecordSource::Serve() {
    if (!asked_.load()) return;
    std::optional<std::string> text;
    std::string failure;
    bool failed = false;
    try {
        text = read_();
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = "unknown error";
    }
    {
        std::lock_guard lock(lock_);
        // The question may have timed out while the reader ran without the lock; its result is
        // then dropped.
        if (!asked_.load() || hasAnswer_) return;
        answer_ = std::move(text);
        failed_ = failed;
        failure_ = std::move(failure);
        hasAnswer_ = true;
    }
    answered_.notify_all();
}

void MainThreadRecordSource::Close() {
    {
        std::lock_guard lock(lock_);
        closed_ = true;
    }
    answered_.notify_all();
}

}  // namespace Diagnostics

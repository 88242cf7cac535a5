/*
 * Keeps string preferences in memory and saves them as JSON from a background thread. Set, Delete
 * and DeleteAll change entries_ and raise dirty_; EndFrame copies the map into pending_, and
 * WriterLoop takes that copy and passes it to WriteFile. The hand-over fields pending_, writing_,
 * stop_ and writes_ are shared under mutex_; entries_ and dirty_ have no lock, so calls that touch
 * them must come from one thread at a time. PlayerPrefs forwards to whichever store is current.
 */
#include "engine/platform/PreferencesStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <stdexcept>

#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Reads errno, so call it directly after the failed system call, before another call can overwrite
// the value.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

// A write may accept only part of the data: if 4 of 10 bytes go through, the next round offers the
// remaining 6 from offset 4. An interruption by a signal is retried.
void WriteAll(int fd, const std::string& text, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", path);
        }
        done += static_cast<std::size_t>(n);
    }
}

// A rename is durable only once the folder holding the name is synced. This is best effort: a
// folder that cannot be opened is skipped without an error.
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A bare name such as "prefs.json" has an empty parent path, which stands for the working
// directory.
std::filesystem::path Folder(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

/// Temporaries of `file` are `<file>.tmp-<random>`; `<file>.tmp` is the single name older builds used.
std::string TemporaryPrefix(const std::filesystem::path& file) { return file.filename().string() + ".tmp"; }

/// Writes `text` to a new temporary of `file` and syncs it; returns its path. The name is random and created
/// exclusively, never through a symbolic link: whatever sits in the folder under a guessable name is not touched.
std::filesystem::path WriteTemporary(const std::filesystem::path& file, const std::string& text) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[20];
        std::snprintf(suffix, sizeof suffix, "-%08x%08x", random(), random());
        const auto temp = Folder(file) / (TemporaryPrefix(file) + suffix);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            Fail("Cannot create", temp);
        }
        try {
            WriteAll(fd, text, temp);
            // The data must reach the disk before the caller renames the file; otherwise a crash
            // could leave the final name on incomplete content.
            if (::fsync(fd) != 0) Fail("Cannot sync", temp);
        } catch (...) {
            ::close(fd);
            ::unlink(temp.c_str());
            throw;
        }
        ::close(fd);
        return temp;
    }
    throw std::runtime_error("Cannot create a temporary file next to " + file.string());
}

/// Moves `from` to `to` unless `to` exists (in any form: a file, a folder, a link); false when it exists.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // These two codes mean that the file system or kernel lacks the no-replace rename; other
    // errors, such as missing permission, are final.
    if (errno != EINVAL && errno != ENOSYS) Fail("Cannot move " + from.string() + " to", to);
    // a file system without the no-replace rename: a hard link fails just as well on a taken name
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        Fail("Cannot move " + from.string() + " to", to);
    }
    ::unlink(from.c_str());
    return true;
}

/// Moves `from` to `<base>-<UTC time>`, or to that name with "-2", "-3"... when it is taken; returns the new path.
std::filesystem::path MoveToTimedName(const std::filesystem::path& from, const std::filesystem::path& base) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string stem = base.string() + "-" + stamp;
    for (int n = 1; n <= 1000; ++n) {
        const std::filesystem::path to = n == 1 ? stem : stem + "-" + std::to_string(n);
        if (MoveWithoutReplacing(from, to)) {
            SyncDirectory(Folder(to));
            return to;
        }
    }
    throw std::runtime_error("Cannot find a free name for " + stem);
}

/// Removes the temporaries of `file` that an earlier run left (killed while writing). Only names are removed,
/// never what a link points to; folders are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    std::error_code ec;
    const std::string prefix = TemporaryPrefix(file);
    for (const auto& entry : std::filesystem::directory_iterator(Folder(file), ec)) {
        const std::string name = entry.path().filename().string();
        // The dash matters: for "prefs.json" this matches "prefs.json.tmp" and
        // "prefs.json.tmp-1a2b" but leaves "prefs.json.tmpl" alone.
        if (name != prefix && !name.starts_with(prefix + "-")) continue;
        // is_directory follows links, so the second test is what lets a link to a folder be
        // removed as a link.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) continue;
        if (::unlink(entry.path().c_str()) == 0)
            Log::Warning("Removed the temporary file " + entry.path().string() + " of an unfinished save.");
    }
}

}  // namespace

// Starts no writer thread; a writer_ that is not joinable is how the other methods recognise an
// in-memory store.
PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {
    RemoveStaleTemporaries(file_);
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        try {
            const auto json = nlohmann::json::parse(text.str());
            if (!json.is_object()) throw std::runtime_error("the top level is not an object");
            for (const auto& [key, value] : json.items()) {
                if (!value.is_string()) throw std::runtime_error("entry '" + key + "' is not a string");
                entries_[key] = value.get<std::string>();
            }
        } catch (const std::exception& e) {
            // Entries read before the bad one are already in the map; dropping them avoids a
            // half-loaded store.
            entries_.clear();
            auto base = file_;
            base += ".broken";
            try {
                const auto aside = MoveToTimedName(file_, base);
                Log::Error("Preferences store " + file_.string() + " is unreadable (" + e.what() + "); kept as " +
                           aside.string() + ", starting empty.");
            } catch (const std::exception& moveError) {
                // Saving would replace the only copy of the player's progress: this run keeps its changes in memory.
                keepsUnreadableFile_ = true;
                Log::Error("Preferences store " + file_.string() + " is unreadable (" + e.what() +
                           ") and cannot be kept under another name (" + moveError.what() +
                           "); it is left as it is, starting empty, and this run saves nothing.");
            }
        }
    }
    // Started last, because the writer reads file_ and keepsUnreadableFile_ without a lock.
    writer_ = std::thread([this] { WriterLoop(); });
}

// Flushes before stopping, and catches what that throws because an exception leaving a destructor
// ends the process.
PreferencesStore::~PreferencesStore() {
    if (!writer_.joinable()) return;
    try {
        Flush();
    } catch (const std::exception& e) {
        Log::Error(std::string("Preferences store not saved: ") + e.what());
    }
    {
        // Setting stop_ under the mutex keeps the writer from missing the wake-up between testing
        // its condition and going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

std::optional<std::string> PreferencesStore::Get(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

std::string PreferencesStore::Get(const std::string& key, const std::string& fallback) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? fallback : it->second;
}

bool PreferencesStore::Has(const std::string& key) const { return entries_.contains(key); }

void PreferencesStore::Set(const std::string& key, std::string value) {
    // try_emplace leaves value untouched when the key exists, so it can still be compared and
    // moved below.
    auto [it, inserted] = entries_.try_emplace(key, std::move(value));
    if (!inserted) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

void PreferencesStore::Delete(const std::string& key) {
    if (entries_.erase(key) > 0) dirty_ = true;
}

void PreferencesStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

// The map is copied before the lock is taken, which keeps the time under the mutex short. If three
// frames hand over changes during one slow write, only the last snapshot is written after it.
void PreferencesStore::EndFrame() {
    if (!dirty_ || !writer_.joinable()) return;
    auto snapshot = std::make_unique<std::map<std::string, std::string>>(entries_);
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(snapshot);  // an older snapshot not yet written is superseded
    }
    dirty_ = false;
    wake_.notify_one();
}

void PreferencesStore::Flush() {
    if (!writer_.joinable()) {
        dirty_ = false;
        return;
    }
    EndFrame();
    std::unique_lock lock(mutex_);
    // Both tests are needed: pending_ becomes null as soon as the writer takes the snapshot, while
    // the file is still being written. An unchanged store also waits here for an earlier
    // hand-over.
    written_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::uint64_t PreferencesStore::WriteCount() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

void PreferencesStore::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_; });
        // Awake with nothing pending means stop_ is set; a snapshot handed over before the stop is
        // written first.
        if (!pending_) return;
        auto snapshot = std::move(pending_);
        writing_ = true;
        // Released during the disk work so that EndFrame can replace pending_ without waiting.
        lock.unlock();
        try {
            WriteFile(*snapshot);
        } catch (const std::exception& e) {
            // An exception leaving the thread function would end the process, so a failure is
            // logged here.
            Log::Error(std::string("Preferences store write failed: ") + e.what());
        }
        lock.lock();
        writing_ = false;
        ++writes_;
        written_.notify_all();
    }
}

void PreferencesStore::WriteFile(const std::map<std::string, std::string>& entries) {
    if (keepsUnreadableFile_) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : entries) json[key] = value;
    // Invalid UTF-8 is written as the replacement character instead of making dump throw, so one
    // bad value cannot block the save.
    const std::string text = json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);

    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path());
    const auto temp = WriteTemporary(file_, text);
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        // unlink may change errno, which Fail reads.
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        Fail("Cannot replace", file_);
    }
    SyncDirectory(file_.parent_path());
}

// Does not touch the entries or the writer, and the random temporary name keeps it apart from a
// save in progress. The folder must already exist.
std::filesystem::path PreferencesStore::KeepInOwnFile(const std::string& name, const std::string& text) const {
    if (file_.empty()) throw std::runtime_error("an in-memory store has no folder");
    const auto temp = WriteTemporary(file_, text);
    try {
        return MoveToTimedName(temp, Folder(file_) / name);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

// ---- PlayerPrefs ----

namespace {
std::shared_ptr<PreferencesStore>& Current() {
    static std::shared_ptr<PreferencesStore> store;
    return store;
}
// Replacing the store runs its destructor if this was the last owner, which flushes changes and
// joins the writer.
StaticReset resetPrefs{[] { Current() = std::make_shared<PreferencesStore>(); }};
}  // namespace

void PlayerPrefs::Use(std::shared_ptr<PreferencesStore> store) { Current() = std::move(store); }

// Falls back to an in-memory store when none is set. The reference lasts only while something owns
// the store, so do not hold it across Use or a reset.
PreferencesStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) store = std::make_shared<PreferencesStore>();
    return *store;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return Store().Get(key, fallback);
}
void PlayerPrefs::SetString(const std::string& key, std::string value) { Store().Set(key, std::move(value)); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Flush(); }

}  // namespace engine

#pragma once
// The key-value preferences store: string entries by key, kept in one JSON file.
//
// Writes are atomic (a temporary file is written and synced, then renamed over the store), so a crash at any
// moment leaves either the old or the new file. Changes are persisted at most once per frame by `EndFrame`, which
// hands a snapshot to a background writer; the frame never waits for the disk. `Flush` writes synchronously.
//
// One store per file at a time: the caller holds the folder's `DataFolderLock` while a file-backed store lives.
// Each write uses a temporary of its own (`<file>.tmp-<random>`, created exclusively and never through a link), and
// the constructor removes temporaries that killed runs left behind.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class PreferencesStore {
public:
    /// Opens (or creates on the first write) the store at `file`. A file that does not parse is moved aside to a
    /// name of its own, `<file>.broken-<UTC time>` ("preferences.json.broken-20261226T194100Z", then "-2", "-3"...
    /// within one second), with an error log, and the store starts empty. When it cannot be moved aside (a
    /// read-only folder) the error log says so and the store never writes: the unreadable file stays as it is.
    explicit PreferencesStore(std::filesystem::path file);
    /// An in-memory store that never touches the disk (tests).
    PreferencesStore();
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    std::optional<std::string> Get(const std::string& key) const;
    std::string Get(const std::string& key, const std::string& fallback) const;
    bool Has(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Delete(const std::string& key);
    void DeleteAll();
    const std::map<std::string, std::string>& Entries() const { return entries_; }

    /// Hands the current entries to the writer when anything changed since the last hand-over.
    void EndFrame();
    /// Writes the current entries now and waits until they are on disk.
    void Flush();
    /// Number of completed file writes (tests and benchmarks).
    std::uint64_t WriteCount() const;

    const std::filesystem::path& File() const { return file_; }
    /// False for an in-memory store and for one whose unreadable file could not be moved aside.
    bool SavesToFile() const { return !file_.empty() && !keepsUnreadableFile_; }

    /// Writes `text` durably to a new file next to the store, named `<name>-<UTC time>` (with "-2", "-3"... when
    /// taken), and returns its path. Throws std::runtime_error when it cannot (an in-memory store has no folder).
    std::filesystem::path KeepInOwnFile(const std::string& name, const std::string& text) const;

private:
    void WriterLoop();
    void WriteFile(const std::map<std::string, std::string>& entries);

    std::filesystem::path file_;
    bool keepsUnreadableFile_ = false;  // set before the writer starts, never changed after
    std::map<std::string, std::string> entries_;
    bool dirty_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::unique_ptr<std::map<std::string, std::string>> pending_;
    bool writing_ = false;
    bool stop_ = false;
    std::uint64_t writes_ = 0;
    std::thread writer_;
};

/// The game's static access to the current store, under the name the game code uses for it.
class PlayerPrefs {
public:
    static void Use(std::shared_ptr<PreferencesStore> store);
    static PreferencesStore& Store();

    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetString(const std::string& key, std::string value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine

#include "engine/platform/PreferencesStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

void WriteAll(int fd, const std::string& text, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("Cannot write " + path.string() + ": " + std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
    }
}

void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {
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
            entries_.clear();
            auto aside = file_;
            aside += ".broken";
            std::filesystem::rename(file_, aside, ec);
            Log::Error("Preferences store " + file_.string() + " is unreadable (" + e.what() + "); kept as " +
                       aside.string() + ", starting empty.");
        }
    }
    writer_ = std::thread([this] { WriterLoop(); });
}

PreferencesStore::~PreferencesStore() {
    if (!writer_.joinable()) return;
    try {
        Flush();
    } catch (const std::exception& e) {
        Log::Error(std::string("Preferences store not saved: ") + e.what());
    }
    {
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
        if (!pending_) return;
        auto snapshot = std::move(pending_);
        writing_ = true;
        lock.unlock();
        try {
            WriteFile(*snapshot);
        } catch (const std::exception& e) {
            Log::Error(std::string("Preferences store write failed: ") + e.what());
        }
        lock.lock();
        writing_ = false;
        ++writes_;
        written_.notify_all();
    }
}

void PreferencesStore::WriteFile(const std::map<std::string, std::string>& entries) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : entries) json[key] = value;
    const std::string text = json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);

    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path());
    auto temp = file_;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("Cannot open " + temp.string() + ": " + std::strerror(errno));
    try {
        WriteAll(fd, text, temp);
        if (::fsync(fd) != 0) throw std::runtime_error("Cannot sync " + temp.string());
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    if (::rename(temp.c_str(), file_.c_str()) != 0)
        throw std::runtime_error("Cannot replace " + file_.string() + ": " + std::strerror(errno));
    SyncDirectory(file_.parent_path());
}

// ---- PlayerPrefs ----

namespace {
std::shared_ptr<PreferencesStore>& Current() {
    static std::shared_ptr<PreferencesStore> store;
    return store;
}
StaticReset resetPrefs{[] { Current() = std::make_shared<PreferencesStore>(); }};
}  // namespace

void PlayerPrefs::Use(std::shared_ptr<PreferencesStore> store) { Current() = std::move(store); }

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

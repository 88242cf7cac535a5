/*
 * Builds cloud copies from the local records or from downloaded JSON, compares their progress and
 * converts their save time. Downloaded text passes a size limit and parsing; BuildFromRemote then
 * reads the version, checks nesting and type tags, and fills a new CloudSettings, upgrading it
 * when the version differs. The copy enters the slot behind LastLoaded only after those steps, so
 * a failed load leaves the earlier one in place. Copies built from local records share them, while
 * downloaded ones have records of their own.
 */
#include "foundation/settings/CloudSettings.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/StaticState.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/DataManager.h"

namespace Settings {
namespace {

using namespace Game::Models;
using Game::Models::Airplane::AirplaneInfo;
using Game::Models::Airplane::JetFighterInfo;
using Game::Models::Airplane::Components::AddComponentsInfo;
using Game::Models::Airplane::Components::ComponentsInfo;
using Game::Models::Airplane::Components::TagValue;

std::shared_ptr<const CloudSettings>& LastLoadedSlot() {
    static std::shared_ptr<const CloudSettings> last;
    return last;
}
engine::StaticReset reset{[] { LastLoadedSlot().reset(); }};

/// 0001-01-01 to 1970-01-01 in 100-nanosecond ticks.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kUtcKindBit = std::int64_t{1} << 62;
// Keeps the low 62 bits, which drops both the UTC bit and the sign bit and leaves the plain tick
// count.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

// A tag that is absent from this list makes CheckDocument reject the whole download, so a new
// record type that writes a tag into the cloud copy needs an entry here.
const std::vector<std::string>& KnownTags() {
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> all = {
            std::string(VersionSettings::kJsonType),
            std::string(AudioSettings::kJsonType),
            std::string(CloudSettings::kJsonType),
            std::string(Game::GameSettings::kJsonType),
            std::string(FirstRunInfo::kJsonType),
            std::string(BonusActionInfo::kJsonType),
            std::string(FirebaseEventsInfo::kJsonType),
            std::string(CheckPointStartedInfo::kJsonType),
            std::string(PlayerInfo::kJsonType),
            std::string(DifficultyInfo::kJsonType),
            std::string(NuclearBombInfo::kJsonType),
            std::string(Statistics::kJsonType),
            std::string(AchievementsInfo::kJsonType),
            std::string(FlatAchievement::kJsonType),
            std::string(FloorAchievement::kJsonType),
            std::string(BoostersInfo::kJsonType),
            std::string(RocketBoosterModel::kJsonType),
            std::string(ReactiveForceBoosterModel::kJsonType),
            std::string(TimeFreezeBoosterModel::kJsonType),
            std::string(SplitTestInfo::kJsonType),
            std::string(GameModeInfos::kJsonType),
            std::string(LoadingWindowInfo::kJsonType),
            std::string(CompanyModeInfo::kJsonType),
            std::string(HardCompanyModeInfo::kJsonType),
            std::string(AntiAircraftModeInfo::kJsonType),
            std::string(AirFightModeInfo::kJsonType),
            std::string(WingSetUpData::kJsonType),
            std::string(ConstructorModeInfo::kJsonType),
            std::string(FreeModeInfo::kJsonType),
            std::string(PilotSchoolModeInfo::kJsonType),
            std::string(AirplaneInfo::kJsonType),
            std::string(JetFighterInfo::kJsonType),
            std::string(ComponentsInfo::kJsonType),
            std::string(AddComponentsInfo::kJsonType),
            std::string(TagValue<::Game::Airplane::Params::AirplaneTagName>::kJsonType),
            std::string(TagValue<::Game::Airplane::Params::AdditionalComponents>::kJsonType),
            Json::MapTag<std::string, bool>(),
            Json::MapTag<std::int32_t, bool>(),
            Json::MapTag<::Game::Params::EnemyTags, std::int32_t>(),
            Json::MapTag<::Game::Boosters::Utils::BoosterTypes, std::shared_ptr<BaseBoosterModel>>(),
        };
        return all;
    }();
    return tags;
}

[[noreturn]] void Unreadable(const std::string& reason) {
    throw JsonExtendedException(JsonOperation::Deserialize, "With [CloudSettings] type error: " + reason);
}

/// The first type tag of a document that is not a saved record's, or nullopt; also rejects documents that
/// nest too deeply to handle.
void CheckDocument(const nlohmann::ordered_json& document) {
    // An explicit stack replaces recursion, so a deeply nested document cannot exhaust the call
    // stack here. The root has depth 1; a container at kMaxDepth still passes and one level more
    // is rejected.
    std::vector<std::pair<const nlohmann::ordered_json*, int>> pending{{&document, 1}};
    while (!pending.empty()) {
        // The pair is copied out before pop_back, which destroys the element.
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (depth > JsonReader::kMaxDepth) Unreadable("nested deeper than " + std::to_string(JsonReader::kMaxDepth));
        if (current->is_object()) {
            const auto tag = current->find(std::string(kTypeTagMember));
            if (tag != current->end()) {
                if (!tag->is_string()) Unreadable("a type tag is not a text");
                const auto& text = tag->get_ref<const std::string&>();
                if (!CloudSettings::IsKnownTypeTag(text))
                    Unreadable("type tag \"" + text.substr(0, 80) + "\" is not a saved record's");
            }
        }
        if (current->is_structured())
            for (const auto& child : *current)
                if (child.is_structured()) pending.emplace_back(&child, depth + 1);
    }
}

}  // namespace

// Both records must exist even in an empty copy, because Fields dereferences the two pointers when
// a text is read into it.
CloudSettings::CloudSettings()
    : gameSettings_(std::make_shared<Game::GameSettings>()), audioSettings_(std::make_shared<AudioSettings>()) {}

CloudSettings::CloudSettings(std::shared_ptr<Game::GameSettings> gameSettings, std::shared_ptr<AudioSettings> audioSettings)
    : versionSettings_(VersionSettings::New()),
      gameSettings_(std::move(gameSettings)),
      audioSettings_(std::move(audioSettings)),
      dateSave_(ToDateSave(engine::Clock::UtcNow())) {
    // The members are tested rather than the parameters, which were moved from and are null by
    // now.
    if (!gameSettings_ || !audioSettings_) throw std::invalid_argument("A cloud copy needs a progress and a volume record");
}

CloudSettings CloudSettings::New() {
    return CloudSettings(std::make_shared<Game::GameSettings>(Game::GameSettings::New()),
                         std::make_shared<AudioSettings>(AudioSettings::New()));
}

CloudSettings CloudSettings::BuildFromLocal() {
    if (!CurrentRecords::Progress() || !CurrentRecords::Volume())
        throw std::logic_error("The local records are not loaded: no cloud copy can be built");
    // The records are shared, not cloned: ToText writes their values at the time of its call,
    // while DateSave stays at the moment of building.
    return CloudSettings(CurrentRecords::Progress(), CurrentRecords::Volume());
}

std::shared_ptr<const CloudSettings> CloudSettings::BuildFromRemoteText(std::string_view text) {
    // The size is checked before parsing, so an oversized text is turned away without building a
    // document from it.
    if (text.size() > MAX_TEXT_BYTES)
        Unreadable("the text has " + std::to_string(text.size()) + " bytes, more than " + std::to_string(MAX_TEXT_BYTES));
    std::string reason;
    auto document = DataManager::ParseObject(text, &reason);
    if (!document) Unreadable(reason);
    return BuildFromRemote(*document);
}

std::shared_ptr<const CloudSettings> CloudSettings::BuildFromRemote(const nlohmann::ordered_json& remoteJObject) {
    // A missing or unusable version raises std::invalid_argument from here, outside the try block,
    // so it is not turned into a JsonExtendedException.
    const std::int32_t version = Settings::Extensions::GetSettingsVersion(remoteJObject);
    CheckDocument(remoteJObject);
    auto copy = std::make_shared<CloudSettings>();
    try {
        if (version == VersionSettings::LAST_VERSION) {
            // The size is measured again because a caller may pass a document directly, and
            // because the text written here can differ in length from the downloaded one.
            const std::string text = remoteJObject.dump();
            if (text.size() > MAX_TEXT_BYTES) Unreadable("the copy is larger than " + std::to_string(MAX_TEXT_BYTES) + " bytes");
            Json::FromText(text, *copy);
        } else {
            // The defaults form the base and the download is merged onto them, so members that an
            // older copy lacks keep their New() values. The test above is for inequality, so a
            // version number higher than the current one takes this path too.
            auto merged = DataManager::ToDocument(New());
            DataManager::Merge(merged, remoteJObject);
            const std::string text = merged.dump();
            if (text.size() > MAX_TEXT_BYTES) Unreadable("the copy is larger than " + std::to_string(MAX_TEXT_BYTES) + " bytes");
            Json::FromText(text, *copy);
            // HardUpdate needs the version the copy was saved with, so the Id is raised only
            // afterwards. A copy of version 112 runs the update with 112 and then carries
            // LAST_VERSION.
            Game::GameSettings::HardUpdate(version, *copy->gameSettings_);
            copy->versionSettings_.Id = VersionSettings::LAST_VERSION;
        }
    } catch (const JsonReadError& e) {
        Unreadable(e.what());
    }
    copy->gameSettings_->EnsureAirplaneRecords();
    // Storing comes last, since everything above may throw. The slot and the caller share this one
    // object, and both see it as const.
    LastLoadedSlot() = copy;
    return copy;
}

// The reference is to the slot itself, so it shows a later load or a reset. Copy the pointer to
// hold on to one particular copy.
const std::shared_ptr<const CloudSettings>& CloudSettings::LastLoaded() { return LastLoadedSlot(); }

int CloudSettings::CompareTo(const CloudSettings* other) const {
    if (!other) return 1;
    // A nonzero result from the statistics ends the comparison; the game-mode values only break a
    // tie.
    if (int c = gameSettings_->statistics.CompareTo(other->gameSettings_->statistics)) return c;
    return gameSettings_->gameModeInfos.CompareTo(other->gameSettings_->gameModeInfos);
}

std::chrono::system_clock::time_point CloudSettings::DateSaveTime() const {
    // a downloaded value may lie beyond what a time point holds: it is clamped to the representable range
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Half the clock's range leaves room to add the epoch offset without overflow. With a
    // nanosecond clock the limit is about 4.6e16 ticks, or some 146 years on either side of 1970.
    constexpr std::int64_t kLimit = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::duration::max()).count() / 2;
    // The mask must come before the clamp, because bit 62 alone would push every UTC value to the
    // upper limit. A stored 0 ends at the lower limit.
    const std::int64_t ticks = std::clamp(dateSave_ & kTicksMask, kUnixEpochTicks - kLimit, kUnixEpochTicks + kLimit);
    const auto sinceUnix = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks - kUnixEpochTicks);
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceUnix));
}

std::int64_t CloudSettings::ToDateSave(std::chrono::system_clock::time_point time) {
    const auto sinceUnix =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(time.time_since_epoch());
    // The tick count stays below bit 62 for ordinary dates, so the OR acts as an addition that the
    // mask in DateSaveTime undoes. The start of 1970 gives 621355968000000000 with bit 62 set,
    // which is 5233041986427387904.
    return (sinceUnix.count() + kUnixEpochTicks) | kUtcKindBit;
}

bool CloudSettings::IsKnownTypeTag(std::string_view tag) {
    for (const auto& known : KnownTags())
        if (known == tag) return true;
    return false;
}

namespace Extensions {

std::int32_t GetSettingsVersion(const nlohmann::ordered_json& jObject) {
    // The lambda always throws; its integer return type only lets the checks below write "return
    // fail(...)".
    const auto fail = [](const std::string& value) -> std::int32_t {
        const std::string message = "Unable to cast Version value \"" + value + "\" to Int32";
        engine::Log::Error(message);
        throw std::invalid_argument(message);
    };
    if (!jObject.is_object()) return fail("NO KEY AT JSON");
    const auto record = jObject.find(std::string(VersionSettings::JSON_CLASS_NAME));
    if (record == jObject.end() || !record->is_object()) return fail("NO KEY AT JSON");
    const auto id = record->find(std::string(VersionSettings::JSON_VALUE_NAME));
    if (id == record->end()) return fail("NO KEY AT JSON");
    if (id->is_number_integer()) {
        if (id->is_number_unsigned()) {
            const auto value = id->get<std::uint64_t>();
            // The range is checked at 64 bits before narrowing, since 4294967410 cut to 32 bits
            // would pass as version 114. Negative values that fit are returned as they are.
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(value);
        } else {
            const auto value = id->get<std::int64_t>();
            if (std::in_range<std::int32_t>(value)) return static_cast<std::int32_t>(value);
        }
    }
    // Text is refused even when it holds digits, so "114" in quotes fails. At most 80 bytes of it
    // go into the message and the log.
    if (id->is_string()) return fail(id->get<std::string>().substr(0, 80));
    // Out-of-range integers, fractions, booleans and null end here. An object or array is reported
    // by its type name alone, which avoids writing out a possibly large value.
    return fail(id->is_structured() ? std::string(id->type_name()) : id->dump().substr(0, 80));
}

}  // namespace Extensions

}  // namespace Settings

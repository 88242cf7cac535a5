#pragma once
// The saved achievement entries of the progress record ("achievementsInfo").
//
// Entries are shared objects: the achievement manager keeps its lists of still-locked entries pointing at the
// entries of this list, so that setting `Unlocked` on one is seen by both. Copying an `AchievementsInfo` copies
// its entries (a copied progress record never shares entries with the original).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common/AchievementMarkers.h"
#include "foundation/settings/JsonText.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models {

/// Each member carries its group (`Common::EnumExtension::GetAchievementGroup`); every step count is its group's
/// default.
enum class AchievementTypes : std::int32_t {
    SafeLand = 0, EmptyFuelLand = 1, Swimmer = 2, Climber = 3, HellBent = 4, BlackEye = 5,
    BetterSafeThanSorry = 6, CropperHater = 7, Skittle = 8, Kamikaze = 9, LuckyOne = 10,
};
WL_ENUM(AchievementTypes, SafeLand, EmptyFuelLand, Swimmer, Climber, HellBent, BlackEye, BetterSafeThanSorry,
        CropperHater, Skittle, Kamikaze, LuckyOne)

/// `Flat`: single-step (default step count 1); `Floor`: multi-step (default step count 3), read through
/// `Common::EnumExtension::GetAchievementGroupDefaultStepsCount`.
enum class AchievementGroups : std::int32_t { Flat = 0, Floor = 1 };
WL_ENUM(AchievementGroups, Flat, Floor)

/// The members' markers (EnumMarkers.h).
const Common::EnumMarkers<AchievementTypes>& EnumMarkersOf(AchievementTypes*);
const Common::EnumMarkers<AchievementGroups>& EnumMarkersOf(AchievementGroups*);

class BaseAchievement;

/// Equal when both are the same object; never equal when either is absent or their kinds differ; two flat
/// entries when their types are equal; two floor entries when their types and levels are equal.
class BaseAchievementTypeEqualityComparer {
public:
    bool Equals(const BaseAchievement* a, const BaseAchievement* b) const;
    bool operator()(const BaseAchievement* a, const BaseAchievement* b) const { return Equals(a, b); }
    /// The achievement type's integer value.
    std::size_t Hash(const BaseAchievement& entry) const;
};

class BaseAchievement {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.BaseAchievement";
    static const BaseAchievementTypeEqualityComparer Comparer;

    virtual ~BaseAchievement() = default;

    AchievementTypes Type() const { return achievementType_; }
    bool Unlocked() const { return unlocked_; }
    /// Stores the flag, tells the achievement manager and queues a save (also when the value did not change).
    void SetUnlocked(bool value);
    /// The online service's id (not stored).
    const std::string& GpgsKey() const { return gpgsKey_; }
    void SetGpgsKey(std::string key) { gpgsKey_ = std::move(key); }

    /// Takes the service id from the configured twin `source` (a floor entry also takes its bound).
    virtual void Update(const BaseAchievement& source);
    /// Which kind of entry this is.
    virtual AchievementGroups Group() const = 0;
    virtual std::shared_ptr<BaseAchievement> Clone() const = 0;

    virtual void WriteJson(JsonWriter& writer) const = 0;
    /// Builds a `FlatAchievement` or a `FloorAchievement` by its tag; null gives nullptr.
    static std::shared_ptr<BaseAchievement> ReadJson(JsonReader& reader);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("achievementType", self.achievementType_);
        v("unlocked", self.unlocked_);
    }

protected:
    BaseAchievement() = default;
    BaseAchievement(AchievementTypes type, bool unlocked, std::string gpgsKey)
        : achievementType_(type), unlocked_(unlocked), gpgsKey_(std::move(gpgsKey)) {}
    BaseAchievement(const BaseAchievement&) = default;
    BaseAchievement& operator=(const BaseAchievement&) = default;

private:
    AchievementTypes achievementType_{};
    bool unlocked_ = false;
    std::string gpgsKey_;
};

class FlatAchievement final : public BaseAchievement {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.FlatAchievement";

    FlatAchievement() = default;
    explicit FlatAchievement(AchievementTypes type, bool unlocked = false, std::string gpgsKey = {})
        : BaseAchievement(type, unlocked, std::move(gpgsKey)) {}

    AchievementGroups Group() const override { return AchievementGroups::Flat; }
    std::shared_ptr<BaseAchievement> Clone() const override { return std::make_shared<FlatAchievement>(*this); }
    void WriteJson(JsonWriter& writer) const override { Json::Codec<FlatAchievement>::Write(writer, *this); }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        BaseAchievement::Fields(Json::AsBase<BaseAchievement>(self), v);
    }
};

class FloorAchievement final : public BaseAchievement {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.FloorAchievement";

    FloorAchievement() = default;
    FloorAchievement(AchievementTypes type, std::int32_t level, std::int32_t bound, bool unlocked = false,
                     std::string gpgsKey = {})
        : BaseAchievement(type, unlocked, std::move(gpgsKey)), achievementLevel_(level), bound_(bound) {}

    std::int32_t AchievementLevel() const { return achievementLevel_; }
    std::int32_t Bound() const { return bound_; }

    void Update(const BaseAchievement& source) override;
    AchievementGroups Group() const override { return AchievementGroups::Floor; }
    std::shared_ptr<BaseAchievement> Clone() const override { return std::make_shared<FloorAchievement>(*this); }
    void WriteJson(JsonWriter& writer) const override { Json::Codec<FloorAchievement>::Write(writer, *this); }

    /// The entry's own members come first, then the base's.
    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("achievementLevel", self.achievementLevel_);
        v("bound", self.bound_);
        BaseAchievement::Fields(Json::AsBase<BaseAchievement>(self), v);
    }

private:
    std::int32_t achievementLevel_ = 0;
    std::int32_t bound_ = 0;
};

class AchievementsInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.AchievementsInfo";
    using Entries = std::vector<std::shared_ptr<BaseAchievement>>;

    AchievementsInfo() = default;
    AchievementsInfo(const AchievementsInfo& other);
    AchievementsInfo& operator=(const AchievementsInfo& other);
    AchievementsInfo(AchievementsInfo&&) noexcept = default;
    AchievementsInfo& operator=(AchievementsInfo&&) noexcept = default;

    /// One copy of each configured entry (the achievement manager's set-up list), in its order.
    static AchievementsInfo New();

    /// A copy of the entry list (the entries themselves are shared).
    Entries GetCollection() const { return achievements_; }
    /// The entries whose unlocked flag equals `unlocked`.
    Entries GetCollection(bool unlocked) const;
    /// With `searchThroughCollection`, the first entry equal to `achievement` (none: nothing happens); else
    /// `achievement` itself. A still-locked entry is unlocked.
    void Unlock(BaseAchievement& achievement, bool searchThroughCollection);
    /// Runs `change` over the entry list; when it returns true, queues a save.
    void Invoke(const std::function<bool(Entries&)>& change);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_achievements", self.achievements_);
    }

private:
    Entries achievements_;
};

}  // namespace Settings::Game::Models

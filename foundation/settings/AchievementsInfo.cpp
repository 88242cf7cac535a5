/*
 * Supplies the achievement markers and the behaviour of the saved entries: comparing, unlocking,
 * refreshing from configured twins and copying. Entries sit behind shared pointers, so
 * GetCollection hands out the live objects, whereas New and the copy operations clone them. An
 * unlock passes from AchievementsInfo to the entry's SetUnlocked, which stores the flag, informs
 * the manager hook and requests a save, in that order.
 */
#include "foundation/settings/AchievementsInfo.h"

#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordHooks.h"
#include "foundation/settings/SaveRequests.h"

namespace Settings::Game::Models {

// The unnamed pointer only selects the overload by enum type; its value is not read. The table is
// built on the first call and shared by later ones.
const Common::EnumMarkers<AchievementTypes>& EnumMarkersOf(AchievementTypes*) {
    // Every type takes its group's default step count; the names come from WL_ENUM.
    constexpr int kGroupDefault = -1;
    auto of = [](AchievementTypes type, AchievementGroups group) {
        return Common::EnumMember<AchievementTypes>{type, {}, {Common::AchievementGroupAttribute{{group, kGroupDefault}}}};
    };
    using enum AchievementTypes;
    constexpr auto Flat = AchievementGroups::Flat;
    constexpr auto Floor = AchievementGroups::Floor;
    static const Common::EnumMarkers<AchievementTypes> markers{
        of(SafeLand, Flat),       of(EmptyFuelLand, Flat),       of(Swimmer, Flat),      of(Climber, Floor),
        of(HellBent, Floor),      of(BlackEye, Floor),           of(BetterSafeThanSorry, Floor),
        of(CropperHater, Flat),   of(Skittle, Flat),             of(Kamikaze, Flat),     of(LuckyOne, Flat),
    };
    return markers;
}

const Common::EnumMarkers<AchievementGroups>& EnumMarkersOf(AchievementGroups*) {
    static const Common::EnumMarkers<AchievementGroups> markers{
        {AchievementGroups::Flat, {}, {Common::AchievementGroupDefaultStepsCountAttribute{1}}},
        {AchievementGroups::Floor, {}, {Common::AchievementGroupDefaultStepsCountAttribute{3}}},
    };
    return markers;
}

const BaseAchievementTypeEqualityComparer BaseAchievement::Comparer{};

bool BaseAchievementTypeEqualityComparer::Equals(const BaseAchievement* a, const BaseAchievement* b) const {
    // Two null pointers are identical but still count as unequal.
    if (a == b) return a != nullptr;
    if (!a || !b || a->Group() != b->Group()) return false;
    if (a->Type() != b->Type()) return false;
    // The groups are known to match here, so one check covers both downcasts. Climber at level 1
    // and Climber at level 2 are different entries.
    if (a->Group() == AchievementGroups::Floor)
        return static_cast<const FloorAchievement*>(a)->AchievementLevel() ==
               static_cast<const FloorAchievement*>(b)->AchievementLevel();
    return true;
}

std::size_t BaseAchievementTypeEqualityComparer::Hash(const BaseAchievement& entry) const {
    // The level is left out, so floor entries of one type share a hash. Equal entries still hash
    // alike, as a hash container requires.
    return static_cast<std::size_t>(static_cast<std::int32_t>(entry.Type()));
}

void BaseAchievement::SetUnlocked(bool value) {
    unlocked_ = value;
    // The flag is stored first, so the hook sees the entry in its new state.
    RecordHooks::Achievements()->AchievementUnlocked(*this);
    SaveRequests::Call<GameSettings>();
}

void BaseAchievement::Update(const BaseAchievement& source) { gpgsKey_ = source.gpgsKey_; }

// The level and the unlocked flag are kept, so refreshing from configuration does not lose saved
// progress. A source of another group has no bound to take.
void FloorAchievement::Update(const BaseAchievement& source) {
    BaseAchievement::Update(source);
    if (source.Group() == AchievementGroups::Floor) bound_ = static_cast<const FloorAchievement&>(source).bound_;
}

std::shared_ptr<BaseAchievement> BaseAchievement::ReadJson(JsonReader& reader) {
    return Json::ReadTagged<BaseAchievement, FlatAchievement, FloorAchievement>(reader);
}

AchievementsInfo::AchievementsInfo(const AchievementsInfo& other) { *this = other; }

AchievementsInfo& AchievementsInfo::operator=(const AchievementsInfo& other) {
    if (this == &other) return *this;
    // Clones gather in a local list first, so an exception while copying leaves the current
    // entries untouched. Null entries stay as null, keeping positions the same.
    Entries copies;
    copies.reserve(other.achievements_.size());
    for (const auto& entry : other.achievements_) copies.push_back(entry ? entry->Clone() : nullptr);
    achievements_ = std::move(copies);
    return *this;
}

AchievementsInfo AchievementsInfo::New() {
    AchievementsInfo info;
    // Cloning keeps later unlocks in this record from changing the configured entries.
    for (const auto& configured : RecordHooks::Achievements()->SetUpAchievements())
        if (configured) info.achievements_.push_back(configured->Clone());
    return info;
}

AchievementsInfo::Entries AchievementsInfo::GetCollection(bool unlocked) const {
    Entries selected;
    for (const auto& entry : achievements_)
        if (entry->Unlocked() == unlocked) selected.push_back(entry);
    return selected;
}

void AchievementsInfo::Unlock(BaseAchievement& achievement, bool searchThroughCollection) {
    BaseAchievement* target = &achievement;
    if (searchThroughCollection) {
        // The argument now serves only as a search key: the matching list entry is unlocked and
        // the argument itself stays as it was, unless they are the same object.
        target = nullptr;
        for (const auto& entry : achievements_) {
            if (BaseAchievement::Comparer.Equals(entry.get(), &achievement)) {
                target = entry.get();
                break;
            }
        }
        if (!target) return;
    }
    // An entry that is already unlocked is skipped, because SetUnlocked would inform the manager
    // and request a save again.
    if (!target->Unlocked()) target->SetUnlocked(true);
}

void AchievementsInfo::Invoke(const std::function<bool(Entries&)>& change) {
    // The callback edits the real list, so its changes stand even when it returns false; that
    // result only leaves out the save request.
    if (change(achievements_)) SaveRequests::Call<GameSettings>();
}

}  // namespace Settings::Game::Models

#pragma once
// The achievements of the whole run: it reconciles the saved entries of the progress record with the designer list
// (`AchievementsData`), keeps the still-locked entries, applies the unlock rules and raises `onAchievementUnlocked`
// for every entry whose unlocked flag is set. Persistent (`_dontDestroy` in scene data); started from the menu's
// persistent-services list after the settings manager, or by the game scene opened on its own.
//
// Handlers of `onAchievementUnlocked` run synchronously in subscription order: the manager's own list removal and
// the online game service's unlock (both subscribed by the first `Initialize`), then the kill components that
// subscribed later.
//
// The entries a reconciliation adds are copies of the designer entries (unlocking never touches the designer
// data), and when the settings manager replaces the progress record (`Clear`, `RewriteLocal`) the reconciliation
// runs again on the new record, without subscribing again, so the locked lists always hold entries of the record
// in use, each with its service id.
//
// Its registered instance also answers the progress record's achievement calls (statistics unlocks, the unlock
// notice, a new record's entries) from the moment it registers. `SortId` throws: unsorted lists only. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/AchievementsData.h"
#include "foundation/common/CompareExtensions.h"
#include "foundation/core/IInitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/AchievementsInfo.h"

namespace Settings {
class MainSettingsManager;
}

namespace Services::Achievements {

class AchievementsManager : public Core::Singleton<AchievementsManager>, public Core::IInitializableController {
public:
    using BaseAchievement = Settings::Game::Models::BaseAchievement;
    using FlatAchievement = Settings::Game::Models::FlatAchievement;
    using FloorAchievement = Settings::Game::Models::FloorAchievement;
    using AchievementTypes = Settings::Game::Models::AchievementTypes;
    using Entries = Settings::Game::Models::AchievementsInfo::Entries;

    /// The designer list: flat entries, then floor entries.
    engine::AssetRef<Data::AchievementsData> achievementsData;

    /// Raised with each entry whose unlocked flag was set.
    engine::Signal<BaseAchievement&> onAchievementUnlocked;

    /// Set at the end of the first `Initialize`; stays set for the run.
    static bool IsInitialized();
    /// A wait condition for routines: true once `IsInitialized`.
    static std::function<bool()> InitializeAwait();
    /// The achievement list of the progress record in use; std::logic_error when none is loaded.
    static Settings::Game::Models::AchievementsInfo& AchievementsInfo();

    std::int16_t SortId() const override;
    bool WasDestroyed() const override { return wasDestroyed_; }
    /// Reconciles the saved entries with the designer list and fills the locked lists. std::runtime_error when
    /// the designer list is missing (nothing saved is touched then).
    void Initialize() override;

    /// A flat achievement: its saved entry is unlocked when still locked.
    static void Unlock(AchievementTypes type);
    /// A floor achievement: every locked level of the type whose bound passes `compare(value, bound)` unlocks,
    /// lowest level first. A flat type ignores the value. Before `Initialize` no floor entry is locked here, so
    /// nothing happens.
    static void Unlock(AchievementTypes type, int value, Common::CompareOperation operation);
    /// Raises `onAchievementUnlocked` when a manager exists; otherwise nothing.
    static void CallAchievementUnlocked(BaseAchievement& entry);

    /// The locked flat entries, then the locked floor entries.
    Entries LockedAchievements() const;
    const std::vector<std::shared_ptr<FlatAchievement>>& LockedFlatAchievements() const {
        return _lockedFlatAchievements;
    }
    const std::vector<std::shared_ptr<FloorAchievement>>& LockedFloorAchievements() const {
        return _lockedFloorAchievements;
    }
    /// New locked copies of the designer entries, flat ones first (a new player's list is built from them).
    Entries GetSetUpAchievements() const;

    WL_FIELDS(AchievementsManager)

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Reconcile();
    void RemoveFromLockedList(BaseAchievement& entry);
    void UnlockFloor(AchievementTypes type, int value, Common::CompareOperation operation);
    void FollowRecordReplacements();

    std::vector<std::shared_ptr<FlatAchievement>> _lockedFlatAchievements;
    std::vector<std::shared_ptr<FloorAchievement>> _lockedFloorAchievements;
    engine::Signal<BaseAchievement&>::Id removeFromLocked_ = 0;
    engine::Signal<BaseAchievement&>::Id gameService_ = 0;
    engine::Ref<Settings::MainSettingsManager> recordsSource_;
    std::uint64_t recordsReplaced_ = 0;
    bool wasDestroyed_ = false;
};

}  // namespace Services::Achievements

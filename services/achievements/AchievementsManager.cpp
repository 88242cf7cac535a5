/*
 * Keeps two lists of locked entries belonging to the progress record and routes unlocks to them.
 * `Awake` installs the hook; `Initialize` fills the lists and then subscribes, and until then
 * floor unlocks find no candidates. Setting an entry's unlocked flag comes back through the hook
 * to `CallAchievementUnlocked`, whose signal trims the lists and informs the online service. Flat
 * unlocks go straight to the record and need no manager.
 */
#include "services/achievements/AchievementsManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/AchievementMarkers.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/MainSettingsManager.h"
#include "foundation/settings/RecordHooks.h"
#include "services/game_service/IOnlineGameService.h"

namespace Services::Achievements {
namespace {

using Settings::Game::Models::AchievementGroups;

// Held outside the instance, so the flag outlives a destroyed manager until the static reset
// clears it.
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}
engine::StaticReset reset{[] { Initialized() = false; }};

// Stores no manager pointer: the registered instance is looked up at the time of a call, so
// without one the unlock notice does nothing and the setup list is empty.
class ManagerHook final : public Settings::IAchievementsHook {
public:
    void Unlock(AchievementsManager::AchievementTypes type) override { AchievementsManager::Unlock(type); }
    void Unlock(AchievementsManager::AchievementTypes type, int value, Common::CompareOperation operation) override {
        AchievementsManager::Unlock(type, value, operation);
    }
    void AchievementUnlocked(AchievementsManager::BaseAchievement& entry) override {
        AchievementsManager::CallAchievementUnlocked(entry);
    }
    AchievementsManager::Entries SetUpAchievements() override {
        const auto* manager = AchievementsManager::Instance();
        return manager ? manager->GetSetUpAchievements() : AchievementsManager::Entries{};
    }
};

// Compares through `Comparer` and not by pointer, since saved and designer entries are separate
// objects.
bool EqualsAny(const AchievementsManager::BaseAchievement* entry, const AchievementsManager::Entries& list) {
    return std::any_of(list.begin(), list.end(), [entry](const auto& other) {
        return Settings::Game::Models::BaseAchievement::Comparer.Equals(entry, other.get());
    });
}

}  // namespace

bool AchievementsManager::IsInitialized() { return Initialized(); }

std::function<bool()> AchievementsManager::InitializeAwait() {
    return [] { return IsInitialized(); };
}

// The reference belongs to the record in use now; fetch it again after a replacement instead of
// keeping it.
Settings::Game::Models::AchievementsInfo& AchievementsManager::AchievementsInfo() {
    const auto& progress = Settings::CurrentRecords::Progress();
    if (!progress) throw std::logic_error("The achievements need the loaded progress record");
    return progress->achievementsInfo;
}

std::int16_t AchievementsManager::SortId() const { throw std::logic_error("Not used"); }

void AchievementsManager::Awake() {
    Core::Singleton<AchievementsManager>::Awake();
    // The base `Awake` has to run first, because it settles which instance is registered; a
    // duplicate must not take over the hook.
    if (IsRegisteredInstance()) Settings::RecordHooks::SetAchievements(std::make_shared<ManagerHook>());
}

void AchievementsManager::OnDisable() { wasDestroyed_ = true; }

void AchievementsManager::OnDestroy() {
    if (!IsRegisteredInstance()) return;
    if (auto* source = recordsSource_.Get()) source->onRecordsReplaced.Disconnect(recordsReplaced_);
    Settings::RecordHooks::SetAchievements(nullptr);
}

AchievementsManager::Entries AchievementsManager::GetSetUpAchievements() const {
    return achievementsData ? achievementsData->Achievements() : Entries{};
}

// Reconciling first means that a failure on the first call leaves the manager unsubscribed and
// uninitialized, so a later call can try again. A repeated call reconciles again, but the zero id
// test keeps the handlers from being connected twice.
void AchievementsManager::Initialize() {
    if (!IsRegisteredInstance()) return;
    Reconcile();
    if (removeFromLocked_ == 0) {
        const engine::Ref<AchievementsManager> self(this);
        removeFromLocked_ = onAchievementUnlocked.Connect([self](BaseAchievement& entry) {
            if (auto* manager = self.Get()) manager->RemoveFromLockedList(entry);
        });
        // Connected second, so the entry has left the locked list before the service hears of it.
        // The service is looked up at each unlock, and without one the step is skipped.
        gameService_ = onAchievementUnlocked.Connect([](BaseAchievement& entry) {
            if (const auto service = GameService::OnlineGameService::Current())
                service->UnlockAchievement(entry.GpgsKey());
        });
    }
    FollowRecordReplacements();
    Initialized() = true;
}

void AchievementsManager::FollowRecordReplacements() {
    auto* source = Settings::MainSettingsManager::Instance();
    // The same live source is already connected; a different one replaces it, so one source is
    // followed at a time.
    if (!source || recordsSource_.Get() == source) return;
    if (auto* old = recordsSource_.Get()) old->onRecordsReplaced.Disconnect(recordsReplaced_);
    const engine::Ref<AchievementsManager> self(this);
    recordsReplaced_ = source->onRecordsReplaced.Connect([self] {
        if (auto* manager = self.Get()) manager->Reconcile();
    });
    recordsSource_ = engine::Ref<Settings::MainSettingsManager>(source);
}

// With saved entries A, B and designer entries B, C, the first pass drops A, the second updates B
// and the third appends C, leaving B, C. The missing asset is refused before anything else because
// an empty designer list would make the first pass erase every saved entry.
void AchievementsManager::Reconcile() {
    if (!achievementsData)
        throw std::runtime_error("AchievementsManager: no AchievementsData asset; the saved achievements are kept");
    // Fresh copies: the entries appended below become the record's own, so unlocking them leaves the designer
    // list as it is.
    const Entries designer = GetSetUpAchievements();
    auto& info = AchievementsInfo();

    info.Invoke([&designer](Entries& saved) {
        const auto before = saved.size();
        std::erase_if(saved, [&designer](const auto& entry) { return !EqualsAny(entry.get(), designer); });
        return saved.size() != before;
    });
    info.Invoke([&designer](Entries& saved) {
        for (const auto& entry : saved) {
            const auto twin = std::find_if(designer.begin(), designer.end(), [&entry](const auto& d) {
                return BaseAchievement::Comparer.Equals(entry.get(), d.get());
            });
            if (twin != designer.end()) entry->Update(**twin);
        }
        return false;
    });
    info.Invoke([&designer](Entries& saved) {
        bool appended = false;
        for (const auto& entry : designer) {
            if (EqualsAny(entry.get(), saved)) continue;
            saved.push_back(entry);
            appended = true;
        }
        return appended;
    });

    // Rebuilt from nothing, so a second run neither doubles entries nor keeps those of a replaced
    // record.
    _lockedFlatAchievements.clear();
    _lockedFloorAchievements.clear();
    for (const auto& entry : info.GetCollection(false)) {
        if (auto flat = std::dynamic_pointer_cast<FlatAchievement>(entry))
            _lockedFlatAchievements.push_back(flat);
        else if (auto floor = std::dynamic_pointer_cast<FloorAchievement>(entry))
            _lockedFloorAchievements.push_back(floor);
    }
}

void AchievementsManager::Unlock(AchievementTypes type) {
    const auto group = Common::EnumExtension::GetAchievementGroup(type).AchievementGroup;
    switch (group) {
        case AchievementGroups::Flat: {
            const auto& progress = Settings::CurrentRecords::Progress();
            if (!progress) return;
            // The probe just names the type; the record unlocks its own entry.
            FlatAchievement probe(type);
            progress->achievementsInfo.Unlock(probe, true);
            return;
        }
        case AchievementGroups::Floor: {
            auto* manager = Instance();
            if (!manager) return;
            const bool candidates =
                std::any_of(manager->_lockedFloorAchievements.begin(), manager->_lockedFloorAchievements.end(),
                            [type](const auto& entry) { return entry->Type() == type; });
            // Without a value the bound cannot be tested, so this is an error while a locked level
            // of the type remains; with none left, the call passes quietly.
            if (candidates)
                throw std::invalid_argument("The floor achievement \"" + Common::EnumMemberName(type) +
                                            "\" needs its value and compare operation");
            return;
        }
    }
    throw std::invalid_argument("Unexpected group type \"" + Common::EnumMemberName(group) + "\"");
}

void AchievementsManager::Unlock(AchievementTypes type, int value, Common::CompareOperation operation) {
    const auto group = Common::EnumExtension::GetAchievementGroup(type).AchievementGroup;
    switch (group) {
        case AchievementGroups::Flat:
            Unlock(type);
            return;
        case AchievementGroups::Floor:
            if (auto* manager = Instance()) manager->UnlockFloor(type, value, operation);
            return;
    }
    throw std::invalid_argument("Unexpected group type \"" + Common::EnumMemberName(group) + "\"");
}

// With bounds 10, 25 and 100, the value 50 and a greater-or-equal comparison, 10 and 25 unlock and
// 100 stays locked. The value is the left operand, so swapping the two would reverse the rule.
void AchievementsManager::UnlockFloor(AchievementTypes type, int value, Common::CompareOperation operation) {
    // A copy: each unlock takes its entry out of the locked list while this runs.
    std::vector<std::shared_ptr<FloorAchievement>> passed;
    for (const auto& entry : _lockedFloorAchievements)
        if (entry->Type() == type && Common::CompareExtensions::Compare(operation, value, entry->Bound()))
            passed.push_back(entry);
    // Sets the order in which handlers hear of the levels; equal levels keep their list order.
    std::stable_sort(passed.begin(), passed.end(),
                     [](const auto& a, const auto& b) { return a->AchievementLevel() < b->AchievementLevel(); });
    // The flag is tested again because a handler of an earlier unlock may have unlocked this entry
    // in the meantime.
    for (const auto& entry : passed)
        if (!entry->Unlocked()) entry->SetUnlocked(true);
}

void AchievementsManager::CallAchievementUnlocked(BaseAchievement& entry) {
    if (auto* manager = Instance()) manager->onAchievementUnlocked(entry);
}

// Matches by address, so an equal copy or an entry of a replaced record removes nothing. The cast
// picks the list, and an entry of neither kind is an error.
void AchievementsManager::RemoveFromLockedList(BaseAchievement& entry) {
    if (dynamic_cast<FlatAchievement*>(&entry)) {
        std::erase_if(_lockedFlatAchievements, [&entry](const auto& locked) { return locked.get() == &entry; });
    } else if (dynamic_cast<FloorAchievement*>(&entry)) {
        std::erase_if(_lockedFloorAchievements, [&entry](const auto& locked) { return locked.get() == &entry; });
    } else {
        throw std::invalid_argument(std::string("Unexpected type of Achievement: ") + typeid(entry).name());
    }
}

// The vector is new, but its pointers lead to the live entries.
AchievementsManager::Entries AchievementsManager::LockedAchievements() const {
    Entries locked(_lockedFlatAchievements.begin(), _lockedFlatAchievements.end());
    locked.insert(locked.end(), _lockedFloorAchievements.begin(), _lockedFloorAchievements.end());
    return locked;
}

}  // namespace Services::Achievements

WL_DEFINE_FIELDS(Services::Achievements::AchievementsManager,
                 Core::Singleton<Services::Achievements::AchievementsManager>, achievementsData)

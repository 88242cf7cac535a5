/*
 * Turns an enemy's destruction into achievement unlocks. Start runs a coroutine that narrows the
 * type list once the manager is ready, and only then subscribes to the armor and the manager. From
 * there either signal can end the component's life, and the removing_ flag keeps a later signal
 * from acting on a component that is already on its way out.
 */
#include "aircraft/achievements/BaseKillFlatAchievement.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/FieldCodec.h"
#include "services/achievements/AchievementsManager.h"

namespace Game::Achievements {

using Services::Achievements::AchievementsManager;
using Settings::Game::Models::AchievementTypes;

namespace {
/// Delay before a component with nothing left to unlock removes itself, in seconds.
constexpr float kIdleRemoveDelay = 0.1f;
}  // namespace

void BaseKillFlatAchievement::Start() { StartCoroutine(SetUpWhenReady()); }

engine::Routine BaseKillFlatAchievement::SetUpWhenReady() {
    auto ready = AchievementsManager::InitializeAwait();
    co_await engine::WaitUntil(ready);
    auto* manager = AchievementsManager::Instance();
    std::vector<AchievementTypes> kept;
    // Without a manager the kept list stays empty, so the component takes the same removal path as
    // one with nothing left to unlock.
    if (manager) {
        for (const auto& locked : manager->LockedFlatAchievements()) {
            const auto type = locked->Type();
            // The second search drops duplicates. With wanted types {A, B, A} and locked types {B,
            // C, A}, the result is {B, A}.
            if (std::find(achievementTypes.begin(), achievementTypes.end(), type) != achievementTypes.end() &&
                std::find(kept.begin(), kept.end(), type) == kept.end())
                kept.push_back(type);
        }
    }
    achievementTypes = kept;
    if (achievementTypes.empty()) {
        removing_ = true;
        engine::Runtime::Current().Destroy(this, kIdleRemoveDelay);
        co_return;
    }
    // An armor set in the scene wins over the one on this object. If neither exists, only the
    // manager's event is subscribed.
    if (!EnemyArmor)
        EnemyArmor =
            engine::Ref<Fight::Armor::EnemyArmorController>(GetComponent<Fight::Armor::EnemyArmorController>());
    manager_ = engine::Ref<AchievementsManager>(manager);
    SetUpSubscriptions();
}

void BaseKillFlatAchievement::SetUpSubscriptions() {
    // The callbacks hold a reference that they check on each call, not a bare pointer, so a signal
    // raised after the component has gone does nothing.
    const engine::Ref<BaseKillFlatAchievement> self(this);
    if (auto* armor = EnemyArmor.Get()) {
        armorConnection_ = ArmorEvent(*armor).Connect([self] {
            if (auto* component = self.Get()) component->UnlockAchievements();
        });
        // Remembers the controller that was really connected, because EnemyArmor is public and may
        // be changed before the disconnect.
        subscribedArmor_ = EnemyArmor;
    }
    if (auto* manager = manager_.Get()) {
        unlockConnection_ =
            manager->onAchievementUnlocked.Connect([self](Settings::Game::Models::BaseAchievement& entry) {
                if (auto* component = self.Get()) component->OnAchievementUnlocked(entry);
            });
    }
}

void BaseKillFlatAchievement::ResetSubscriptions() {
    if (auto* armor = subscribedArmor_.Get()) ArmorEvent(*armor).Disconnect(armorConnection_);
    if (auto* manager = manager_.Get()) manager->onAchievementUnlocked.Disconnect(unlockConnection_);
    armorConnection_ = 0;
    unlockConnection_ = 0;
}

void BaseKillFlatAchievement::UnlockAchievements() {
    if (removing_) return;
    // Iterates over a copy: if Unlock raises the manager's event at once, OnAchievementUnlocked
    // erases from achievementTypes while this loop runs.
    const auto types = achievementTypes;
    for (const auto type : types) AchievementsManager::Unlock(type);
    removing_ = true;
    engine::Runtime::Current().Destroy(this);
}

void BaseKillFlatAchievement::OnAchievementUnlocked(Settings::Game::Models::BaseAchievement& entry) {
    if (removing_ || entry.Group() != Settings::Game::Models::AchievementGroups::Flat) return;
    std::erase(achievementTypes, entry.Type());
    if (!achievementTypes.empty()) return;
    removing_ = true;
    engine::Runtime::Current().Destroy(this);
}

void BaseKillFlatAchievement::OnDestroy() { ResetSubscriptions(); }

}  // namespace Game::Achievements

WL_DEFINE_FIELDS(Game::Achievements::BaseKillFlatAchievement, engine::Behaviour, achievementTypes, EnemyArmor)
WL_DEFINE_FIELDS(Game::Achievements::AnyWayKillFlatAchievement, Game::Achievements::BaseKillFlatAchievement)
WL_DEFINE_FIELDS(Game::Achievements::ContactKillFlatAchievement, Game::Achievements::BaseKillFlatAchievement)

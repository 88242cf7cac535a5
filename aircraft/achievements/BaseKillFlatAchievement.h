#pragma once
// A component on an enemy object that unlocks flat achievements when that enemy is destroyed (its subclass says
// how: any way, or by the player's airplane's contact).
//
// When it starts it waits until the achievement manager is ready, then keeps only those of its types that are
// still locked (in the locked list's order). With none left it removes itself 0.1 s later and subscribes to
// nothing. Otherwise it subscribes its enemy's armor event (the subclass) and the manager's unlock event: a type
// unlocked elsewhere is dropped, and the component removes itself once its list is empty. The destruction unlocks
// every type left, then the component removes itself. Its subscriptions end when it is destroyed; an armor
// controller or manager already gone is ignored then.
#include <vector>

#include "aircraft/armor/EnemyArmorController.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/settings/AchievementsInfo.h"

namespace Services::Achievements {
class AchievementsManager;
}

namespace Game::Achievements {

class BaseKillFlatAchievement : public engine::Behaviour {
public:
    /// Flat achievement types this enemy's destruction unlocks.
    std::vector<Settings::Game::Models::AchievementTypes> achievementTypes;
    /// The enemy's armor; when not set, the one on this object.
    engine::Ref<Fight::Armor::EnemyArmorController> EnemyArmor;

    /// The enemy was destroyed: unlocks every type of the list, then removes the component.
    void UnlockAchievements();

    WL_FIELDS(BaseKillFlatAchievement)

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void SetUpSubscriptions();
    virtual void ResetSubscriptions();
    /// The armor event this subclass unlocks on.
    virtual engine::Signal<>& ArmorEvent(Fight::Armor::EnemyArmorController& armor) = 0;

private:
    engine::Routine SetUpWhenReady();
    void OnAchievementUnlocked(Settings::Game::Models::BaseAchievement& entry);

    engine::Ref<Services::Achievements::AchievementsManager> manager_;
    engine::Ref<Fight::Armor::EnemyArmorController> subscribedArmor_;
    engine::Signal<>::Id armorConnection_ = 0;
    engine::Signal<Settings::Game::Models::BaseAchievement&>::Id unlockConnection_ = 0;
    bool removing_ = false;
};

/// Unlocks when the enemy is destroyed in any way (`EnemyArmorController::onDestroy`).
class AnyWayKillFlatAchievement : public BaseKillFlatAchievement {
public:
    WL_FIELDS(AnyWayKillFlatAchievement)

protected:
    engine::Signal<>& ArmorEvent(Fight::Armor::EnemyArmorController& armor) override { return armor.onDestroy; }
};

/// Unlocks when the player's airplane's contact destroyed the enemy (`EnemyArmorController::onContactDestroy`,
/// raised before the destruction event).
class ContactKillFlatAchievement : public BaseKillFlatAchievement {
public:
    WL_FIELDS(ContactKillFlatAchievement)

protected:
    engine::Signal<>& ArmorEvent(Fight::Armor::EnemyArmorController& armor) override { return armor.onContactDestroy; }
};

}  // namespace Game::Achievements

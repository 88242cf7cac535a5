#pragma once
// The combat range's services beside the `FlightRange` that flies the airplane: the runtime resources the game
// scene's resource keeper hands out elsewhere (the flak shells by name, the hit spark under every armor), and a log
// of what the range's targets and the player airplane go through, as "[CombatRange]: " lines with the game time, so
// a scripted run of the executable can be checked from its log. Each ground target's kill
// is logged with its kill score, each armor of the airplane the first time it loses hit points, and every change
// of the airplane's alive status. Not a game mode: the game scene's statistics replace it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"

namespace Game::Scenario {

class CombatRange : public engine::Behaviour {
public:
    /// The template folders of the runtime resources (under assets/resources), each resource by its object name.
    std::string missileFolder = "RuntimeResources/Missile";
    std::string hitSparkTemplate = "RuntimeResources/BulletHit/BulletHit";

    /// Ground targets destroyed so far.
    int Destroyed() const { return destroyed_; }

    WL_FIELDS(CombatRange)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine WatchAirplane();
    static void Line(const std::string& text);

    std::vector<engine::Ref<engine::Component>> hitArmors_;
    int destroyed_ = 0;
    int aliveStatus_ = 0;
    bool watching_ = false;
};

}  // namespace Game::Scenario

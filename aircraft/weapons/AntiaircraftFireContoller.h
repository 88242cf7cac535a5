#pragma once
// A ground machine gun that fires on its own from its start, at its own angle within `dispersionAngle`; one line
// shows its last shot for half a shot period. It hits any armor on the hit collider's own object: an armor
// without lanes (a bot's) always, an armor with lanes when one of them is the shot's lane.
#include <cstdint>

#include <glm/vec2.hpp>

#include "aircraft/weapons/GroundFireController.h"
#include "engine/render/LineRenderer.h"

namespace Game::Airplane::Weapons {

class AntiaircraftFireContoller : public GroundFireController {
public:
    /// The gun's rotation when it started (degrees).
    float BaseAngle() const { return _baseAngle; }
    void SetDamage(std::int32_t value) { damage_ = value; }
    /// Clears the line.
    void ClearLine();

    WL_FIELDS(AntiaircraftFireContoller)
    WL_METHODS(AntiaircraftFireContoller, GroundFireController, WL_METHOD(AntiaircraftFireContoller, ClearLine))

protected:
    void Start() override;
    FireData NextShot() override;
    Fight::Armor::ISimpleArmor* Eligible(const engine::RaycastHit2D& hit, std::int32_t lane) const override;
    void ShowTracer(glm::vec2 start, glm::vec2 end) override;
    void TracksOn() override;
    void TracksOff() override;

private:
    /// Minimum and maximum added to the base angle (degrees).
    glm::vec2 dispersionAngle{0.0f};
    std::int32_t hardModeDamage = 0;
    engine::Ref<engine::LineRenderer> track_renderer;
    float _baseAngle = 0.0f;
};

}  // namespace Game::Airplane::Weapons

#pragma once
// The development range: it loads one airplane of the chosen type with its damage model under the canvas and places
// it at the runway's start, where the flight controls of the scene fly it. The type is the designer's choice unless
// the command line names one (`wingline --airplane TYPE`).
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Scenario {

class FlightRange : public engine::Behaviour {
public:
    /// The airplane flown when no override is given.
    Airplane::Params::AirplaneType airplane = Airplane::Params::AirplaneType::BF109;
    /// Where the airplane's root is placed (world units) and its rotation (degrees): on the runway, wheels down.
    glm::vec2 startPoint{0.0f, 0.0f};
    float startRotation = 0.0f;
    /// The canvas object the damage model goes under.
    engine::Ref<engine::GameObject> damageModelParent;

    /// The type the range flies now: the override when one is set, else `airplane`.
    Airplane::Params::AirplaneType FlownType() const;
    /// The loaded airplane's root, or nullptr before it is loaded or when loading failed.
    engine::GameObject* Airplane() const { return airplane_.Get(); }

    /// The type every range flies from now on, whatever its designer field says (nullopt: the field's).
    static void SetAirplaneOverride(std::optional<Airplane::Params::AirplaneType> type);
    static std::optional<Airplane::Params::AirplaneType> AirplaneOverride();

    /// The template paths of a type's airplane and damage model.
    static std::string AirplaneTemplate(Airplane::Params::AirplaneType type);
    static std::string DamageModelTemplate(Airplane::Params::AirplaneType type);

    WL_FIELDS(FlightRange)

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> airplane_;
};

}  // namespace Game::Scenario

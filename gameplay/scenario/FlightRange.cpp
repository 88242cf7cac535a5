/*
 * Sets up a flight in one pass of Start: settings first, then the current airplane type for the
 * upgrade look-ups, then both templates, the damage model, and the airplane with its controller.
 * The type comes from a process-wide override or, without one, from the range's own field. A
 * missing settings manager, template or controller throws and ends the set-up there.
 */
#include "gameplay/scenario/FlightRange.h"

#include <stdexcept>

#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/settings/MainSettingsManager.h"

namespace Game::Scenario {
namespace {

// A function-local static is built at first use, so the override can be reached whatever order the
// program's other statics are initialised in.
std::optional<Airplane::Params::AirplaneType>& Override() {
    static std::optional<Airplane::Params::AirplaneType> type;
    return type;
}

// The registered function empties the override, which puts ranges back on their own field.
engine::StaticReset reset{[] { Override().reset(); }};

}  // namespace

void FlightRange::SetAirplaneOverride(std::optional<Airplane::Params::AirplaneType> type) { Override() = type; }

std::optional<Airplane::Params::AirplaneType> FlightRange::AirplaneOverride() { return Override(); }

Airplane::Params::AirplaneType FlightRange::FlownType() const { return Override().value_or(airplane); }

// The path is built from the enum value's name, so a template must be named exactly like its type;
// the damage model follows the same rule.
std::string FlightRange::AirplaneTemplate(Airplane::Params::AirplaneType type) {
    return "Airplanes/" + ::Settings::EnumName(type);
}

std::string FlightRange::DamageModelTemplate(Airplane::Params::AirplaneType type) {
    return "UI/DamageModels/" + ::Settings::EnumName(type);
}

void FlightRange::Start() {
    // The upgrade look-ups read the fitted levels of the saved progress; the range runs without the menu that
    // loads it elsewhere.
    if (!::Settings::MainSettingsManager::IsInitialized()) {
        // Initialises the settings only if nothing did so before, so progress that is already
        // loaded is not loaded again.
        auto* settings = ::Settings::MainSettingsManager::Instance();
        if (!settings) throw std::runtime_error("FlightRange needs a settings manager in the scene: " + Path());
        settings->Initialize();
    }
    const auto type = FlownType();
    // Set before anything is instantiated, so look-ups made during creation already get this type.
    // The lambda keeps its own copy: a later override does not change the type reported for this
    // flight.
    Airplane::Upgrades::UpgradeSources::SetCurrentAirplane([type] { return type; });

    const auto airplaneTemplate = engine::Resources::Load(AirplaneTemplate(type));
    const auto modelTemplate = engine::Resources::Load(DamageModelTemplate(type));
    // Both templates are checked before either is instantiated, so a missing one leaves no
    // half-built pair in the scene.
    if (!airplaneTemplate || !modelTemplate)
        throw std::runtime_error("FlightRange cannot load the airplane or the damage model of " +
                                 ::Settings::EnumName(type));
    engine::Instantiate(modelTemplate, damageModelParent.Get());
    engine::GameObject* root = engine::Instantiate(airplaneTemplate);
    root->set_name("Airplane");
    airplane_ = engine::Ref<engine::GameObject>(root);

    auto* controller = root->GetComponent<Airplane::Controls::Controllers::MainAirplaneController>();
    if (!controller) throw std::runtime_error("The airplane " + AirplaneTemplate(type) + " has no controller");
    // Placement happens through the controller, once the airplane is instantiated, named and
    // stored.
    controller->Initialize(startPoint, startRotation);
    engine::Log::Info("FlightRange: flying " + ::Settings::EnumName(type));
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::FlightRange, engine::Behaviour, airplane, startPoint, startRotation, damageModelParent)

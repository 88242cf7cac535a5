/*
 * Turns the launch's airplane choice into two live objects, the airplane and its damage model.
 * Initialize picks an entry of `settings`, Load stores it and starts two independent template
 * loads, and each load's callback builds one object from the stored entry. The callbacks share
 * only `currentSettings_`, so neither relies on the other having run. Placing the airplane also
 * needs the level loader to have found its start point first; the specific loader skips that step.
 */
#include "gameplay/levels/AirplaneLoadController.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>

#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/controllers/ResourceCompletion.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/AsyncLoader.h"
#include "foundation/launch/GameLoadParams.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::Levels {

// The modifier wins over the airplane stored in the launch record, which is not consulted when the
// modifier is set.
AirplaneLoadController::AirplaneType AirplaneLoadController::Airplane() {
    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    return launch.Modifiers()[::Game::Params::GameModifierTypes::JetFighter] ? AirplaneType::JetFight
                                                                             : launch.GetAirplane();
}

// Works on a copy, so the configured entry in `settings` keeps its unset mark; only entries passed
// through here report IsEmpty() as false.
AirplaneLoadController::AirplanePrefubs AirplaneLoadController::Found(AirplanePrefubs entry) {
    entry.present_ = true;
    return entry;
}

AirplaneLoadController::AirplanePrefubs AirplaneLoadController::FindSettings(AirplaneType type, bool required) const {
    for (const auto& entry : settings)
        if (entry.planeType == type) return Found(entry);
    if (required)
        throw std::runtime_error("The armor settings for airplane [" + ::Settings::EnumName(type) + "] not found");
    return {};
}

void AirplaneLoadController::Initialize() { Load(FindSettings(Airplane(), true), true); }

// The entry is stored before either load starts, because both callbacks read their paths and
// transforms from `currentSettings_` rather than from captured values.
void AirplaneLoadController::Load(AirplanePrefubs entry, bool placeAirplane) {
    currentSettings_ = std::move(entry);
    const auto type = currentSettings_.planeType;
    // Captures the type by value, so the provider stays valid after this loader is gone.
    Airplane::Upgrades::UpgradeSources::SetCurrentAirplane([type] { return type; });

    // The callbacks hold a Ref instead of a raw `this` and test it on arrival, since a load may
    // finish after the loader was destroyed.
    const engine::Ref<AirplaneLoadController> self(this);
    Common::AsyncLoader::Load(
        [self, placeAirplane](engine::TemplatePtr loaded) {
            if (auto* loader = self.Get()) loader->OnAirplaneLoaded(loaded, placeAirplane);
        },
        currentSettings_.airplane, engine::Ref<engine::Object>(this));
    Common::AsyncLoader::Load(
        [self](engine::TemplatePtr loaded) {
            if (auto* loader = self.Get()) loader->OnDamageModelLoaded(loaded);
        },
        currentSettings_.damagemodel, engine::Ref<engine::Object>(this));
}

void AirplaneLoadController::OnAirplaneLoaded(const engine::TemplatePtr& loaded, bool placeAirplane) {
    if (!loaded) throw std::runtime_error("No airplane template at " + currentSettings_.airplane.FullName());
    engine::GameObject* instance = engine::Instantiate(loaded);
    instance->set_name("Airplane");
    // Recorded before the placement check, so LoadedAirplane() also answers for an airplane that
    // is created but not placed.
    airplane_ = engine::Ref<engine::GameObject>(instance);
    if (!placeAirplane) return;

    const auto* level = LevelLoadController::Instance();
    auto* start = level ? level->InitialCheckPoint() : nullptr;
    if (!start) throw std::logic_error("The airplane arrived before the level's start point was known: " + Path());
    auto* controller = instance->GetComponentInChildren<Airplane::Controls::Controllers::MainAirplaneController>(true);
    if (!controller)
        throw std::runtime_error("The airplane " + currentSettings_.airplane.FullName() + " has no controller");
    auto& completion = start->Completion();
    const glm::quat rotation = currentSettings_.airplane.TransformInfo.queaternion.Rotation();
    // Only the z angle of the entry's rotation reaches the controller, converted from the radians
    // glm returns: a pure z turn of pi/6 arrives as 30 degrees.
    controller->Initialize(completion.StartPoint(), glm::degrees(glm::eulerAngles(rotation).z),
                           completion.StartVelocity());
}

void AirplaneLoadController::OnDamageModelLoaded(const engine::TemplatePtr& loaded) {
    const auto& place = currentSettings_.damagemodel.TransformInfo;
    if (!loaded) throw std::runtime_error("No damage model template at " + currentSettings_.damagemodel.FullName());
    auto* parentTransform = place.transform.Get();
    engine::GameObject* instance =
        engine::Instantiate(loaded, parentTransform ? &parentTransform->gameObject() : nullptr);
    damageModel_ = engine::Ref<engine::GameObject>(instance);
    // The stored position applies only to a RectTransform; with any other transform the instance
    // keeps its own position, while the rotation below is set in both cases.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&instance->transform()))
        rect->set_anchoredPosition({place.position.x, place.position.y});
    instance->transform().set_localRotation(place.queaternion.Rotation());
}

void SpecificAirplaneLoader::Initialize() {
    if (!loadSpecific) {
        Load(FindSettings(Airplane(), true), false);
        return;
    }
    // The enum value serves as a plain index: value 2 takes settings[2] whatever its `planeType`,
    // and the upgrade data then follows that entry's type. The bounds check also catches a
    // negative value, which converts to a huge index.
    const auto index = static_cast<std::size_t>(specificType);
    if (index >= settings.size())
        throw std::out_of_range("The specific airplane loader has no entry at position " + std::to_string(index) +
                                " (" + std::to_string(settings.size()) + " entries): " + Path());
    Load(Found(settings[index]), false);
}

}  // namespace Game::Levels

WL_DEFINE_RECORD(Game::Levels::AirplaneLoadController::AirplanePrefubs, planeType, airplane, damagemodel)
WL_DEFINE_FIELDS(Game::Levels::AirplaneLoadController, Core::SingletonBase, sortId, settings)
WL_DEFINE_FIELDS(Game::Levels::SpecificAirplaneLoader, Game::Levels::AirplaneLoadController, loadSpecific, specificType)

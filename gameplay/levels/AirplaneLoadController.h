#pragma once
// Loads the launched airplane: the template of the type that flies and the flight display's damage model, both
// asynchronously and completing in either order. The airplane is created at its template's own place, named
// "Airplane" and placed by its controller at the start point's stored start position (the automatic placement of
// a completion is not applied here), with the rotation of its entry's load transform and the start point's start
// velocity. The damage model goes under the parent of its load transform, at the stored anchored position and
// rotation. The entry's type also selects the upgrade data that the airplane's parts read.
//
// Errors: no entry for the type (std::runtime_error "The armor settings for airplane [<type>] not found"), a
// template missing at its path, an airplane without a controller, and an airplane that arrives before the level
// loader found its start point. A load that completes after the loader was destroyed does nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Levels {

class AirplaneLoadController : public Core::Singleton<AirplaneLoadController>, public Core::InitializableController {
public:
    using AirplaneType = ::Game::Airplane::Params::AirplaneType;

    struct AirplanePrefubs {
        AirplaneType planeType = AirplaneType::SPAD_S7;
        /// The airplane template; its load transform's rotation is the airplane's.
        Common::PrefabInfo airplane;
        /// The damage model; its load transform gives the parent, the anchored position and the rotation.
        Common::PrefabInfo damagemodel;
        /// True for the empty entry a failed search yields.
        bool IsEmpty() const { return !present_; }
        WL_FIELDS(AirplanePrefubs)

    private:
        friend class AirplaneLoadController;
        bool present_ = false;
    };

    std::vector<AirplanePrefubs> settings;

    /// `JetFight` when the launch's `JetFighter` modifier is set, else the launch record's airplane.
    static AirplaneType Airplane();

    /// The entry in use.
    const AirplanePrefubs& CurrentSettings() const { return currentSettings_; }
    /// The airplane created by this loader, or nullptr.
    engine::GameObject* LoadedAirplane() const { return airplane_.Get(); }
    /// The damage model created by this loader, or nullptr.
    engine::GameObject* LoadedDamageModel() const { return damageModel_.Get(); }

    void Initialize() override;

    WL_FIELDS(AirplaneLoadController)

protected:
    void OnDisable() override { MarkDestroyed(); }

    /// `entry` marked as found.
    static AirplanePrefubs Found(AirplanePrefubs entry);
    /// The first entry of `settings` for `type`; an empty entry when there is none (std::runtime_error when
    /// `required`).
    AirplanePrefubs FindSettings(AirplaneType type, bool required) const;
    /// Selects the entry (and with it the upgrade data) and starts both loads.
    void Load(AirplanePrefubs entry, bool placeAirplane);

private:
    void OnAirplaneLoaded(const engine::TemplatePtr& loaded, bool placeAirplane);
    void OnDamageModelLoaded(const engine::TemplatePtr& loaded);

    AirplanePrefubs currentSettings_;
    engine::Ref<engine::GameObject> airplane_;
    engine::Ref<engine::GameObject> damageModel_;
};

/// A loader that can force one configured entry (by its position in `settings`, not its type) and only creates the
/// airplane, without placing it.
class SpecificAirplaneLoader : public AirplaneLoadController {
public:
    bool loadSpecific = false;
    AirplaneType specificType = AirplaneType::SPAD_S7;

    void Initialize() override;

    WL_FIELDS(SpecificAirplaneLoader)
};

}  // namespace Game::Levels

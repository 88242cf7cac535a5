/*
 * Takes the airplane from separate pieces to a flying whole: SetReady counts the reports,
 * TryCreateDependences tests the counts, SetIsPaused(false) releases the body, Wire binds the
 * pieces by tag, and SetIsLoaded(true) tells the listeners. The registered hub and the loaded flag
 * live in one static state, so Initialize must have run before the wiring ends, or the loaded
 * signal has no hub to be raised on. After that, hit point changes of the surface plates flow
 * through a signal to the texture switcher, and a repeating timer compares the height with the
 * open achievement bounds.
 */
#include "aircraft/controllers/MainAirplaneControlHelper.h"

#include <algorithm>
#include <memory>
#include <string>

#include "aircraft/armor/FriendArmorController.h"
#include "aircraft/boosters/BoostersController.h"
#include "aircraft/components/BaseComponent.h"
#include "aircraft/components/BombUpgrade.h"
#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/EngineSoundValue.h"
#include "aircraft/components/EngineUpgrade.h"
#include "aircraft/components/FireUpgrade.h"
#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/GearUpgrade.h"
#include "aircraft/components/LightWeightMaterialsUpgrade.h"
#include "aircraft/components/PropellerComponent.h"
#include "aircraft/components/PropellerUpgrade.h"
#include "aircraft/components/SurfaceArmorUpgrade.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/controllers/GunGroups.h"
#include "aircraft/controllers/IArmorIcon.h"
#include "aircraft/controllers/IBaseTextureController.h"
#include "aircraft/controllers/IFxManager.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "aircraft/controllers/ResetStateController.h"
#include "engine/base/StaticState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/common/AsyncLoader.h"
#include "foundation/common/CompareExtensions.h"
#include "foundation/settings/MainSettingsManager.h"
#include "foundation/settings/RecordHooks.h"

namespace Game::Airplane::Controls::Controllers {

namespace {

// Shared by the static methods and not tied to one airplane object, so a hub that goes out of use
// has to clear it, as OnDisable does through SetIsLoaded(false).
struct HubState {
    engine::Ref<MainAirplaneControlHelper> instance;
    bool isLoaded = false;
};

// A function-local static is built on first use, so other static objects can reach it whatever the
// order of their initialization.
HubState& State() {
    static HubState state;
    return state;
}

// Replaces the whole state, so a field added to HubState is reset without a change here.
engine::StaticReset reset{[] { State() = HubState{}; }};

// Indexed by the ready kind: the order must follow kReadyArmor, kReadyArmorIcon and kReadyPart (0,
// 1, 2).
constexpr const char* kKindNames[] = {"armor", "armor icon", "part"};

// Searches the running objects only while the slot is empty. A failed search leaves it empty, so
// the next call searches again and the result can be nullptr each time.
template <typename T>
T* Cached(engine::Ref<T>& slot) {
    if (!slot) slot = engine::Runtime::Current().FindObjectOfType<T>();
    return slot.Get();
}

// Negative tags mark surface plates. Wire gives them hit points from SurfaceArmorUpgrade and looks
// for no part behind them.
bool IsSurfacePlate(Params::AirplaneTagName tag) { return static_cast<std::int32_t>(tag) < 0; }

// Falls back to the plain number when no enumerator has the value, so an error line can still
// identify the tag.
std::string TagText(Params::AirplaneTagName tag) {
    for (const auto& entry : WlEnumNames(static_cast<Params::AirplaneTagName*>(nullptr)))
        if (entry.value == static_cast<std::int64_t>(tag)) return entry.name;
    return std::to_string(static_cast<std::int32_t>(tag));
}

/// Every active armor icon of the loaded scenes, in hierarchy order.
std::vector<IArmorIcon*> ActiveIcons() {
    std::vector<IArmorIcon*> icons;
    engine::Runtime::Current().ForEachObject([&icons](engine::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        for (auto* icon : object.GetComponents<IArmorIcon>()) {
            // The interface knows nothing of the engine, so the enabled state is reached by a cast
            // to the component; an icon that is no component is left out.
            auto* component = dynamic_cast<engine::Component*>(icon);
            if (component && component->isActiveAndEnabled()) icons.push_back(icon);
        }
    });
    return icons;
}

}  // namespace

// ---- statics

MainAirplaneControlHelper* MainAirplaneControlHelper::Instance() { return State().instance.Get(); }

bool MainAirplaneControlHelper::IsLoaded() { return State().isLoaded; }

// The flag is stored before the signal is raised, so a handler that asks IsLoaded gets true.
// Storing false also drops the registration, which lets a later Initialize register a hub again.
void MainAirplaneControlHelper::SetIsLoaded(bool value) {
    State().isLoaded = value;
    if (!value) {
        State().instance = {};
        return;
    }
    if (auto* instance = Instance()) instance->onAirplaneLoaded();
}

// The condition reads the static flag and captures no hub, so a wait does not depend on one
// particular airplane object.
engine::WaitAwaitable MainAirplaneControlHelper::LoadAwait() {
    return engine::WaitUntil([] { return IsLoaded(); });
}

// ---- registration and start

void MainAirplaneControlHelper::Initialize() {
    // The controller calls this from Awake and again when it places the airplane; the guard keeps
    // the second call from clearing the loaded flag.
    if (Instance()) return;
    // The flag first: clearing it clears the registration, so the other order would leave no hub registered and
    // nobody to announce the loaded airplane.
    SetIsLoaded(false);
    State().instance = this;
    // Both are functions, not values: each query reads the current registration, so clearing the
    // hub needs no further notice here.
    PlayerAirplane::SetHub([]() -> IPlayerAirplaneHub* { return Instance(); });
    PlayerAirplane::SetIsLoaded([] { return IsLoaded(); });
}

void MainAirplaneControlHelper::Start() {
    if (::Settings::MainSettingsManager::IsInitialized()) {
        auto record = ::Settings::MainSettingsManager::Instance()->ProgressRecord();
        if (record) {
            auto& player = record->playerInfo;
            ShowAim(player.IsAimActive());
            // The signal belongs to the player's record, which can outlive this hub, so the
            // handler holds a Ref and does nothing once the hub is gone.
            engine::Ref<MainAirplaneControlHelper> self(this);
            aimHandler_ = player.onAimSetActivate.Connect([self](bool value) {
                if (auto* hub = self.Get()) hub->ShowAim(value);
            });
            // Remembers the very record that was connected, so OnDisable disconnects from that one
            // even if the settings hold another by then. The weak pointer does not keep the record
            // alive.
            aimRecord_ = record;
        }
    }
    CollectHeightAchievements();
}

// The flag is cleared first, so listeners of the closing pause signal already see the airplane as
// not loaded. That signal only informs them: the body and _isPaused stay as they are.
void MainAirplaneControlHelper::OnDisable() {
    SetIsLoaded(false);
    if (auto record = aimRecord_.lock()) record->playerInfo.onAimSetActivate.Disconnect(aimHandler_);
    aimRecord_.reset();
    aimHandler_ = 0;
    onAirplanePaused(true);
}

void MainAirplaneControlHelper::OnDestroy() {
    // The handles are stored as plain components and cast back to reach the signal; an armor that
    // no longer exists gives nullptr and is skipped.
    for (auto& [armor, id] : surfaceHandlers_) {
        if (auto* live = dynamic_cast<Fight::Armor::ISimpleArmor*>(armor.Get())) live->onChangeHP.Disconnect(id);
    }
    surfaceHandlers_.clear();
}

void MainAirplaneControlHelper::ShowAim(bool value) {
    if (auto* aim = aimObject.Get()) aim->SetActive(value);
}

// ---- placement and pause

void MainAirplaneControlHelper::SetUpTransform(glm::vec2 position, float degrees) {
    transform().set_position({position.x, position.y, 0.0f});
    transform().set_eulerAngles({0.0f, 0.0f, degrees});
}

void MainAirplaneControlHelper::SetUpVelocity(glm::vec2 velocity) {
    // Stored as well as set, because the release in TryCreateDependences writes _lastVelocity to
    // the body: an airplane placed with (30, 0) and wired afterwards starts with (30, 0).
    _lastVelocity = velocity;
    if (auto* body = RigidBody()) body->set_velocity(velocity);
}

void MainAirplaneControlHelper::SetIsPaused(bool value) {
    auto* body = RigidBody();
    if (value) {
        // Must be read before the body turns static below, since the next release restores this
        // value. Without a body the remembered velocity becomes zero.
        _lastVelocity = body ? body->velocity() : glm::vec2(0.0f);
        // A release less than 1 s ago still has this call pending; left alone, it would set the
        // flag to true in the middle of the pause.
        CancelInvoke("CheckSpeedNullActivate");
        _checkSpeedNullEnabled = false;
        if (auto* fuel = FuelUpgrade()) fuel->IStopUpdate();
    }
    _isPaused = value;
    if (body) body->set_bodyType(value ? engine::RigidbodyType2D::Static : engine::RigidbodyType2D::Dynamic);
    if (auto* sound = EngineSound()) sound->Mute(value);
    if (!value) {
        // Dynamic first: a static body ignores the velocity until it moves again.
        if (body) body->set_velocity(_lastVelocity);
        Invoke("CheckSpeedNullActivate", 1.0f);
        if (auto* fuel = FuelUpgrade()) fuel->IStartUpdate();
    }
    if (!onAirplanePaused.Empty()) onAirplanePaused(value);
}

void MainAirplaneControlHelper::CheckSpeedNullActivate() { _checkSpeedNullEnabled = true; }

// ---- readiness and wiring

void MainAirplaneControlHelper::SetReady(std::uint16_t kind) {
    if (kind >= _readyComponentNums.size()) return;
    ++_readyComponentNums[kind];
    ReportOvershoot();
    TryCreateDependences();
}

// Counts only grow, so one that has passed its expected value cannot come back to it. With 12
// armors expected, report 13 logs the error and report 14 finds the flag set and stays silent.
void MainAirplaneControlHelper::ReportOvershoot() {
    // Same order as the ready kinds: one index serves the expected counts, the reported counts,
    // the log flags and the names.
    const std::array<std::int16_t, 3> expected{_armorSettings.friendsArmor, _armorSettings.visual,
                                               _armorSettings.dmgAffect_components};
    for (std::size_t kind = 0; kind < expected.size(); ++kind) {
        if (_readyComponentNums[kind] <= expected[kind] || overshootLogged_[kind]) continue;
        overshootLogged_[kind] = true;
        engine::Log::Error("Airplane " + gameObject().name() + " (" + Path() + "): " +
                           std::to_string(_readyComponentNums[kind]) + " " + kKindNames[kind] +
                           " ready reports, " + std::to_string(expected[kind]) +
                           " expected; it stays unloaded (ready armor " + std::to_string(_readyComponentNums[0]) +
                           "/" + std::to_string(expected[0]) + ", icons " + std::to_string(_readyComponentNums[1]) +
                           "/" + std::to_string(expected[1]) + ", parts " + std::to_string(_readyComponentNums[2]) +
                           "/" + std::to_string(expected[2]) + ")");
    }
}

void MainAirplaneControlHelper::TryCreateDependences() {
    if (!_armorSettings.IsReady(_readyComponentNums) || IsLoaded() || wiringFailed_) return;
    // Released before the wiring and the loaded signal, so handlers of onAirplaneLoaded meet a
    // dynamic body, and a pause set by one of them is not undone here.
    SetIsPaused(false);
    if (!Wire()) {
        wiringFailed_ = true;
        return;
    }
    SetIsLoaded(true);
}

// Binds each armor by its tag to an icon and then to upgrade data or a part, next sets the mass,
// and last orders the registries. It stops at the first missing piece and returns false without
// undoing the bindings already made.
bool MainAirplaneControlHelper::Wire() {
    using Fight::Armor::FriendArmorController;
    const auto fail = [this](const std::string& what) {
        engine::Log::Error("Airplane " + gameObject().name() + " (" + Path() + "): " + what +
                           "; it stays unloaded");
        return false;
    };
    const Params::AirplaneType airplane = Upgrades::UpgradeSources::CurrentAirplane();

    _armorControllers.clear();
    for (auto* armor : GetComponentsInChildren<FriendArmorController>()) _armorControllers.emplace_back(armor);
    const std::vector<IArmorIcon*> icons = ActiveIcons();
    const std::vector<Components::BaseComponent*> parts = GetComponentsInChildren<Components::BaseComponent>();

    engine::Ref<MainAirplaneControlHelper> self(this);
    for (const auto& armorRef : _armorControllers) {
        FriendArmorController* armor = armorRef.Get();
        if (!armor) continue;
        const Params::AirplaneTagName tag = armor->TagName();
        // An untagged armor stays in the list for ArmorControllers but gets no icon, part or hit
        // points here.
        if (tag == Params::AirplaneTagName::Null) continue;

        // The first icon in hierarchy order wins when several carry the same tag.
        auto iconIt = std::find_if(icons.begin(), icons.end(), [tag](IArmorIcon* i) { return i->IconTag() == tag; });
        if (iconIt == icons.end())
            return fail("no armor icon shows the armor " + armor->Path() + " (tag " + TagText(tag) + ")");
        IArmorIcon* icon = *iconIt;

        if (IsSurfacePlate(tag)) {
            auto* upgrade = SurfaceArmorUpgrade();
            if (!upgrade) return fail("no SurfaceArmorUpgrade in the scene");
            const std::int32_t startHp = upgrade->GetData(airplane, tag);
            // 0 is a level beyond the table (already logged): the plate keeps its template hit points.
            if (startHp > 0) armor->SetStartHp(startHp);
            _surfaceArmors.emplace_back(armor);
            // This sum is the divisor for the texture share, so it adds what the plate really
            // starts with. Table values of 300 and 0, the second plate having 200 from its
            // template, give 500.
            _surfaceArmorsMaxHp += static_cast<float>(startHp > 0 ? startHp : armor->MaxHp());
            // Connected after SetStartHp, so setting the start value cannot trigger a texture
            // change while later plates are still missing from the sum.
            const auto id = armor->onChangeHP.Connect([self](std::int32_t) {
                if (auto* hub = self.Get()) hub->OnChangeSurfaceArmorHP();
            });
            surfaceHandlers_.emplace_back(engine::Ref<engine::Component>(armor), id);
            icon->Initialize(*armor);
            continue;
        }

        auto partIt = std::find_if(parts.begin(), parts.end(),
                                   [tag](Components::BaseComponent* p) { return p->ComponentTag() == tag; });
        if (partIt == parts.end())
            return fail("no part carries the tag of the armor " + armor->Path() + " (tag " + TagText(tag) + ")");
        Components::BaseComponent* part = *partIt;
        // A part that is not in use does not fail the wiring: its armor is disabled, and the
        // part's and icon's objects are switched off. Its tag must still match a part and an icon,
        // because both searches come first.
        if (part->UseThisComponent()) {
            // Holds the armor through its Ref, so hit points that arrive after the armor is gone
            // are dropped.
            part->RequestHp([armorRef](std::int32_t hp) {
                if (auto* live = armorRef.Get()) live->SetStartHp(hp);
            });
            part->Initialize(*armor);
            engine::Ref<engine::Object> owner(part);
            part->onPrefabLoad.Connect([owner](Common::PrefabInfo& info) {
                Common::AsyncLoader::LoadAndInstantiate({}, info, owner);
            });
            icon->Initialize(*armor);
        } else {
            armor->DisableAsNotUsed();
            part->gameObject().SetActive(false);
            if (auto* iconComponent = dynamic_cast<engine::Component*>(icon))
                iconComponent->gameObject().SetActive(false);
        }
    }

    auto* materials = LightWeightMaterialsUpgrade();
    if (!materials) return fail("no LightWeightMaterialsUpgrade in the scene");
    const float mass = materials->GetData(airplane);
    auto* body = RigidBody();
    if (!body) return fail("no Rigidbody2D on the airplane");
    // 0 is a level beyond the table (already logged): the body keeps its template mass.
    if (mass > 0.0f) body->set_mass(mass);

    Components::FuelTankComponent::SortByPriorityDecrease();
    GunGroups::CreatePairs();
    // Orders by the signed tag value, so positions in the registries do not depend on the order in
    // which the parts registered: tags 5, 3, 4 become 3, 4, 5.
    const auto byTag = [](const auto& a, const auto& b) {
        return static_cast<std::int32_t>(a.ComponentTag()) < static_cast<std::int32_t>(b.ComponentTag());
    };
    if (Components::EngineComponent::Instances().Count() >= 2) Components::EngineComponent::Instances().Sort(byTag);
    if (Components::PropellerComponent::Instances().Count() >= 2)
        Components::PropellerComponent::Instances().Sort(byTag);
    return true;
}

// Adds up all plates afresh on every change, so damage and repair take the same path. Plates with
// 50 and 200 points left out of a start total of 500 give 250 / 500 = 0.5.
void MainAirplaneControlHelper::OnChangeSurfaceArmorHP() {
    auto* textures = BaseTextureController();
    if (!textures || textures->IsLocked()) return;
    auto* controller = GetComponent<MainAirplaneController>();
    // A damaged or crashed airplane keeps the texture it has.
    if (controller && controller->GetAliveStatus() != AliveStatus::Ok) return;
    // Prevents a division by zero when no plate has added hit points; the negated form also turns
    // away a NaN.
    if (!(_surfaceArmorsMaxHp > 0.0f)) return;
    float hp = 0.0f;
    for (const auto& plate : _surfaceArmors) {
        // A plate that no longer exists adds nothing here but still counts in the start total, so
        // it lowers the share like a plate at 0.
        if (auto* armor = plate.Get()) hp += static_cast<float>(armor->Hp());
    }
    textures->EnableTexture(hp / _surfaceArmorsMaxHp);
}

std::vector<Fight::Armor::FriendArmorController*> MainAirplaneControlHelper::ArmorControllers() const {
    std::vector<Fight::Armor::FriendArmorController*> armors;
    for (const auto& armor : _armorControllers) {
        if (auto* live = armor.Get()) armors.push_back(live);
    }
    return armors;
}

// ---- height achievements

void MainAirplaneControlHelper::CollectHeightAchievements() {
    using namespace ::Settings::Game::Models;
    _heightsForUnlock.clear();
    if (!::Settings::MainSettingsManager::IsInitialized()) return;
    for (const auto& entry : ::Settings::MainSettingsManager::GameSettings().achievementsInfo.GetCollection(false)) {
        if (!entry || entry->Type() != AchievementTypes::Climber || entry->Group() != AchievementGroups::Floor)
            continue;
        if (const auto* floor = dynamic_cast<const FloorAchievement*>(entry.get()))
            _heightsForUnlock.push_back(floor->Bound());
    }
    // TryUnlockAchievements looks only at the front element, so the lowest bound has to come
    // first.
    std::sort(_heightsForUnlock.begin(), _heightsForUnlock.end());
}

// The timer finds the method by its name, so the text must match the entry in WL_METHODS and the
// one in StopAchievementsTimer.
void MainAirplaneControlHelper::StartAchievementsTimer() { InvokeRepeating("TryUnlockAchievements", 1.0f, 1.0f); }

void MainAirplaneControlHelper::StopAchievementsTimer() { CancelInvoke("TryUnlockAchievements"); }

void MainAirplaneControlHelper::TryUnlockAchievements() {
    if (_heightsForUnlock.empty()) return;
    auto* controller = GetComponent<MainAirplaneController>();
    if (!controller) return;
    const int bound = _heightsForUnlock.front();
    // The bound is in the units shown to the player, so the height is scaled just as
    // IrUpdateShowUi scales it for the display.
    if (controller->RadarHeight() * Utils::Params::HEIGHT_MULTIPLIER < static_cast<float>(bound)) return;
    ::Settings::RecordHooks::Achievements()->Unlock(::Settings::Game::Models::AchievementTypes::Climber, bound,
                                                  Common::CompareOperation::Equals);
    // Removing the bound lets the next tick test the following one. With bounds 500 and 1000 and a
    // scaled height of 1200, the first tick unlocks 500 and the second 1000; an empty list then
    // ends each tick at once.
    _heightsForUnlock.erase(_heightsForUnlock.begin());
}

// ---- cached pieces

engine::Rigidbody2D* MainAirplaneControlHelper::RigidBody() {
    if (!_body) _body = GetComponent<engine::Rigidbody2D>();
    return _body.Get();
}

IFxManager* MainAirplaneControlHelper::FxManager() {
    // The interface is no engine type, so the Ref holds the component behind it and every call
    // casts back. BaseTextureController does the same.
    if (!_fxManager) _fxManager = dynamic_cast<engine::Component*>(GetComponentInChildren<IFxManager>());
    return dynamic_cast<IFxManager*>(_fxManager.Get());
}

IBaseTextureController* MainAirplaneControlHelper::BaseTextureController() {
    if (!_baseTextureController)
        _baseTextureController = dynamic_cast<engine::Component*>(GetComponentInChildren<IBaseTextureController>());
    return dynamic_cast<IBaseTextureController*>(_baseTextureController.Get());
}

Components::EngineSoundValue* MainAirplaneControlHelper::EngineSound() {
    if (!_engineSound) _engineSound = GetComponentInChildren<Components::EngineSoundValue>();
    return _engineSound.Get();
}

ResetStateController* MainAirplaneControlHelper::ResetStateController() {
    // The method's name hides the class of the same name in this scope, so the type has to be
    // qualified.
    if (!_resetStateController) _resetStateController = GetComponent<Controllers::ResetStateController>();
    return _resetStateController.Get();
}

Boosters::BoostersController* MainAirplaneControlHelper::BoostersController() {
    if (!_boostersController) _boostersController = GetComponentInChildren<Boosters::BoostersController>();
    return _boostersController.Get();
}

// The upgrades are searched among all running objects, unlike the pieces above, which are looked
// up on the airplane and its children.
Upgrades::EngineUpgrade* MainAirplaneControlHelper::EngineUpgrade() { return Cached(_engineUpgrade); }
Upgrades::FuelUpgrade* MainAirplaneControlHelper::FuelUpgrade() { return Cached(_fuelUpgrade); }
Upgrades::PropellerUpgrade* MainAirplaneControlHelper::PropellerUpgrade() { return Cached(_propellerUpgrade); }
Upgrades::GearUpgrade* MainAirplaneControlHelper::GearUpgrade() { return Cached(_gearUpgrade); }
Upgrades::SurfaceArmorUpgrade* MainAirplaneControlHelper::SurfaceArmorUpgrade() {
    return Cached(_surfaceArmorUpgrade);
}
Upgrades::LightWeightMaterialsUpgrade* MainAirplaneControlHelper::LightWeightMaterialsUpgrade() {
    return Cached(_lightWeightMaterialsUpgrade);
}
Upgrades::BombUpgrade* MainAirplaneControlHelper::BombUpgrade() { return Cached(_bombUpgrade); }
Upgrades::FireUpgrade* MainAirplaneControlHelper::FireUpgrade() { return Cached(_fireUpgrade); }

}  // namespace Game::Airplane::Controls::Controllers

// Lists the designer's data only; counters, flags and cached pieces start from their defaults in
// the class.
WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::MainAirplaneControlHelper, engine::Behaviour, _armorSettings,
                 aimObject)

/*
 * Looks up what the fitted fuel upgrades give a tank and turns the engines' consumption into a
 * steady drain. Start launches a coroutine that waits for the airplane, sums the engines' use,
 * sets the gauge and begins the ticks. Each tick drains the tank pool and then shows the remainder
 * as a share of ABSOLUTE_SIZE. When the pool is found dry, the tank code calls back into
 * IStopUpdate.
 */
#include "aircraft/components/FuelUpgrade.h"

#include <charconv>
#include <string>

#include "aircraft/components/EngineComponent.h"
#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/components/PartSources.h"
#include "aircraft/components/UpgradeSources.h"
#include "aircraft/components/UpgradeTableCodec.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"

namespace Game::Airplane::Upgrades {

namespace {

// The shortest text that reads back as the same float ("1500", "1500.5").
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the end of the text comes from result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

std::int32_t FuelUpgrade::GetData(Params::AirplaneType airplane) const {
    const std::int32_t level = FittedLevel(airplane, Params::AirplaneTagName::FuelTank);
    if (!LevelInTable(m_data, level)) {
        LogLevelBeyondTable(airplane, "FuelUpgrade.m_data", level, m_data->size());
        return 0;
    }
    return (*m_data)[static_cast<std::size_t>(level)].MaxHp();
}

float FuelUpgrade::GetAddData(Params::AirplaneType airplane) const {
    using ::Game::Params::GameMode;
    // Kept as a lambda so that the level lookup runs only when no tutorial or scene volume
    // replaces it.
    const auto fitted = [&] {
        const std::int32_t level =
            FittedLevel(airplane, Params::AirplaneTagName::Null, Params::AdditionalComponents::FuelTankVolume);
        return LevelEntry(m_volume_data, level).MaxSize();
    };
    if (UpgradeSources::IsTutorialLaunch()) {
        const auto* tutorial = UpgradeSources::Tutorial();
        const float volume = tutorial ? tutorial->FuelTankVolumeNewData() : 0.0f;
        return volume != 0.0f ? volume : fitted();
    }
    switch (Menu::Settings::GameLoadParams::Settings().GetGameMode()) {
        case GameMode::Airfight:
        case GameMode::Free:
        case GameMode::Constructor:
        case GameMode::PilotSchool: {
            const float sceneVolume = UpgradeSources::SceneHubFuelVolume();
            const float volume = sceneVolume != 0.0f ? sceneVolume : fitted();
            engine::Log::Info("FuelAmount: " + FloatText(volume));
            return volume;
        }
        default:
            return fitted();
    }
}

namespace {
// Ticks are started and cancelled by this name, which must match the method registered in the
// header's WL_METHODS.
constexpr const char* kTick = "FuelUpdate";
}

void FuelUpgrade::Start() {
    // Until the engines are summed, a tick multiplies the throttle by 0 and takes no fuel.
    _fuelUsage = 0.0f;
    StartCoroutine(StartWhenLoaded());
}

engine::Routine FuelUpgrade::StartWhenLoaded() {
    // The engines are read once, right after this wait; one that registers later adds nothing to
    // the sum.
    co_await engine::WaitUntil([] { return Controls::Controllers::PlayerAirplane::IsLoaded(); });
    _fuelUsage = 0.0f;
    for (const auto* part : Components::EngineComponent::Instances().Items())
        _fuelUsage += part->EngineUpgradeData().FuelUsage();
    // 6000 litres in the tanks give 6000 / 12000 = 0.5, a half-full gauge.
    const float fraction =
        Components::FuelTankComponent::ActiveCapacityAtAll() / FuelTankVolumeNewUpgradeData::ABSOLUTE_SIZE;
    if (auto* display = UpgradeSources::Display()) {
        display->Fuel_SetOnStart(
            fraction,
            [self = engine::Ref<FuelUpgrade>(this)] {
                // The handle, unlike a plain this, lets the callback do nothing if the upgrade is
                // gone by the time it runs.
                if (auto* upgrade = self.Get()) upgrade->IStartUpdate();
            },
            0.0f);
    } else {
        IStartUpdate();
    }
}

// Nothing checks for a running tick, so calls add up: with a usage of 0.5 at throttle 1, one tick
// series drains 25 litres a second and two drain 50.
void FuelUpgrade::IStartUpdate() { InvokeRepeating(kTick, 0.0f, kTickSeconds); }

void FuelUpgrade::IStopUpdate() { CancelInvoke(kTick); }

void FuelUpgrade::FuelUpdate() {
    // Drains before the gauge is read, so the gauge shows the fuel left after this tick. This call
    // can itself lead to IStopUpdate; the gauge is still updated afterwards.
    Components::FuelTankComponent::DecreaseActiveCapacityAtAll(_fuelUsage * Components::PartSources::Throttle());
    if (auto* display = UpgradeSources::Display())
        display->Fuel_SetPosition(Components::FuelTankComponent::ActiveCapacityAtAll() /
                                  FuelTankVolumeNewUpgradeData::ABSOLUTE_SIZE);
}

}  // namespace Game::Airplane::Upgrades

WL_DEFINE_RECORD(Game::Airplane::Upgrades::FuelArmorUpgradeData, m_maxHP)
WL_DEFINE_RECORD(Game::Airplane::Upgrades::FuelTankVolumeNewUpgradeData, m_max_size)
WL_DEFINE_FIELDS(Game::Airplane::Upgrades::FuelUpgrade, engine::Behaviour, m_data, m_volume_data)

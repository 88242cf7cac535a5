#pragma once
// The common part of the two company tutorials. Started by the tutorial container's initializer, it works only in
// a launch of company sub-mode `Tutorial` whose variant is `tutorialType`; otherwise it switches its object off.
// While it works, the airplane's upgrades take its fixed values, and the bombs, the guns, the throttle and the repair
// landing reach it through their sources (the boost button asks the scene hub's `TutorialController`).
#include "aircraft/components/BombUpgradeData.h"
#include "aircraft/components/FuelUpgrade.h"
#include "aircraft/components/LightWeightMaterialsUpgrade.h"
#include "aircraft/components/SurfaceArmorUpgrade.h"
#include "engine/core/Ref.h"
#include "foundation/core/InitializableController.h"
#include "foundation/core/Singleton.h"
#include "foundation/settings/GameEnums.h"
#include "gameplay/scenario/ITutorialController.h"

namespace Game::Tutorials {

namespace detail {
/// True when the launch is the company tutorial of `variant`.
bool LaunchRuns(::Game::Params::CompanyTutorialType variant);
/// Points the upgrade, bomb, gun, throttle and repair sources at `tutorial`.
void ConnectSources(const engine::Ref<engine::Component>& tutorial);
/// Clears the sources when they still point at `tutorial`.
void DisconnectSources(const engine::Component& tutorial);
}  // namespace detail

template <typename T>
class BaseTutorialController : public Core::Singleton<T>,
                               public Scenario::ITutorialController,
                               public Core::InitializableController {
public:
    ::Game::Params::CompanyTutorialType tutorialType = ::Game::Params::CompanyTutorialType::TutorialA;
    Airplane::Upgrades::FuelTankVolumeNewUpgradeData fuelAmountData;
    Airplane::Upgrades::BombUpgradeData bombUpgradeData;
    Airplane::Upgrades::SurfaceArmorUpgradeData surfaceArmorUpgradeData;
    Airplane::Upgrades::LightWeightMaterialsUpgradeData lightWeightMaterialsUpgradeData;

    ::Game::Params::CompanyTutorialType TutorialType() const override { return tutorialType; }
    float FuelTankVolumeNewData() const override { return fuelAmountData.m_max_size; }
    Airplane::Upgrades::BombUpgradeData BombNewData() const override { return bombUpgradeData; }
    std::int32_t SurfaceArmorNewData() const override { return surfaceArmorUpgradeData.m_maxHP; }
    float LightWeightMaterialsUpgradeData() const override { return lightWeightMaterialsUpgradeData.m_mass; }

    void Initialize() override {
        if (!detail::LaunchRuns(tutorialType)) {
            this->gameObject().SetActive(false);
            return;
        }
        detail::ConnectSources(engine::Ref<engine::Component>(this));
        InitializeInternal();
    }

protected:
    virtual void InitializeInternal() = 0;
    virtual void OnDisableInternal() = 0;

    void OnDisable() override {
        OnDisableInternal();
        detail::DisconnectSources(*this);
        this->MarkDestroyed();
    }
};

}  // namespace Game::Tutorials

#pragma once
// The company's end panel: it reports the flown distance of the leg that began at the start airdrome and the
// kills, pays their money (distance money + kill money, 1.3 times on a clean landing), shows the damage model of
// the airplane flown, offers a restart after a failure and, once open, a rewarded bonus that pays the total once
// more. Leaving it preselects the highest available airplane in the menu.
//
// A flight that ends behind its start airdrome counts as flown distance 0, and a leg of length 0 as progress 0.
// No damage model for the flown airplane is a scene fault: the panel throws before it pays and does not open.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/common/CompanyMoneyMultiplier.h"
#include "foundation/common/PrefabInfo.h"
#include "foundation/settings/GameEnums.h"
#include "gameplay/display/GameEndPanel.h"

namespace Game::Display {

/// Data keys "enemyTag" (a "tag" key in data means an object tag) and "component".
struct CompanyEndKillTextComponent {
    ::Game::Params::EnemyTags tag = ::Game::Params::EnemyTags::Null;
    engine::Ref<engine::Text> component;
    WL_FIELDS(CompanyEndKillTextComponent)
};

struct DamageModel {
    ::Game::Airplane::Params::AirplaneType airplaneType = ::Game::Airplane::Params::AirplaneType::SPAD_S7;
    /// The template and its place: the parent and the anchored position (x, y of `position`).
    Common::PrefabInfo resource;
    WL_FIELDS(DamageModel)
};

class CompanyEndPanel : public GameEndPanel {
public:
    /// World units a kilometre of the panel's distance.
    static constexpr float kUnitsPerKilometre = 1100.0f;
    /// The pay factor of a clean landing.
    static constexpr float kCleanLandingFactor = 1.3f;

    GameEndPanelButton restartButton;
    GameEndPanelButton bonusButton;
    /// Failed, success, flew over (passed the next airdrome).
    std::vector<engine::Ref<engine::GameObject>> statusObjects;
    engine::Ref<engine::GameObject> successfulLandingObject;
    engine::Ref<engine::Text> distanceText;
    engine::Ref<engine::Text> distanceMoneyText;
    engine::Ref<engine::Text> percentDistanceValueText;
    engine::Ref<engine::Slider> currentDistanceSlider;
    engine::Ref<engine::Slider> recordDistanceSlider;
    std::vector<CompanyEndKillTextComponent> killComponents;
    engine::Ref<engine::Text> killMoneyText;
    engine::Ref<engine::Text> totalMoneyText;
    std::vector<DamageModel> damageModels;
    engine::Ref<engine::Text> totalWithBonusValueText;
    engine::Ref<engine::Text> appendedBonusValueText;
    engine::AssetRef<Data::CompanyMoneyMultiplier> moneyMultipliersData;

    /// The sum paid at the opening.
    std::int32_t TotalMoney() const { return _totalMoney; }
    /// The damage model shown, or nullptr.
    engine::GameObject* ShownDamageModel() const { return damageModel_.Get(); }

    /// The clean-landing pay: the product in single precision, rounded to the nearest integer, halves to even.
    static std::int32_t CleanLandingTotal(std::int32_t total);
    /// A fraction as the panel writes it: "45%".
    static std::string PercentText(float fraction);

    WL_FIELDS(CompanyEndPanel)

protected:
    void BeforePageOpenedInternal(const PanelArgs& args) override;
    void AfterPageOpenedInternal(const PanelArgs& args) override;
    void BeforeMenuLoadedInternal(const PanelArgs& args) override;

private:
    void SetUpRestart(bool success);
    void ShowDamageModel();
    /// Fills the distance read-outs; returns the distance money and the fraction of the leg flown.
    std::int32_t ShowDistance(int levelIndex, int airplaneIndex, float& fraction);
    std::int32_t ShowKills(int airplaneIndex);
    /// Shows the status; true for a clean landing.
    bool ShowStatus(bool success, float fraction);
    void OnBonusClicked();
    void OnBonusRewarded();
    const Data::CompanyMoneyMultiplier& Multipliers() const;

    std::int32_t _totalMoney = 0;
    engine::Ref<engine::GameObject> damageModel_;
};

}  // namespace Game::Display

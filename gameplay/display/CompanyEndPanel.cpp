/*
 * Fills and pays the end panel of a company flight and serves its buttons. The opening hook works
 * in one pass: distance and kills each give a sum of money, the status decides whether the
 * clean-landing factor applies, and the result is stored in `_totalMoney` and paid. The hook after
 * opening and the bonus callbacks work from that stored sum, so it has to be set first. Callbacks
 * hold an `engine::Ref` and look the panel up again when they fire, because it can be gone by
 * then.
 */
#include "gameplay/display/CompanyEndPanel.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/AirplaneInfo.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/display/EndPanelSources.h"
#include "gameplay/display/RewardedRequest.h"
#include "gameplay/levels/AirplaneLoadController.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/scenario/DestroyScoreManager.h"

namespace Game::Display {

namespace {

using Common::Extensions::ToDistanceString;
using Common::Extensions::ToMoneyString;

// An empty reference is skipped, here and in the helpers below, so a panel laid out without one of
// its texts or sliders still opens and pays.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->text = value;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool value) {
    if (auto* live = object.Get()) live->SetActive(value);
}

void SetShown(const engine::Ref<engine::Text>& text, bool value) {
    if (auto* live = text.Get()) live->gameObject().SetActive(value);
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (auto* live = slider.Get()) live->set_value(value);
}

// A leg of length 0 (or a reversed one) has no progress to show.
float LegFraction(float distance, float leg) { return leg > 0.0f ? std::clamp(distance / leg, 0.0f, 1.0f) : 0.0f; }

// One flagged checkpoint is enough. With no checkpoints the answer is false, so a successful
// flight then counts as clean.
bool AnyDestroyedOnLanding() {
    const auto points = ControlPoints::ControlPointAggregator::GetControlPoints<ControlPoints::CheckPointControl>();
    return std::any_of(points.begin(), points.end(), [](const auto* point) { return point->WasDestroyedOnLanding; });
}

}  // namespace

// The single-precision step can change the pay: 15 times 1.3f gives exactly 19.5 as a float, which
// rounds to the even 20, while the same product in double precision stays just below 19.5 and
// would give 19.
std::int32_t CompanyEndPanel::CleanLandingTotal(std::int32_t total) {
    // An int times a single-precision factor is a single-precision product; only that product is rounded.
    const float scaled = static_cast<float>(total) * kCleanLandingFactor;
    return static_cast<std::int32_t>(engine::Mathf::Round(static_cast<double>(scaled)));
}

std::string CompanyEndPanel::PercentText(float fraction) {
    return Common::Extensions::FormatSingle(fraction * 100.0f, "0") + "%";
}

// The asset is required. `ShowDistance` asks for it while the panel is still being filled, so a
// missing one throws before the payment at the end of the opening hook.
const Data::CompanyMoneyMultiplier& CompanyEndPanel::Multipliers() const {
    const auto* asset = moneyMultipliersData.Get();
    if (!asset) throw std::runtime_error("The company end panel has no money multipliers: " + Path());
    return *asset;
}

void CompanyEndPanel::BeforePageOpenedInternal(const PanelArgs& args) {
    const auto* levels = Levels::LevelLoadController::Instance();
    // Level numbers count from 1 and the index from 0, so level 3 gives 2. Without a level
    // controller the index is -1.
    const int levelIndex = (levels ? levels->LvlNumber() : 0) - 1;
    const bool success = Success(args);
    const int airplaneIndex = static_cast<int>(Menu::Settings::GameLoadParams::Settings().GetAirplane());

    SetUpRestart(success);
    ShowDamageModel();
    float fraction = 0.0f;
    // `ShowDistance` has to run before `ShowStatus`: it fills `fraction`, which the status needs
    // to tell a flight that passed the next airdrome from one that fell short.
    const std::int32_t distanceMoney = ShowDistance(levelIndex, airplaneIndex, fraction);
    const std::int32_t killMoney = ShowKills(airplaneIndex);
    const bool clean = ShowStatus(success, fraction);

    std::int32_t total = distanceMoney + killMoney;
    // The factor applies to the whole sum, not to the distance alone: 100 for distance and 50 for
    // kills make 150, and a clean landing pays 195.
    if (clean) total = CleanLandingTotal(total);
    _totalMoney = total;
    SetText(totalMoneyText, ToMoneyString(total));
    // Payment stays the last step, so an exception from any step above leaves the player's money
    // untouched.
    Money::MoneyUpdateSource::IncreaseMoney(total);
}

// Only a failed flight gets the click listener; on success the button is hidden and left unwired.
void CompanyEndPanel::SetUpRestart(bool success) {
    if (success) {
        restartButton.SetActive(false);
        return;
    }
    restartButton.SetActive(true);
    auto* button = restartButton.button.Get();
    if (!button) return;
    const engine::Ref<CompanyEndPanel> self(this);
    button->onClick.AddListener([self] {
        auto* panel = self.Get();
        if (!panel) return;
        // Hidden before the load starts, so the button is not offered again meanwhile. This path
        // bypasses `OnReturnClicked`, so neither the leave action nor `BeforeMenuLoadedInternal`
        // runs and the launch airplane stays as it was.
        panel->restartButton.SetActive(false);
        SaveProgressToCloud();
        Core::SceneLoader::LoadScene(Core::SceneLoader::SceneOrder::Game);
    });
}

void CompanyEndPanel::ShowDamageModel() {
    const auto flown = Levels::AirplaneLoadController::Airplane();
    // The first entry with the flown type wins if the list holds duplicates.
    const auto entry = std::find_if(damageModels.begin(), damageModels.end(),
                                    [flown](const DamageModel& model) { return model.airplaneType == flown; });
    if (entry == damageModels.end())
        throw std::runtime_error("The company end panel has no damage model for " + Settings::EnumName(flown) + ": " +
                                 Path());
    const auto& place = entry->resource.TransformInfo;
    const auto loaded = engine::Resources::LoadOrThrow(entry->resource._Object().path());
    auto* parent = place.transform.Get();
    engine::GameObject* instance = engine::Instantiate(loaded, parent ? &parent->gameObject() : nullptr);
    // Only a `RectTransform` has an anchored position to set; an instance with another kind of
    // transform stays where `Instantiate` put it.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&instance->transform()))
        rect->set_anchoredPosition({place.position.x, place.position.y});
    damageModel_ = engine::Ref<engine::GameObject>(instance);
}

// Worked example: a leg from 2200 to 13200 with 7700 reached gives 5500 units flown, which is 5
// kilometres, a fraction of 0.5 and the text "50%".
std::int32_t CompanyEndPanel::ShowDistance(int levelIndex, int airplaneIndex, float& fraction) {
    const auto checkpoint = Menu::Settings::GameLoadParams::Settings().GetStoryMode().num;
    // Checkpoints count from 1 and fall into groups of three: 1, 2 and 3 give start indices 0, 1
    // and 2, and 4 gives 0 again.
    const int startIndex = (checkpoint - 1) % 3;
    const CompanyLevelDistances distances =
        EndPanelSources::Company(levelIndex, startIndex).value_or(CompanyLevelDistances{});
    const float leg = distances.legEnd - distances.legStart;
    // Ending behind the start airdrome flew nothing; a negative reward would be refused by the money keeper.
    const float flown = std::max(0.0f, distances.reached - distances.legStart);
    const float kilometres = flown / kUnitsPerKilometre;
    const std::int32_t money = Multipliers().GetDistanceMoney(airplaneIndex, kilometres);
    SetText(distanceText, ToDistanceString(kilometres, 1));
    SetText(distanceMoneyText, ToMoneyString(money));

    // Only the fraction is capped at 1. The money above uses the uncapped distance, so units flown
    // past the end of the leg still count towards it.
    fraction = LegFraction(flown, leg);
    SetSlider(currentDistanceSlider, fraction);
    // The record is measured from the same leg start, so a record that ended before this leg shows
    // an empty slider and one beyond it a full slider.
    SetSlider(recordDistanceSlider, LegFraction(distances.record - distances.legStart, leg));
    SetText(percentDistanceValueText, PercentText(fraction));
    return money;
}

std::int32_t CompanyEndPanel::ShowKills(int airplaneIndex) {
    std::map<::Game::Params::EnemyTags, int> counts;
    int score = 0;
    if (auto* kills = Scenario::DestroyScoreManager::Instance())
        score = kills->GetDestroyScores(counts);
    else
        engine::Log::Error("[EndPanel]: no kill score in this scene; the panel shows no kills: " + Path());
    // A tag missing from the map is written as 0, so each kill text gets a number even when
    // nothing of its kind was destroyed.
    for (const auto& kill : killComponents) {
        const auto found = counts.find(kill.tag);
        SetText(kill.component, std::to_string(found != counts.end() ? found->second : 0));
    }
    // The money comes from the score, not from the counts shown, so a kill without a text of its
    // own can still be paid.
    const std::int32_t money = Multipliers().GetKillMoney(airplaneIndex, static_cast<float>(score));
    SetText(killMoneyText, ToMoneyString(money));
    return money;
}

bool CompanyEndPanel::ShowStatus(bool success, float fraction) {
    // Success always picks 1, whatever the fraction. A failure at fraction 1 picks 2 and one at
    // 0.4 picks 0. The exact test against 1 works because `LegFraction` clamps.
    const std::size_t shown = success ? 1 : (fraction >= 1.0f ? 2 : 0);
    for (std::size_t i = 0; i < statusObjects.size(); ++i) SetShown(statusObjects[i], i == shown);
    const bool clean = success && !AnyDestroyedOnLanding();
    SetShown(successfulLandingObject, clean);
    return clean;
}

void CompanyEndPanel::AfterPageOpenedInternal(const PanelArgs&) {
    bonusButton.SetActive(true);
    // Shows what the player ends up with, not the extra payment: after 195 was paid the text
    // stands for 390.
    SetText(totalWithBonusValueText, ToMoneyString(2 * _totalMoney));
    SetShown(totalWithBonusValueText, true);
    if (auto* button = bonusButton.button.Get()) {
        const engine::Ref<CompanyEndPanel> self(this);
        button->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->OnBonusClicked();
        });
    }
}

void CompanyEndPanel::OnBonusClicked() {
    // Button and text go away before the request, so the bonus cannot be clicked a second time
    // while it is pending; both return if the request was not accepted.
    bonusButton.SetActive(false);
    SetShown(totalWithBonusValueText, false);
    const engine::Ref<CompanyEndPanel> self(this);
    const bool asked = RequestRewardedBooster([self] {
        if (auto* panel = self.Get()) panel->OnBonusRewarded();
    });
    if (asked) return;
    bonusButton.SetActive(true);
    SetShown(totalWithBonusValueText, true);
}

void CompanyEndPanel::OnBonusRewarded() {
    // Adds the stored total once more, which together with the payment at the opening makes the
    // doubled sum promised on the button's text.
    Money::MoneyUpdateSource::IncreaseMoney(_totalMoney);
    SetText(appendedBonusValueText, "+" + ToMoneyString(_totalMoney));
}

void CompanyEndPanel::BeforeMenuLoadedInternal(const PanelArgs&) {
    auto& launch = Menu::Settings::GameLoadParams::Settings();
    const auto highest = Settings::Game::Models::Airplane::AirplaneInfo::MaxAvailable();
    // The selection only moves up: an airplane that already ranks at or above the highest
    // available one is kept.
    if (launch.GetAirplane() < highest) launch.SetAirplane(highest);
}

}  // namespace Game::Display

WL_DEFINE_RECORD(Game::Display::CompanyEndKillTextComponent, ("enemyTag", tag), component)
WL_DEFINE_RECORD(Game::Display::DamageModel, airplaneType, resource)
WL_DEFINE_FIELDS(Game::Display::CompanyEndPanel, Game::Display::GameEndPanel, restartButton, bonusButton, statusObjects,
                 successfulLandingObject, distanceText, distanceMoneyText, percentDistanceValueText,
                 currentDistanceSlider, recordDistanceSlider, killComponents, killMoneyText, totalMoneyText,
                 damageModels, totalWithBonusValueText, appendedBonusValueText, moneyMultipliersData)

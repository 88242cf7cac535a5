/*
 * Computes one upgrade fraction over several armor slots and hands it to a subclass to show or
 * report. Initialize subscribes to the screen, builds one key per slot and pushes the first value
 * through the virtual SetProgress. After that, a slot change from the screen that matches one of
 * the keys triggers a full recount. The levels are read from the screen at each recount and not
 * cached here, so only the keys can go stale.
 */
#include "menu/store/ArmorComponentTotalProgress.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"
#include "foundation/common/CompareExtensions.h"
#include "menu/store/UpgradeAirplaneControl.h"
#include "services/achievements/AchievementsManager.h"

namespace Menu::UI::Upgrades {

// The control is searched for among the parents once and then reused while it lives; having none
// is an error, not a silent zero.
UpgradeAirplaneControl& ArmorComponentTotalProgress::Uac() {
    if (auto* live = _uac.Get()) return *live;
    auto* found = gameObject().GetComponentInParent<UpgradeAirplaneControl>(true);
    if (!found) throw std::logic_error("No UpgradeAirplaneControl above the armor total " + gameObject().name());
    _uac = engine::Ref<UpgradeAirplaneControl>(found);
    return *found;
}

void ArmorComponentTotalProgress::Start() {
    if (initializeOnStart) Initialize();
}

void ArmorComponentTotalProgress::Initialize() {
    // No slots would make the percentage 0 / 0.
    if (componentValues.empty())
        throw std::logic_error("The armor total " + gameObject().name() + " counts no armor slots");
    // Initialize may run again, so the subscription is made once while the keys below are rebuilt
    // for the screen's current airplane.
    if (!initialized_) {
        initialized_ = true;
        subscription_ = Uac().onSetComponent.Connect(
            [self = engine::Ref<ArmorComponentTotalProgress>(this)](const AirplaneComponentFullInfo& info) {
                if (auto* total = self.Get()) total->OnSetComponent(info);
            });
    }
    _componentInfos.clear();
    for (const auto tag : componentValues)
        _componentInfos.push_back(
            Uac().FillAirplaneInfo({Uac().airplane, tag, ::Game::Airplane::Params::AdditionalComponents::Null}));
    // Keeps the divisor from being zero.
    if (totalUpdatesCount == 0) totalUpdatesCount = 1;
    SetProgress(TotalProgress());
}

// With three slots at levels 4, 2 and 0 and four levels per slot, this gives 6 / 12 = 0.5. The
// keys must have been built first, or the division is 0 / 0. The result is not clamped.
float ArmorComponentTotalProgress::TotalProgress() {
    std::int32_t sum = 0;
    for (const auto& info : _componentInfos)
        sum += Uac().GetComponentLevel(info, ::Settings::Game::Models::Airplane::Components::PurchasedStatus::AlreadySet);
    const std::int32_t total = totalUpdatesCount == 0 ? 1 : totalUpdatesCount;
    return static_cast<float>(sum) / static_cast<float>(total * static_cast<std::int32_t>(_componentInfos.size()));
}

// `info` serves only as a key. The first match recounts all slots and returns, so a slot listed
// twice still causes one update.
void ArmorComponentTotalProgress::OnSetComponent(const AirplaneComponentFullInfo& info) {
    for (const auto& own : _componentInfos) {
        if (own == info) {
            SetProgress(TotalProgress());
            return;
        }
    }
}

// Checks the stored reference instead of calling Uac(), which would search the parents again and
// throw if the screen is already gone.
void ArmorComponentTotalProgress::OnDestroy() {
    if (initialized_ && _uac.IsAlive()) _uac.Get()->onSetComponent.Disconnect(subscription_);
}

// The image must be found before the base call, because that call ends in SetProgress, which draws
// nothing without it.
void ArmorIconTotalProgress::Initialize() {
    if (auto* fill = gameObject().FindChild("fillAmount"))
        _image = engine::Ref<engine::Image>(fill->GetComponent<engine::Image>());
    ArmorComponentTotalProgress::Initialize();
}

void ArmorIconTotalProgress::SetProgress(float value) {
    if (auto* image = _image.Get()) image->set_fillAmount(value);
}

std::string ArmorTextTotalProgress::Format(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value) * 100.0);
    std::string text = buffer;
    // Drops a zero decimal: 0.5 prints as "50.0" and becomes "50%", while a third stays "33.3%".
    if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    return text + "%";
}

void ArmorTextTotalProgress::SetProgress(float value) {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = Format(value);
}

// A third is reported as 34, since 33.33 is rounded up.
void AchievementArmorTotalProgress::SetProgress(float value) {
    // Rounded up in single precision, as the percentage has always been reported.
    Services::Achievements::AchievementsManager::Unlock(
        ::Settings::Game::Models::AchievementTypes::BetterSafeThanSorry, static_cast<int>(std::ceil(value * 100.0f)),
        Common::CompareOperation::GreaterOrEqual);
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::ArmorComponentTotalProgress, engine::Behaviour, componentValues,
                 initializeOnStart, totalUpdatesCount)
WL_DEFINE_FIELDS(Menu::UI::Upgrades::ArmorIconTotalProgress, Menu::UI::Upgrades::ArmorComponentTotalProgress)
WL_DEFINE_FIELDS(Menu::UI::Upgrades::ArmorTextTotalProgress, Menu::UI::Upgrades::ArmorComponentTotalProgress)
WL_DEFINE_FIELDS(Menu::UI::Upgrades::AchievementArmorTotalProgress, Menu::UI::Upgrades::ArmorComponentTotalProgress)

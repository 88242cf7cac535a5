/*
 * Turns the airplane summary into bar fills, either plain or with a preview of a level change.
 * UpgradeAirplaneVisual reads the shared Current summary and the table's maxima and hands each bar
 * its own value; SadwVisual turns that into colours and fill fractions for its two images. Nothing
 * here changes the summary, so callers update it before asking for a redraw.
 */
#include "menu/store/SadwVisual.h"

#include <stdexcept>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "menu/store/UpgradeSadwController.h"

namespace Menu::UI::Upgrades {
namespace {

namespace Upgrades = ::Menu::Settings::Upgrades;

// Both operands become float before the division, as whole-number division would drop the
// fraction: 30 of 120 gives 0.25, not 0.
float Fill(std::int32_t value, std::int32_t max) { return static_cast<float>(value) / static_cast<float>(max); }

void Paint(const engine::Ref<engine::Image>& image, const engine::Color& color, float fill) {
    if (auto* live = image.Get()) {
        live->color = color;
        live->set_fillAmount(fill);
    }
}

}  // namespace

void SadwVisual::SetUp(std::int32_t value, std::int32_t max) {
    if (max == 0) throw std::invalid_argument("SadwVisual: a bar of " + gameObject().name() + " has a max of 0");
    Paint(img_b, CurrentColor, 0.0f);
    Paint(img_f, CurrentColor, 0.0f);
    Paint(img_f, CurrentColor, Fill(value, max));
}

// With value 60 and max 100, a diff of 20 fills the back to 0.8 and the front to 0.6; a diff of
// -20 fills the back to 0.6 and the front to 0.4.
void SadwVisual::DrawDifference(std::int32_t value, std::int32_t diff, std::int32_t max) {
    if (max == 0) throw std::invalid_argument("SadwVisual: a bar of " + gameObject().name() + " has a max of 0");
    std::int32_t front = value;
    if (diff == 0) {
        // Clears what an earlier preview may have left on the back image.
        Paint(img_b, CurrentColor, 0.0f);
    } else if (diff > 0) {
        Paint(img_b, PlusColor, Fill(value + diff, max));
    } else {
        Paint(img_b, MinusColor, Fill(value, max));
        front = value + diff;
    }
    Paint(img_f, CurrentColor, Fill(front, max));
}

void UpgradeAirplaneVisual::SetUp() {
    const auto& current = Upgrades::UpgradeSadwController::Current();
    const auto& max = Upgrades::UpgradeSadwController::Table().maxSadw;
    for (int i = 0; i < Upgrades::Sadw::MAX_SIZE_PARAMS && i < static_cast<int>(sliders.size()); ++i)
        if (auto* bar = sliders[static_cast<std::size_t>(i)].Get()) bar->SetUp(current[i], max[i]);
}

void UpgradeAirplaneVisual::DrawDifference(const AirplaneComponentFullInfo& info, std::int32_t setValue,
                                           std::int32_t activeValue) {
    using Upgrades::UpgradeSadwController;
    // The viewed level comes first, so a positive result is a gain; equal levels give zeros and
    // thus no preview.
    const auto diff = Upgrades::Sadw::Difference(UpgradeSadwController::GetSadw(info, activeValue),
                                                 UpgradeSadwController::GetSadw(info, setValue));
    const auto& current = UpgradeSadwController::Current();
    const auto& max = UpgradeSadwController::Table().maxSadw;
    for (int i = 0; i < Upgrades::Sadw::MAX_SIZE_PARAMS && i < static_cast<int>(sliders.size()); ++i)
        if (auto* bar = sliders[static_cast<std::size_t>(i)].Get()) bar->DrawDifference(current[i], diff[i], max[i]);
}

}  // namespace Menu::UI::Upgrades

WL_DEFINE_FIELDS(Menu::UI::Upgrades::SadwVisual, engine::Behaviour, img_b, img_f)
WL_DEFINE_FIELDS(Menu::UI::Upgrades::UpgradeAirplaneVisual, engine::Behaviour, sliders)

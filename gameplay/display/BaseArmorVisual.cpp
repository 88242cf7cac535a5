/*
 * Colours an armor icon by damage and defers subclass set-up until the player airplane's hub
 * exists. Start paints the undamaged colour and launches WaitForHub, which ends by calling
 * StartCallback; ShowPercent repaints through DamageColor afterwards.
 */
#include "gameplay/display/BaseArmorVisual.h"

#include <algorithm>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Image.h"

namespace Game::Display {

engine::Color BaseArmorVisual::DamageColor(float f, float baseV) {
    // Hue 1 is red: HSV(1, s, v) is (v, v(1 - s), v(1 - s)); v is not clamped to 1 (a high-dynamic-range colour).
    const float v = baseV + std::clamp(f, 0.0f, 1.0f) * (1.0f - baseV);
    // With baseV 0.5 and f 0.5, v is 0.75 and the other channels are 0.375; at f = 1 they reach 0,
    // leaving pure red.
    const float other = v * (1.0f - std::clamp(f, 0.0f, 1.0f));
    return {v, other, other, 1.0f};
}

float BaseArmorVisual::DamageFraction(std::int32_t maxHp, std::int32_t hp) {
    if (maxHp == 0) return 0.0f;
    // The casts avoid integer division: 25 of 100 points left gives 0.75.
    return static_cast<float>(maxHp - hp) / static_cast<float>(maxHp);
}

void BaseArmorVisual::ShowPercent(float f) {
    if (auto* image = _img.Get()) image->color = DamageColor(f, base_V_value);
    // Keeps the unclamped value; only the colour calculation limits it to 0..1.
    _lastPercent = f;
}

void BaseArmorVisual::Start() {
    if (auto* image = _img.Get()) image->color = DamageColor(0.0f, base_V_value);
    StartCoroutine(WaitForHub());
}

engine::Routine BaseArmorVisual::WaitForHub() {
    while (!Airplane::Controls::Controllers::MainAirplaneControlHelper::Instance()) co_await engine::NextFrame();
    StartCallback();
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::BaseArmorVisual, engine::Behaviour, base_V_value, _tag_name, _img)

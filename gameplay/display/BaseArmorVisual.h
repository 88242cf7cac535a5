#pragma once
// An armor icon of an airplane's damage model: grey of brightness `base_V_value` while undamaged, turning towards
// full red with the damage fraction f = (MaxHp - hp) / MaxHp. When it starts it waits, frame by frame, for the
// player airplane's hub, then calls `StartCallback`.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Reflection.h"
#include "foundation/settings/GameEnums.h"

namespace engine {
class Image;
}

namespace Game::Display {

class BaseArmorVisual : public engine::Behaviour {
public:
    /// The colour of an icon at damage fraction `f` (clamped to 0..1 for the brightness) with base brightness
    /// `baseV`: hue red, saturation `f`.
    static engine::Color DamageColor(float f, float baseV);
    /// (maxHp - hp) / maxHp in floating point; 0 when `maxHp` is 0.
    static float DamageFraction(std::int32_t maxHp, std::int32_t hp);

    ::Game::Airplane::Params::AirplaneTagName TagName() const { return _tag_name; }
    std::int32_t MaxHp() const { return maxHp_; }
    /// The last damage fraction shown.
    float LastPercent() const { return _lastPercent; }
    /// Colours the image for `f` and remembers it.
    void ShowPercent(float f);

    /// Runs once the player airplane's hub exists.
    virtual void StartCallback() = 0;

    WL_FIELDS(BaseArmorVisual)

protected:
    void Start() override;
    engine::Routine WaitForHub();

    // Designer fields.
    /// Brightness of an undamaged icon (0 to 1).
    float base_V_value = 0.5f;
    ::Game::Airplane::Params::AirplaneTagName _tag_name = ::Game::Airplane::Params::AirplaneTagName::Null;
    engine::Ref<engine::Image> _img;

    std::int32_t maxHp_ = 0;
    float _lastPercent = 0.0f;
};

}  // namespace Game::Display

#pragma once
// The armor icon of the flight display's damage model: it reports ready to the player airplane's hub (kind 1) and
// is bound by the hub's wiring to the armor of its part tag. It only darkens towards red as the armor loses hit
// points, except that full hit points (a repair) show it undamaged again; the armor's destruction shows full red.
#include <cstdint>

#include "aircraft/controllers/IArmorIcon.h"
#include "engine/base/Signal.h"
#include "engine/core/Ref.h"
#include "gameplay/display/BaseArmorVisual.h"

namespace Game::Display {

class GameModelArmorVisual : public BaseArmorVisual, public Airplane::Controls::Controllers::IArmorIcon {
public:
    void StartCallback() override;

    // ---- IArmorIcon
    ::Game::Airplane::Params::AirplaneTagName IconTag() const override { return _tag_name; }
    /// `MaxHp` becomes the armor's hit points now; then follows its hit-point changes and destruction.
    void Initialize(Fight::Armor::IArmor& armor) override;

    void OnChangeHp(std::int32_t hp);
    void OnArmorDestroyed();

    WL_FIELDS(GameModelArmorVisual)

protected:
    void OnDestroy() override;

private:
    void Unbind();

    engine::Ref<engine::Component> armor_;
    engine::Signal<std::int32_t>::Id hpHandler_ = 0;
    engine::Signal<>::Id destroyHandler_ = 0;
};

}  // namespace Game::Display

#pragma once
// One booster card of the pre-flight booster pick. A booster that is not offered to this player hides its card.
// With stock, its select button chooses it (the count shown drops by one; the stored count drops only when the
// booster is used in flight). Without stock the card offers a rewarded advertisement instead: the reward chooses
// the booster and adds one to the stored count; a refused request leaves the card as it was. A card is chosen
// once; choosing it runs the panel's callback.
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/settings/GameEnums.h"

namespace Settings::Game::Models {
class BaseBoosterModel;
}

namespace Game::Display {

class BoosterStartObject : public engine::Behaviour {
public:
    /// Data key "boosterType".
    ::Game::Boosters::Utils::BoosterTypes type = ::Game::Boosters::Utils::BoosterTypes::Rockets;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Button> advertisementButton;
    engine::Color disableSelectColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::Image> selectButtonImage;
    engine::Ref<engine::Animator> selectAnimator;

    /// Sets the card up from the stored boosters record; `clickCallback` runs when the card becomes chosen.
    void Initialize(std::function<void()> clickCallback);
    /// Chosen for this flight.
    bool IsActive() const { return _isActive; }

    WL_FIELDS(BoosterStartObject)

private:
    void DisableSelect();
    void OnSelectClick();
    void OnRewardClick();
    void OnRewarded();

    bool _isActive = false;
    std::shared_ptr<Settings::Game::Models::BaseBoosterModel> _model;
    std::function<void()> _clickCallback;
};

class ReactiveForceBoosterStartObject : public BoosterStartObject {
public:
    WL_FIELDS(ReactiveForceBoosterStartObject)
};

class RocketsBoosterStartObject : public BoosterStartObject {
public:
    WL_FIELDS(RocketsBoosterStartObject)
};

}  // namespace Game::Display

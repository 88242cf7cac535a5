/*
 * Runs one booster card, from reading its stored model to reporting that it was chosen. Initialize
 * wires just one of two routes by stock: a select tap goes to OnSelectClick, an advertisement tap
 * goes through OnRewardClick to OnRewarded. Both routes set _isActive before running the callback,
 * so the callback already sees the card as chosen.
 */
#include "gameplay/display/BoosterStartObject.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/MainSettingsManager.h"
#include "gameplay/display/RewardedRequest.h"

namespace Game::Display {

namespace {

std::string CountText(int count) { return "x " + std::to_string(count); }

}  // namespace

void BoosterStartObject::Initialize(std::function<void()> clickCallback) {
    _clickCallback = std::move(clickCallback);
    auto& boosters = Settings::MainSettingsManager::GameSettings().boostersInfo;
    // Fills _model, which the click handlers later use without a null check; the early return
    // leaves them unwired when there is no model.
    if (!boosters.TryGetBoosterModel(type, _model)) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const int count = _model->Count();
    if (auto* text = countText.Get()) text->text = CountText(count);
    // The listeners hold this reference instead of a raw pointer and look the card up again on
    // each call, so they do nothing once it is gone.
    const engine::Ref<BoosterStartObject> self(this);
    if (count <= 0) {
        if (auto* advertisement = advertisementButton.Get()) {
            advertisement->onClick.AddListener([self] {
                if (auto* card = self.Get()) card->OnRewardClick();
            });
            advertisement->gameObject().SetActive(true);
        }
        DisableSelect();
        if (auto* select = selectButton.Get()) select->interactable = false;
        return;
    }
    if (auto* select = selectButton.Get())
        select->onClick.AddListener([self] {
            if (auto* card = self.Get()) card->OnSelectClick();
        });
}

void BoosterStartObject::DisableSelect() {
    if (auto* animator = selectAnimator.Get()) {
        // The animator is reset and evaluated with a zero time step before it is switched off, so
        // the card does not freeze partway through an animation. The grey tint follows once the
        // animator can no longer change it.
        animator->Rebind();
        animator->Update(0.0f);
        animator->set_enabled(false);
    }
    if (auto* image = selectButtonImage.Get()) image->color = disableSelectColor;
}

void BoosterStartObject::OnSelectClick() {
    if (auto* select = selectButton.Get()) select->interactable = false;
    // Only the label drops, for example from "x 3" to "x 2"; the model's count is left alone here.
    if (auto* text = countText.Get()) text->text = CountText(_model->Count() - 1);
    DisableSelect();
    _isActive = true;
    if (_clickCallback) _clickCallback();
}

void BoosterStartObject::OnRewardClick() {
    if (auto* select = selectButton.Get()) select->interactable = false;
    const engine::Ref<BoosterStartObject> self(this);
    // The card changes its chosen state only inside this callback, which may come after the card
    // is gone, hence the lookup through self.
    RequestRewardedBooster([self] {
        if (auto* card = self.Get()) card->OnRewarded();
    });
}

void BoosterStartObject::OnRewarded() {
    if (auto* advertisement = advertisementButton.Get()) advertisement->gameObject().SetActive(false);
    _isActive = true;
    if (_clickCallback) _clickCallback();
    _model->SetCount(_model->Count() + 1);
}

}  // namespace Game::Display

WL_DEFINE_FIELDS(Game::Display::BoosterStartObject, engine::Behaviour, ("boosterType", type), countText, selectButton,
                 advertisementButton, disableSelectColor, selectButtonImage, selectAnimator)
WL_DEFINE_FIELDS(Game::Display::ReactiveForceBoosterStartObject, Game::Display::BoosterStartObject)
WL_DEFINE_FIELDS(Game::Display::RocketsBoosterStartObject, Game::Display::BoosterStartObject)

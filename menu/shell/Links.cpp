/*
 * Opens the menu's configured web addresses and routes the answer to the rating question. The
 * interface language is read at each use, so the button shown and the page opened follow the
 * current setting.
 */
#include "menu/shell/Links.h"

#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"
#include "menu/shell/Extensions.h"

namespace Menu {
namespace {

bool IsRussian() { return engine::Application::Language() == "Russian"; }

}  // namespace

// Only switches the matching button on; the other one keeps the state it already has.
void Links::OnEnable() { Extensions::ActivateObject(IsRussian() ? VK : Facebook, true); }

void Links::JoinVKFacebook() { engine::Application::OpenURL(IsRussian() ? vkUrl : facebookUrl); }
void Links::JoinVK() { engine::Application::OpenURL(vkUrl); }
void Links::JoinFacebook() { engine::Application::OpenURL(facebookUrl); }
void Links::Bellmoor() { engine::Application::OpenURL(bellmoorUrl); }
void Links::Tarrowind() { engine::Application::OpenURL(tarrowindUrl); }
void Links::Rate() { engine::Application::OpenURL(storeUrl); }

void Links::RateStars(int stars) {
    // With 4 stars the store page opens and both panels stay as they are; with 3 the bad-rate
    // panel replaces the question.
    if (stars > 3) {
        Rate();
        return;
    }
    Extensions::ActivateObject(BadRatePanel, true);
    Extensions::ActivateObject(RateAskPanel, false);
}

}  // namespace Menu

WL_DEFINE_FIELDS(Menu::Links, engine::Behaviour, VK, Facebook, BadRatePanel, RateAskPanel, vkUrl, facebookUrl,
                 storeUrl, bellmoorUrl, tarrowindUrl)

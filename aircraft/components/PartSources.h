#pragma once
// What the airplane's parts reach in the game scene, whose classes live in the modules above this one: the pop-up
// text managers, the throttle, stick and buttons of the input contract and the achievement unlock. The game scene's
// start-up fills the sources; each is reset with the flight's static state. Without a source a text shows nowhere,
// the throttle reads 0, the stick is released pointing ahead and an unlock goes to the achievement manager.
#include <functional>
#include <string>


#include "engine/base/Signal.h"
#include "foundation/settings/AchievementsInfo.h"

namespace Game::Airplane::Components {

class PartSources {
public:
    using TextSink = std::function<void(const std::string& textId)>;

    PartSources() = delete;

    /// Adds a text to the scene's damage-text manager (part damage stages, crash texts).
    static void ShowDamageText(const std::string& textId);
    static void SetDamageTexts(TextSink sink);
    /// Adds a text to the scene's button-press text manager (fuel, gear and flap messages).
    static void ShowButtonText(const std::string& textId);
    static void SetButtonTexts(TextSink sink);

    /// The throttle (`InputControl::Module`), 0 idle to 1 full.
    static float Throttle();
    static void SetThrottle(std::function<float()> source);
    /// Raised with the throttle value whenever the throttle slider changes (`InputControl::onSliderValueChanged`);
    /// the input contract raises it. Subscribers remove their handlers when they go.
    static engine::Signal<float>& ThrottleChanged();

    /// Raised with a control button's name and its confirm callback whenever a button of the input contract is
    /// pressed (`InputControl::onButtonPressed`); the input contract raises it. Subscribers remove their handlers
    /// when they go.
    static engine::Signal<const std::string&, const std::function<void()>&>& ButtonPressed();

    /// Unlocks an achievement without arguments (`AchievementsManager::Unlock`, unless a source replaces it).
    static void UnlockAchievement(Settings::Game::Models::AchievementTypes type);
    static void SetAchievementUnlock(std::function<void(Settings::Game::Models::AchievementTypes)> unlock);
};

}  // namespace Game::Airplane::Components

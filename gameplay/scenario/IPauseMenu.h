#pragma once
// The pause menu as the scene hub drives it: two actions handed once, shown while paused.
#include <functional>

namespace Game::Scenario {

class IPauseMenu {
public:
    using Action = std::function<void()>;
    virtual ~IPauseMenu() = default;
    /// The menu's continue and back-to-menu buttons run these.
    virtual void Initialize(Action continueAction, Action backToMenuAction) = 0;
    virtual void SetActive(bool value) = 0;
};

}  // namespace Game::Scenario

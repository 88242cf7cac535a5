#pragma once
// Holds the end panels' place in the game scene until the real panels exist: on "GameEnd" it runs the actions an
// end panel runs while it opens (the one before it opens, then the one after it was shown) and then writes the
// progress record at once, so a finished flight keeps what its actions store. It shows nothing and offers no way out;
// the leave action is never run.
#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/EventManager.h"
#include "gameplay/modes/GameEnd.h"

namespace Game::Scenario {

class EndPanelStandIn : public engine::Behaviour {
public:
    /// The handler of "GameEnd" while the stand-in is enabled.
    void OnGameEnd(const Core::EventArgs& args);

    /// Ends received while enabled.
    std::size_t EndsSeen() const { return _endsSeen; }
    /// Type and success of the last end received.
    std::optional<Modes::GameEndType> LastType() const { return _lastType; }
    bool LastSuccess() const { return _lastSuccess; }

    WL_FIELDS(EndPanelStandIn)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _endsSeen = 0;
    std::optional<Modes::GameEndType> _lastType;
    bool _lastSuccess = false;
};

}  // namespace Game::Scenario

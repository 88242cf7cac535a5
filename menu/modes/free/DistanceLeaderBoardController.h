#pragma once
// The leaderboard view next to the free-flight panel: the player's own distance record and the top entries of the
// distance board. Enabling it activates both halves, then asks the LeaderBoardManager for fresh answers; the
// halves fill in as the answers arrive (first the local record while awaiting, then the service's answer or the
// time-out's failure). Disabling it deactivates both, so later answers are dropped.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "menu/modes/free/RecordControllers.h"

namespace Menu::UI::Modes::Free::LeaderBoard {

class DistanceLeaderBoardController : public engine::Behaviour {
public:
    /// The service's id of the distance board.
    std::string leaderBoardId = "distance";
    SelfRecordController selfController;
    LeadersRecordsController leadersController;

    WL_FIELDS(DistanceLeaderBoardController)

public:
    /// [self, leaders].
    std::array<IRecordController*, 2> RecordControllers() { return {&selfController, &leadersController}; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Menu::UI::Modes::Free::LeaderBoard

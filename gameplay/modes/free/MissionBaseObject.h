#pragma once
// The common part of the mission targets: the designer-set id and the lock that makes a completion count once.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "gameplay/modes/free/IMissionObject.h"

namespace Game::Modes::Free {

class MissionBaseObject : public engine::Behaviour, public IMissionObject {
public:
    std::int16_t missionId = 0;

    engine::Signal<std::int16_t>& onMissionComplete() override { return onMissionComplete_; }
    std::int16_t MissionId() const override { return missionId; }
    void Initialize() override { _locked = false; }
    /// Nothing while locked; otherwise locks the target and raises `onMissionComplete(missionId)`.
    void CompleteMission();
    bool IsLocked() const { return _locked; }

    WL_FIELDS(MissionBaseObject)

private:
    engine::Signal<std::int16_t> onMissionComplete_;
    bool _locked = true;
};

}  // namespace Game::Modes::Free

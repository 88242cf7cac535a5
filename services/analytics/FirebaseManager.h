#pragma once
// The entry of the parameterless analytics events (once-only milestones such as "run" or "freeMode"). Its
// registered instance also connects the progress record's analytics calls (milestones, checkpoints, play time)
// to the events of FirebaseEvents.h, so a scene without one sends none of them.
//
// `LogEvent` checks nothing: milestones are sent whether or not the player is signed in.
#include <string>

#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Services::Analytics {

class FirebaseManager : public Core::Singleton<FirebaseManager> {
public:
    static void LogEvent(const std::string& name);

    WL_FIELDS(FirebaseManager)

protected:
    void Awake() override;
};

}  // namespace Services::Analytics

#pragma once
// Once-only analytics bookkeeping of the progress record ("firebaseEventsInfo"): which milestone events were
// sent and which checkpoints were reported. Both survive restarts, so nothing is sent twice for one record.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/settings/OrderedMap.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models {

class CheckPointStartedInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.CheckPointStartedInfo";
    static constexpr std::int32_t FIRST_INDEX = -4;
    static constexpr std::int32_t LAST_INDEX = 22;

    /// Keys -4 to 22, all false.
    static CheckPointStartedInfo New();

    /// The index's flag; when it was false it becomes true. An index from -4 to 22 that the stored map lacks
    /// counts as not started; any other index raises std::out_of_range.
    bool HasBeenAlreadyStarted(std::int32_t index);

    const OrderedMap<std::int32_t, bool>& StartedCheckPointIndexMap() const { return startedCheckPointIndexMap_; }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_startedCheckPointIndexMap", self.startedCheckPointIndexMap_);
    }

private:
    OrderedMap<std::int32_t, bool> startedCheckPointIndexMap_;
};

class FirebaseEventsInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.FirebaseEventsInfo";

    /// "complete_level_1" to "complete_level_7", "run", "complete_tutorial", "freeMode", "skip_tutorial", all
    /// false; checkpoints -4 to 22 not started.
    static FirebaseEventsInfo New();
    /// True for the keys of a new record.
    static bool IsKnownEventKey(std::string_view key);

    /// Marks the once-only event and sends it, then queues a save; nothing for a developer or a key already
    /// marked. A known key that the stored map lacks counts as not marked; an unknown key raises
    /// std::invalid_argument.
    void RegisterEvent(std::string_view eventKey);
    /// Sends the checkpoint events of `index` (-4 to 0 tutorial, 1 to 22 company) once per record, then queues
    /// a save; nothing for a developer or a checkpoint already reported.
    void RegisterCheckPointEvent(std::int32_t index);

    bool IsEventCompleted(std::string_view eventKey) const;
    const OrderedMap<std::string, bool>& CompletedEventMap() const { return completedEventMap_; }
    const CheckPointStartedInfo& CheckPointStarted() const { return checkPointStartedInfo_; }

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_completedEventMap", self.completedEventMap_);
        v("_checkPointStartedInfo", self.checkPointStartedInfo_);
    }

private:
    OrderedMap<std::string, bool> completedEventMap_;
    CheckPointStartedInfo checkPointStartedInfo_;
};

}  // namespace Settings::Game::Models

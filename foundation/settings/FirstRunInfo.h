#pragma once
// First-run flags of the progress record ("firstRunInfo"), the bonus actions offered after a number of flights,
// and the once-only analytics bookkeeping. The first-load flags only clear; the sibling-game panel flag and the
// bonus actions' done flags only set.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/settings/FirebaseEventsInfo.h"
#include "foundation/settings/RecordJson.h"

namespace Settings::Game::Models {

/// The flight count from which each bonus action may be offered.
enum class BonusActionTypes : std::int32_t { Rate = 65, TellFriend = 105, JoinGroup = 140, OtherGames = 190 };
WL_ENUM(BonusActionTypes, Rate, TellFriend, JoinGroup, OtherGames)

class BonusActionInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.BonusActionInfo";

    BonusActionInfo() = default;
    explicit BonusActionInfo(BonusActionTypes type, bool done = false) : type_(type), done_(done) {}

    BonusActionTypes Type() const { return type_; }
    bool Done() const { return done_; }
    /// When `flightsCount` reaches the type's value: marks it done, queues a save and returns true.
    bool Invoke(std::int32_t flightsCount);

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("Type", self.type_);
        v("Done", self.done_);
    }

private:
    BonusActionTypes type_{};
    bool done_ = false;
};

class FirstRunInfo {
public:
    static constexpr std::string_view kJsonType = "Settings.Game.Models.FirstRunInfo";

    /// The four first-load flags true, the panel not shown, one bonus action per type (65, 105, 140, 190).
    static FirstRunInfo New();

    bool IsFirstMapLoad() const { return isFirstMapLoad_; }
    /// Setting false clears the flag and queues a save on every call; true does nothing.
    void SetIsFirstMapLoad(bool value);
    bool IsFirstMenuLoad() const { return isFirstMenuLoad_; }
    /// Setting false while still true clears it, registers the once-only event "run" and queues a save.
    void SetIsFirstMenuLoad(bool value);
    bool IsFirstHangarEntry() const { return isFirstHangarEntry_; }
    /// Setting false while still true clears it and queues a save.
    void SetIsFirstHangarEntry(bool value);
    bool IsFirstCompanyLoad() const { return isFirstCompanyLoad_; }
    /// Setting false while still true clears it and queues a save.
    void SetIsFirstCompanyLoad(bool value);
    bool IsCorvessaPanelShown() const { return isCorvessaPanelShown_; }
    /// Setting true while still false sets it and queues a save.
    void SetIsCorvessaPanelShown(bool value);
    std::int32_t FlightsOnPanelFirstShown() const { return flightsOnPanelFirstShown_; }
    /// Stores and queues a save.
    void SetFlightsOnPanelFirstShown(std::int32_t value);
    /// The bonus-action records (the list is fixed; each record marks itself done).
    std::span<BonusActionInfo> BonusActionInfos() { return bonusActionInfos_; }
    std::span<const BonusActionInfo> BonusActionInfos() const { return bonusActionInfos_; }

    FirebaseEventsInfo firebaseEventsInfo;

    template <typename Self, typename V>
    static void Fields(Self& self, V& v) {
        v("_isFirstMapLoad", self.isFirstMapLoad_);
        v("_isFirstMenuLoad", self.isFirstMenuLoad_);
        v("_isFirstHangarEntry", self.isFirstHangarEntry_);
        v("_isFirstCompanyLoad", self.isFirstCompanyLoad_);
        v("_isCorvessaPanelShown", self.isCorvessaPanelShown_);
        v("_flightsOnPanelFirstShown", self.flightsOnPanelFirstShown_);
        v("_bonusActionInfos", self.bonusActionInfos_);
        v("firebaseEventsInfo", self.firebaseEventsInfo);
    }

private:
    bool isFirstMapLoad_ = false;
    bool isFirstMenuLoad_ = false;
    bool isFirstHangarEntry_ = false;
    bool isFirstCompanyLoad_ = false;
    bool isCorvessaPanelShown_ = false;
    std::int32_t flightsOnPanelFirstShown_ = 0;
    std::vector<BonusActionInfo> bonusActionInfos_;
};

}  // namespace Settings::Game::Models

#pragma once
// What the end panels read from the mode controllers, filled by each controller when it starts and cleared when it
// goes (each source is also reset with the flight's static state).
//
// Without a source a panel logs an error naming it and shows zeros (a company flight then pays its kills only), so
// a scene that lacks a controller still ends on its panel rather than stalling.
#include <functional>
#include <optional>
#include <utility>

namespace Game::Display {

/// The company level's distances for the end panel, in world units along x from the level's first airdrome.
struct CompanyLevelDistances {
    /// To the airdrome where the flight began.
    float legStart = 0.0f;
    /// To the airdrome after it.
    float legEnd = 0.0f;
    /// The level progress x the level's length: where the airplane got to.
    float reached = 0.0f;
    /// The level's stored best progress x the level's length.
    float record = 0.0f;
};

class EndPanelSources {
public:
    EndPanelSources() = delete;

    /// Arguments: the level index (`LvlNumber` - 1) and the start airdrome's index within it.
    using CompanySource = std::function<CompanyLevelDistances(int levelIndex, int startIndex)>;
    static std::optional<CompanyLevelDistances> Company(int levelIndex, int startIndex);
    static void SetCompany(CompanySource source);

    /// Kills of this air fight and the stored record.
    static std::optional<std::pair<int, int>> AirFightKills();
    static void SetAirFightKills(std::function<std::pair<int, int>()> source);

    /// Survival time and record time of air defence, seconds.
    static std::optional<std::pair<float, float>> AirDefenceTimes();
    static void SetAirDefenceTimes(std::function<std::pair<float, float>()> source);

    /// Free flight's distance and record, kilometres.
    static std::optional<std::pair<float, float>> FreeDistances();
    static void SetFreeDistances(std::function<std::pair<float, float>()> source);

    /// The pilot school's captured touch-down vertical speed (none until captured; also none without a source).
    static std::optional<float> PilotSchoolDivingSpeed();
    static void SetPilotSchoolDivingSpeed(std::function<std::optional<float>()> source);
};

}  // namespace Game::Display

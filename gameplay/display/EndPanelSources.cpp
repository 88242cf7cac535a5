/*
 * Keeps one callback per kind of end panel data, so the panels need not know the objects that
 * supply it. Setters replace the callback in a single static `Sources`, and setting an empty
 * function clears it. Getters run the callback at the time of the call, so a panel gets the values
 * as they are then, or `nullopt` without a source.
 */
#include "gameplay/display/EndPanelSources.h"

#include <string>

#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"

namespace Game::Display {

namespace {

struct Sources {
    EndPanelSources::CompanySource company;
    std::function<std::pair<int, int>()> airFight;
    std::function<std::pair<float, float>()> airDefence;
    std::function<std::pair<float, float>()> free;
    std::function<std::optional<float>()> pilotSchool;
};

// A function-local static is built on first use, so it is ready even if another static initializer
// calls in early.
Sources& State() {
    static Sources sources;
    return sources;
}

// Drops all callbacks together, so one left from an earlier flight is not called with captures
// that have since gone.
engine::StaticReset reset{[] { State() = {}; }};

void LogMissing(const char* what) {
    engine::Log::Error(std::string("[EndPanel]: no source of ") + what + " in this scene; the panel shows zeros");
}

// Callers name `Result`; the rest is deduced. The zeros are not made here: the caller chooses
// them, as the company panel does with `value_or`.
template <typename Result, typename Source, typename... Args>
std::optional<Result> Ask(const Source& source, const char* what, Args... args) {
    if (!source) {
        LogMissing(what);
        return std::nullopt;
    }
    return source(args...);
}

}  // namespace

std::optional<CompanyLevelDistances> EndPanelSources::Company(int levelIndex, int startIndex) {
    return Ask<CompanyLevelDistances>(State().company, "the company level's distances", levelIndex, startIndex);
}
void EndPanelSources::SetCompany(CompanySource source) { State().company = std::move(source); }

std::optional<std::pair<int, int>> EndPanelSources::AirFightKills() {
    return Ask<std::pair<int, int>>(State().airFight, "the air fight's kills");
}
void EndPanelSources::SetAirFightKills(std::function<std::pair<int, int>()> source) {
    State().airFight = std::move(source);
}

std::optional<std::pair<float, float>> EndPanelSources::AirDefenceTimes() {
    return Ask<std::pair<float, float>>(State().airDefence, "the air defence's times");
}
void EndPanelSources::SetAirDefenceTimes(std::function<std::pair<float, float>()> source) {
    State().airDefence = std::move(source);
}

std::optional<std::pair<float, float>> EndPanelSources::FreeDistances() {
    return Ask<std::pair<float, float>>(State().free, "the free flight's distances");
}
void EndPanelSources::SetFreeDistances(std::function<std::pair<float, float>()> source) {
    State().free = std::move(source);
}

std::optional<float> EndPanelSources::PilotSchoolDivingSpeed() {
    // Does not use `Ask`, because no value is a normal answer here: a missing source gives the
    // same `nullopt` and logs nothing.
    return State().pilotSchool ? State().pilotSchool() : std::nullopt;
}
void EndPanelSources::SetPilotSchoolDivingSpeed(std::function<std::optional<float>()> source) {
    State().pilotSchool = std::move(source);
}

}  // namespace Game::Display

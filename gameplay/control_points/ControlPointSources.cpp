/*
 * Keeps one set of callbacks in a function-local static and routes each public call to the
 * matching one. Setters replace the earlier callback, and passing an empty function removes it.
 * Code in the control points calls the getters without knowing who installed the source, so
 * sources must be in place before a landing that depends on them.
 */
#include "gameplay/control_points/ControlPointSources.h"

#include <stdexcept>
#include <utility>

#include "engine/base/StaticState.h"

namespace Game::ControlPoints {

namespace {

struct Sources {
    std::function<std::any(bool, bool)> endType;
    std::function<void()> levelDuration;
    std::function<void()> repairPanel;
    std::function<std::optional<int>()> instructorStage;
    std::function<void()> fixDivingSpeed;
    std::function<bool()> findTarget;
};

// Constructed on first use, so a setter called during another unit's static initialisation still
// finds ready storage.
Sources& State() {
    static Sources sources;
    return sources;
}

// Clears all the callbacks together; their owners have to install them again afterwards.
engine::StaticReset reset{[] { State() = {}; }};

}  // namespace

std::any ControlPointSources::EndType(bool success, bool companyArgument) {
    if (!State().endType) throw std::logic_error("No end-panel type source: a landing cannot end the flight");
    return State().endType(success, companyArgument);
}
void ControlPointSources::SetEndType(std::function<std::any(bool, bool)> source) {
    State().endType = std::move(source);
}

void ControlPointSources::LevelDurationSaveRecord() {
    if (State().levelDuration) State().levelDuration();
}
void ControlPointSources::SetLevelDurationSaveRecord(std::function<void()> source) {
    State().levelDuration = std::move(source);
}

void ControlPointSources::TutorialRepairPanelActivate() {
    if (State().repairPanel) State().repairPanel();
}
void ControlPointSources::SetTutorialRepairPanelActivate(std::function<void()> source) {
    State().repairPanel = std::move(source);
}

// An empty result makes every tutorial gate refuse to pass, since the gates compare against this
// number.
std::optional<int> ControlPointSources::InstructorStage() {
    return State().instructorStage ? State().instructorStage() : std::nullopt;
}
void ControlPointSources::SetInstructorStage(std::function<std::optional<int>()> source) {
    State().instructorStage = std::move(source);
}

void ControlPointSources::PilotSchoolFixDivingSpeed() {
    if (State().fixDivingSpeed) State().fixDivingSpeed();
}
void ControlPointSources::SetPilotSchoolFixDivingSpeed(std::function<void()> source) {
    State().fixDivingSpeed = std::move(source);
}

// Polled by a repair point's restore routine: false keeps it waiting, and the fallback of true
// lets it finish.
bool ControlPointSources::AirdromePointerFindTarget() { return !State().findTarget || State().findTarget(); }
void ControlPointSources::SetAirdromePointerFindTarget(std::function<bool()> source) {
    State().findTarget = std::move(source);
}

}  // namespace Game::ControlPoints

/*
 * Writes flight state as CSV, driven by a hook on the runtime's fixed step. The constructor opens
 * the file and writes the header, Attach registers the hook, and each step then calls WriteStep,
 * which reads the current airplane afresh. The runtime is held by plain pointer, so the destructor
 * compares it with the current runtime before removing the hook.
 */
#include "app/FlightTrace.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "aircraft/components/PartSources.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/settings/GameEnums.h"

namespace app {
namespace {

// Display units of the flight display.
constexpr float kSpeedShown = 9.72f;
// A height of 10 world units is shown as 110.
constexpr float kHeightShown = 11.0f;

}  // namespace

FlightTrace::FlightTrace(const std::string& file) : file_(std::fopen(file.c_str(), "w")) {
    if (!file_) throw std::runtime_error("Cannot open the trace file " + file + " for writing");
    std::fprintf(file_.get(), "%s\n", kHeader);
}

FlightTrace::~FlightTrace() {
    // A runtime that ended before the trace took its hooks with it.
    if (runtime_ && engine::Runtime::HasCurrent() && &engine::Runtime::Current() == runtime_)
        runtime_->RemoveHooks(this);
}

void FlightTrace::Attach(engine::Runtime& runtime) {
    // Attaching again moves the trace, so one step never writes two rows.
    if (runtime_) runtime_->RemoveHooks(this);
    runtime_ = &runtime;
    // Passing this as the owner is what lets RemoveHooks(this) find the hook later; the lambda
    // captures this too, so the hook must not outlive the trace.
    runtime.AddFixedStepHook(
        engine::FixedStepPhase::FlightTrace,
        [this] { WriteStep(static_cast<double>(runtime_->FixedTimeMicros()) * 1e-6); }, this);
}

void FlightTrace::WriteStep(double time) {
    using Game::Airplane::Controls::Controllers::MainAirplaneController;
    auto* controller = MainAirplaneController::Instance();
    if (!controller) return;
    const auto* body = controller->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    const glm::vec2 position = body->position();
    const glm::vec2 velocity = body->velocity();
    const float thrust = glm::length(controller->LastThrust());
    // The values must stay in the column order of kHeader. A velocity of (3, 4) has length 5 and
    // is shown as 48.60; a y of -2 keeps its sign in the y column but gives a shown height of
    // 0.00.
    std::fprintf(file_.get(), "%.2f,%.4f,%.4f,%.4f,%.4f,%.3f,%.3f,%.3f,%.4f,%.2f,%.2f,%s\n", time, position.x,
                 position.y, velocity.x, velocity.y, body->rotation(), body->angularVelocity(),
                 Game::Airplane::Components::PartSources::Throttle(), thrust, glm::length(velocity) * kSpeedShown,
                 std::max(0.0f, position.y) * kHeightShown, Settings::EnumName(controller->GetAliveStatus()).c_str());
}

}  // namespace app

/*
 * Moves a sight by a stick knob's offset and keeps it inside a rectangle. Start converts the two
 * screen margins to world positions in place, then schedules Tick, so minClamp and maxClamp hold
 * pixels before Start and world limits after it.
 */
#include "gameplay/modes/MoveAimSlow.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Modes {

void MoveAimSlow::Start() {
    auto* camera = engine::Camera::main();
    if (!camera) {
        const auto cameras = engine::Camera::allCameras();
        if (!cameras.empty()) camera = cameras.front();
    }
    if (camera) {
        const float depth = camera->WorldToScreenPoint(transform().position()).z;
        minClamp = glm::vec2(camera->ScreenToWorldPoint({minClamp.x, minClamp.y, depth}));
        // Inset from the right and top edges: on a 1920 x 1080 screen a margin of (100, 80)
        // becomes the screen point (1820, 1000).
        maxClamp =
            glm::vec2(camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()) - maxClamp.x,
                                                  static_cast<float>(engine::Screen::height()) - maxClamp.y, depth}));
    }
    InvokeRepeating("Tick", 0.0f, kTickPeriod);
}

void MoveAimSlow::Tick() {
    auto& sight = transform();
    if (const auto* knob = Joystick.Get()) {
        const glm::vec3 local = knob->localPosition();
        sight.Translate({local.x / kKnobDivisor, local.y / kKnobDivisor, 0.0f});
    }
    glm::vec3 position = sight.position();
    // std::clamp needs low <= high, so crossed limits collapse onto the minimum: with 3 and 1, x
    // is held at 3.
    position.x = std::clamp(position.x, minClamp.x, std::max(minClamp.x, maxClamp.x));
    position.y = std::clamp(position.y, minClamp.y, std::max(minClamp.y, maxClamp.y));
    position.z = 0.0f;
    sight.set_position(position);
}

}  // namespace Game::Modes

WL_DEFINE_FIELDS(Game::Modes::MoveAimSlow, engine::Behaviour, minClamp, maxClamp, Joystick)

/*
 * Forwards each input query to whatever the registered source returns at that moment, so a
 * replaced input takes effect on the next poll.
 */
#include "aircraft/controllers/AirplaneInput.h"

#include <utility>

#include "engine/base/StaticState.h"

namespace Game::Airplane::Controls {

namespace {

std::function<IAirplaneInput*()>& Source() {
    static std::function<IAirplaneInput*()> source;
    return source;
}

engine::StaticReset reset{[] { Source() = nullptr; }};

}  // namespace

// The result is null both when no source is set and when the source itself returns null; the
// queries below treat the two alike.
IAirplaneInput* AirplaneInput::Current() { return Source() ? Source()() : nullptr; }

void AirplaneInput::SetSource(std::function<IAirplaneInput*()> source) { Source() = std::move(source); }

float AirplaneInput::Module() {
    const IAirplaneInput* input = Current();
    return input ? input->Module() : 0.0f;
}

bool AirplaneInput::TouchStarted() {
    const IAirplaneInput* input = Current();
    return input && input->TouchStarted();
}

glm::vec2 AirplaneInput::Direction() {
    const IAirplaneInput* input = Current();
    return input ? input->Direction() : glm::vec2(1.0f, 0.0f);
}

}  // namespace Game::Airplane::Controls

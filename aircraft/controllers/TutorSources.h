#pragma once
// What the instructor airplane reaches in the game scene, whose classes live in the modules above this one: the
// player airplane's manual game-over check and the pointer arrow that shows the player where the instructor is. The
// game scene's start-up fills the sources; both are reset with the flight's static state.
#include <functional>

namespace engine {
class GameObject;
}

namespace Game::Airplane::Controls::Controllers {

class TutorSources {
public:
    TutorSources() = delete;

    /// The player airplane's manual game-over check (`GameOverChecker::ManualCheck`): false once the flight is lost.
    /// Without a source there is no game-over check, and the answer is true.
    static bool ManualCheck();
    static void SetManualCheck(std::function<bool()> check);

    /// Lets a freshly created pointer find its target (the instructor) and shows it; both objects are valid within
    /// the call. Without a source the pointer is only created.
    static void ShowPointer(engine::GameObject& pointer, engine::GameObject& target);
    static void SetPointer(std::function<void(engine::GameObject& pointer, engine::GameObject& target)> show);
};

}  // namespace Game::Airplane::Controls::Controllers

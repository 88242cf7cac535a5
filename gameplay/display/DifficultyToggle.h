#pragma once
// The in-flight difficulty switch: on means `Easy`, off `Normal`. It shows the stored difficulty when it starts
// (without raising its change) and stores every change (the record's setter saves and tells the crash damage).
// Without a toggle among its children (inactive ones included) or without the player's record it logs an error
// and does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Toggle.h"

namespace Settings::Game::Models {
class DifficultyInfo;
}

namespace Game::Display {

class DifficultyToggle : public engine::Behaviour {
public:
    WL_FIELDS(DifficultyToggle)

protected:
    void Start() override;

private:
    engine::Ref<engine::Toggle> _controlToggle;
};

}  // namespace Game::Display

#pragma once
// Raises its damage events once: when its object is created, or at `Process` (for scene data), whichever comes
// first.
#include "aircraft/armor/DamageEffectEvents.h"
#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"

namespace Game::Fight::Armor {

class DamageEffectEventsCaller : public engine::Behaviour {
public:
    DamageEffectEvents events;

    bool Ready() const { return ready_; }
    void Process();

    WL_FIELDS(DamageEffectEventsCaller)
    WL_METHODS(DamageEffectEventsCaller, engine::Behaviour, WL_METHOD(DamageEffectEventsCaller, Process))

protected:
    void Awake() override { Process(); }

private:
    bool ready_ = false;
};

}  // namespace Game::Fight::Armor

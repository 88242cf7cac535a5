#pragma once
// A control a company tutorial may lock, and one lock of a tutorial's designer list.
#include <cstdint>

#include "engine/scene/Reflection.h"

namespace Game::Tutorials {

enum class ButtonLockerType : std::int32_t { Bomb = 0, Fire = 1, EngineBoost = 2, Force = 3 };
WL_ENUM(ButtonLockerType, Bomb, Fire, EngineBoost, Force)

struct ButtonLocker {
    ButtonLockerType type = ButtonLockerType::Bomb;
    bool locked = true;

    WL_FIELDS(ButtonLocker)
};

}  // namespace Game::Tutorials

#pragma once
// The armor icon of the end panel's damage model: once the player airplane's hub exists it takes the first of the
// hub's armors with its part tag and shows that armor's damage as the flight left it (never lighter than what it
// shows already). Without such an armor it stays grey.
#include <cstdint>

#include "gameplay/display/BaseArmorVisual.h"

namespace Game::Display {

class GameEndArmorVisual : public BaseArmorVisual {
public:
    void StartCallback() override;
    /// `MaxHp` becomes `maxHp`.
    void Initialize(std::int32_t maxHp) { maxHp_ = maxHp; }

    WL_FIELDS(GameEndArmorVisual)
};

}  // namespace Game::Display

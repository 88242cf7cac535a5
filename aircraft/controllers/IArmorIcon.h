#pragma once
// An armor icon of the flight display's damage model (`GameModelArmorVisual`, in the module above this one) as the
// player airplane's hub sees it: the hub finds every active icon in the scene when it wires the airplane and binds
// each to the armor of the same part tag.
#include "foundation/settings/GameEnums.h"

namespace Game::Fight::Armor {
class IArmor;
}

namespace Game::Airplane::Controls::Controllers {

class IArmorIcon {
public:
    virtual ~IArmorIcon() = default;
    /// Which part the icon shows.
    virtual Params::AirplaneTagName IconTag() const = 0;
    /// Binds the icon to `armor` (valid within the call; the icon keeps its own handle).
    virtual void Initialize(Fight::Armor::IArmor& armor) = 0;
};

}  // namespace Game::Airplane::Controls::Controllers

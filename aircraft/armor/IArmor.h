#pragma once
// An armor with a part tag, maximum hit points and depth lanes: a shot whose lane is not among `Layer` passes it.
#include <cstdint>
#include <vector>

#include "aircraft/armor/ISimpleArmor.h"
#include "foundation/settings/GameEnums.h"

namespace Game::Fight::Armor {

class IArmor : public ISimpleArmor {
public:
    /// Which part the armor belongs to; `Null` for none and for ground targets, negative for surface plates.
    virtual ::Game::Airplane::Params::AirplaneTagName TagName() const = 0;
    virtual std::int32_t MaxHp() const = 0;
    virtual const std::vector<float>& Layer() const = 0;
    /// The first call sets the maximum (and the hit points) to `startHp`; later calls do nothing.
    virtual void SetStartHp(std::int32_t startHp) = 0;
};

}  // namespace Game::Fight::Armor

#pragma once
// The airplane's damage-texture switcher as its hub sees it (`BaseTextureController`, a child of the airplane whose
// class lives in the module above this one): the hub finds it among its children and hands it the remaining share
// of the surface plates' hit points.
namespace Game::Airplane::Controls::Controllers {

class IBaseTextureController {
public:
    virtual ~IBaseTextureController() = default;
    /// Shows the texture set for `fraction` (remaining surface hit points over their start total, 0 to 1).
    virtual void EnableTexture(float fraction) = 0;
    /// Shows the wreck and locks further changes.
    virtual void EnableDestroyTexture() = 0;
    /// True once no further change is shown (until a repair).
    virtual bool IsLocked() const = 0;
};

}  // namespace Game::Airplane::Controls::Controllers

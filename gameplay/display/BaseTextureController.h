#pragma once
// The player airplane's texture sets switched by surface damage: `textures` are objects, one texture set each,
// the last one the wreck; `cutoffs` give, per set, the lowest remaining share of the surface plates' hit points at
// which that set applies (the first matching cutoff wins, so they are listed from the highest down). Reaching the
// last cutoff, or the wreck, locks the sets until a repair shows the first set again.
#include <vector>

#include "aircraft/components/IResetState.h"
#include "aircraft/controllers/IBaseTextureController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Display {

class BaseTextureController : public engine::Behaviour,
                              public Airplane::Controls::Controllers::IBaseTextureController,
                              public Airplane::IResetState {
public:
    std::vector<engine::Ref<engine::GameObject>> textures;
    /// Remaining-share thresholds (0 to 1), one per texture set.
    std::vector<float> cutoffs;
    bool LockSurfaceArmorTextureChange = false;

    /// Shows only the set of the first cutoff `fraction` reaches; nothing changes when it reaches none.
    void EnableTexture(float fraction) override;
    /// Unless locked: only the wreck shown, and locked.
    void EnableDestroyTexture() override;
    bool IsLocked() const override { return LockSurfaceArmorTextureChange; }
    /// Unlocks and shows only the first set; true.
    bool ResetState() override;

    /// The index of the set shown alone, or -1 when none or several are.
    int ShownTexture() const;

    WL_FIELDS(BaseTextureController)

private:
    void ShowOnly(std::size_t index);
};

}  // namespace Game::Display

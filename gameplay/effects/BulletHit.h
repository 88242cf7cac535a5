#pragma once
// A hit effect that varies at random when it starts: it switches on the first image whose threshold reaches one
// draw and the first sound whose threshold reaches another (at most one of each, none when no threshold reaches the
// draw). Thresholds are 0..1, one per object, in list order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace Game::Effects {

class BulletHit : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> images;
    std::vector<engine::Ref<engine::GameObject>> audios;
    std::vector<float> img_pr;
    std::vector<float> aud_pr;

    /// The first index whose threshold is at least `draw`, or -1; thresholds past the end of `objects` count not.
    static int Pick(const std::vector<float>& thresholds, std::size_t objects, float draw);

    WL_FIELDS(BulletHit)

protected:
    void Start() override;
};

}  // namespace Game::Effects

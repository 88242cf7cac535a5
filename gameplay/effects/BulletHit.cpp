/*
 * Varies a hit effect at start by two independent draws, one over the image thresholds and one
 * over the sound thresholds.
 */
#include "gameplay/effects/BulletHit.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Effects {

int BulletHit::Pick(const std::vector<float>& thresholds, std::size_t objects, float draw) {
    // The shorter length bounds the search, so a returned index is valid in both lists.
    const std::size_t count = std::min(thresholds.size(), objects);
    // The first match wins, so list order matters: with thresholds 0.3 and 1.0, a draw of 0.2
    // gives 0 and a draw of 0.7 gives 1.
    for (std::size_t i = 0; i < count; ++i)
        if (thresholds[i] >= draw) return static_cast<int>(i);
    return -1;
}

void BulletHit::Start() {
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    if (const int i = Pick(img_pr, images.size(), r1); i >= 0)
        if (auto* image = images[i].Get()) image->SetActive(true);
    if (const int i = Pick(aud_pr, audios.size(), r2); i >= 0)
        if (auto* audio = audios[i].Get()) audio->SetActive(true);
}

}  // namespace Game::Effects

WL_DEFINE_FIELDS(Game::Effects::BulletHit, engine::Behaviour, images, audios, img_pr, aud_pr)

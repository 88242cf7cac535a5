/*
 * Draws shots by moving a fixed set of lines. Create fills the pool once, ActivateAll switches the
 * lines on, SetPositions reuses the oldest one, and DeactivateReady blanks those that have
 * expired. After DeactivateAll the calls to DeactivateReady must go on until it answers true,
 * since that is what switches the lines off.
 */
#include "aircraft/weapons/TrackRenderer.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "foundation/common/PrefabInfo.h"

namespace Game::Airplane::Weapons {

namespace {

const TrackRenderer::Points kNullPoints{glm::vec3(0.0f), glm::vec3(0.0f)};

void SetLine(const TrackRenderer::TrackInfo& info, const TrackRenderer::Points& points) {
    if (auto* line = info.renderer.Get()) line->SetPositions({points[0], points[1]});
}

bool IsOn(const TrackRenderer::TrackInfo& info) {
    const auto* go = info.go.Get();
    return go && go->activeSelf();
}

}  // namespace

void TrackRenderer::Create(int size, engine::GameObject& parent, const std::string& shooterPath) {
    if (created_) return;
    // Set before the checks, so a bad size or a missing template is not tried again; IsCreated is
    // then true with an empty pool.
    created_ = true;
    if (size <= 0) {
        engine::Log::Error("A tracer pool needs at least one tracer (size " + std::to_string(size) +
                           "); the shots of " + shooterPath + " draw none");
        return;
    }
    const std::string path = "Objects/" + Common::PrefabInfo::TemplateName(prefub);
    const engine::TemplatePtr tracer = engine::Resources::Load(path);
    if (!tracer) return;  // the load logged which template is missing
    infos.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        engine::GameObject* go = engine::Instantiate(tracer, &parent);
        if (!go) continue;
        go->set_name("fire_renderer_" + std::to_string(i));
        TrackInfo info;
        info.go = engine::Ref<engine::GameObject>(go);
        info.renderer = engine::Ref<engine::LineRenderer>(go->GetComponentInChildren<engine::LineRenderer>(true));
        info.animaton = engine::Ref<engine::Animation>(go->GetComponentInChildren<engine::Animation>(true));
        if (!info.renderer.Get())
            engine::Log::Error("The tracer template " + path + " has no line to draw for " + shooterPath);
        SetLine(info, kNullPoints);
        go->SetActive(false);
        infos.push_back(std::move(info));
    }
}

void TrackRenderer::SetPositions(const Points& arr, float fireTime) {
    TrackInfo* oldest = nullptr;
    for (auto& info : infos) {
        if (!oldest || info.timeCreate < oldest->timeCreate) oldest = &info;
    }
    if (!oldest) return;
    SetLine(*oldest, arr);
    oldest->timeCreate = fireTime;
    if (auto* animation = oldest->animaton.Get()) animation->Play();
}

void TrackRenderer::ActivateAll() {
    for (auto& info : infos) {
        if (auto* go = info.go.Get()) go->SetActive(true);
        // Zero puts the line ahead of those already shot since this activation when SetPositions
        // looks for the oldest.
        info.timeCreate = 0.0f;
    }
    _isActive = true;
}

bool TrackRenderer::DeactivateReady(float t_hitAlive) {
    const float now = engine::Time::time();
    bool anyOn = false;
    for (auto& info : infos) {
        if (!IsOn(info)) continue;
        if (now - info.timeCreate >= t_hitAlive) {
            SetLine(info, kNullPoints);
            if (!_isActive) info.go.Get()->SetActive(false);
        }
        // Asked again because the line may just have been switched off; only lines still within
        // their lifetime hold back the final true.
        anyOn = anyOn || IsOn(info);
    }
    if (_isActive) return false;
    return !anyOn;
}

}  // namespace Game::Airplane::Weapons

WL_DEFINE_RECORD(Game::Airplane::Weapons::TrackRenderer, prefub)

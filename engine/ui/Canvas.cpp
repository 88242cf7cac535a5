#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * std::max(1.0f, std::fabs(b[i]))) return false;
    return true;
}

// Every canvas that exists, from its construction to its destruction, whatever its state: the event system asks
// for the canvases several times a frame, and a canvas counts (as FindObjectsOfType counts it) as soon as it is
// active and enabled, before the Awake and OnEnable of an open lifecycle batch ran. Since the list holds exactly the
// live canvases, it is clean between tests once their runtime is gone and needs no static reset. It is never
// destroyed: a canvas inside a cached template is destroyed with the template cache at exit, which may come after
// the statics of this file.
std::vector<Ref<Canvas>>& Live() {
    static auto* canvases = new std::vector<Ref<Canvas>>;
    return *canvases;
}

/// The object's place in the order FindObjectsOfType visits the loaded scenes (the active scene, then the
/// persistent one; pre-order over roots and children); empty when the object is not visited at all: outside those
/// scenes (a template's dormant tree), or under an object waiting for its destruction.
std::vector<int> HierarchyKey(const GameObject& object) {
    std::vector<int> key;
    const GameObject* o = &object;
    for (; o->parent(); o = o->parent()) {
        if (o->IsDestroyRequested()) return {};
        key.push_back(o->siblingIndex());
    }
    if (o->IsDestroyRequested()) return {};
    Runtime& runtime = Runtime::Current();
    const Scene* scene = o->scene();
    if (scene != &runtime.ActiveScene() && scene != &runtime.PersistentScene()) return {};
    key.push_back(o->siblingIndex());
    key.push_back(scene == &runtime.ActiveScene() ? 0 : 1);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

Canvas::Canvas() { Live().emplace_back(this); }

Canvas::~Canvas() {
    std::erase_if(Live(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<const GameObject*> Canvas::carriers() {
    std::vector<const GameObject*> objects;
    objects.reserve(Live().size());
    for (const auto& c : Live())
        if (const Canvas* canvas = c.Get(); canvas && canvas->gameObject_) objects.push_back(canvas->gameObject_);
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    return objects;
}

std::vector<Canvas*> Canvas::activeCanvases() {
    std::vector<Canvas*> out;
    if (!Runtime::HasCurrent()) return out;
    std::vector<std::pair<std::vector<int>, const GameObject*>> objects;
    for (const GameObject* object : carriers()) {
        if (!object->activeInHierarchy()) continue;
        if (auto key = HierarchyKey(*object); !key.empty()) objects.emplace_back(std::move(key), object);
    }
    std::sort(objects.begin(), objects.end());
    // Per object as FindObjectsOfType takes them: its live canvases in component order.
    for (const auto& [key, object] : objects)
        for (Canvas* canvas : object->GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled()) out.push_back(canvas);
    return out;
}

void Canvas::set_scaleFactor(float value) {
    scaleFactor_ = std::max(0.0001f, value);
    Refresh();
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

Camera* Canvas::worldEventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: {
            Camera* camera = root->worldCamera.Get();
            return camera && camera->isActiveAndEnabled() ? camera : nullptr;
        }
        case RenderMode::WorldSpace: {
            Camera* camera = root->worldCamera.Get();
            return camera ? camera : Camera::main();
        }
    }
    return nullptr;
}

void Canvas::Refresh() {
    if (!gameObject_ || !isRootCanvas()) return;
    auto* rect = RectTransform::Of(gameObject());
    if (!rect) {
        if (!warnedNoRect_) Log::Error("Canvas on " + gameObject().Path() + " needs a RectTransform");
        warnedNoRect_ = true;
        return;
    }
    const float screenW = static_cast<float>(Screen::width()), screenH = static_cast<float>(Screen::height());
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        scaleFactor_ = std::max(0.0001f, scaler->ComputeScaleFactor(screenW, screenH));
    if (renderMode == RenderMode::WorldSpace) return;

    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldEventCamera() : nullptr;
    glm::vec2 pixels{screenW, screenH};
    glm::vec3 position{screenW * 0.5f, screenH * 0.5f, 0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float scale = scaleFactor_;
    if (camera) {
        const Rect view = camera->pixelRect();
        pixels = view.size();
        const float height = std::max(1.0f, view.height);
        const float unitsPerPixel =
            camera->orthographic ? 2.0f * camera->orthographicSize / height
                                 : 2.0f * planeDistance * std::tan(glm::radians(camera->fieldOfView) * 0.5f) / height;
        scale = scaleFactor_ * unitsPerPixel;
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        rotation = camera->transform().rotation();
    }
    if (rect->pivot() != glm::vec2(0.5f)) rect->set_pivot(glm::vec2(0.5f));
    if (rect->anchorMin() != glm::vec2(0.0f)) rect->set_anchorMin(glm::vec2(0.0f));
    if (rect->anchorMax() != glm::vec2(0.0f)) rect->set_anchorMax(glm::vec2(0.0f));
    const glm::vec2 size = pixels / scaleFactor_;
    if (rect->sizeDelta() != size) rect->set_sizeDelta(size);
    if (!Near(rect->localScale(), glm::vec3(scale))) rect->set_localScale(glm::vec3(scale));
    if (rect->rotation() != rotation) rect->set_rotation(rotation);
    if (!Near(rect->position(), position)) rect->set_position(position);
}

void Canvas::ForceUpdateCanvases() {
    if (!Runtime::HasCurrent()) return;
    for (Canvas* canvas : activeCanvases())
        if (canvas->isRootCanvas()) canvas->Refresh();
}

void Canvas::OnEnable() { Refresh(); }
void Canvas::LateUpdate() { Refresh(); }

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float w = width / referenceResolution.x, h = height / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            const float logW = std::log2(w), logH = std::log2(h);
            return std::pow(2.0f, logW + (logH - logW) * match);
        }
    }
}

}  // namespace engine

WL_DEFINE_FIELDS(engine::Canvas, engine::Behaviour, renderMode, worldCamera, planeDistance, sortingOrder, ("scaleFactor", scaleFactor, set_scaleFactor))

WL_DEFINE_FIELDS(engine::CanvasScaler, engine::Behaviour, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight)

/*
 * Hands the engine's component classes to the registry templates in one function, grouped by area:
 * animation, audio, physics, rendering and user interface. The lists are written out by hand and
 * nothing here discovers types, so a new engine component needs both its header above and an entry
 * in one of the calls.
 */
#include "engine/RegisterComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterComponents() {
    // RectTransform goes in as a transform kind under the text "rect", apart from the component
    // lists, which pass types without a name.
    RegisterTransformKind<RectTransform>("rect");
    engine::RegisterComponentTypes<Animation, Animator>();
    engine::RegisterComponentTypes<AudioSource, VideoPlayer>();
    engine::RegisterComponentTypes<Rigidbody2D, ConstantForce2D, BoxCollider2D, CapsuleCollider2D, CircleCollider2D,
                               EdgeCollider2D, PolygonCollider2D>();
    engine::RegisterComponentTypes<Camera, SpriteRenderer, LineRenderer>();
    // RectMask2D has no header of its own name above; its declaration arrives through one of the
    // other includes.
    engine::RegisterComponentTypes<Canvas, CanvasScaler, CanvasGroup, Image, Text, Mask, RectMask2D, Button, Toggle,
                               Slider, Dropdown, InputField, ScrollRect, EventTrigger, EventSystem>();
    // A list may hold a single type, which is registered through the same template as the longer
    // ones.
    engine::RegisterComponentTypes<RawImage>();
}

}  // namespace engine

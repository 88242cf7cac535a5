// The UI components by their qualified names, for designer files.
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

WL_TRANSFORM_KIND(engine::RectTransform, "rect")
WL_COMPONENT(engine::Canvas)
WL_COMPONENT(engine::CanvasScaler)
WL_COMPONENT(engine::CanvasGroup)
WL_COMPONENT(engine::Image)
WL_COMPONENT(engine::Text)
WL_COMPONENT(engine::Mask)
WL_COMPONENT(engine::RectMask2D)
WL_COMPONENT(engine::Button)
WL_COMPONENT(engine::Toggle)
WL_COMPONENT(engine::Slider)
WL_COMPONENT(engine::Dropdown)
WL_COMPONENT(engine::InputField)
WL_COMPONENT(engine::ScrollRect)
WL_COMPONENT(engine::EventTrigger)
WL_COMPONENT(engine::EventSystem)

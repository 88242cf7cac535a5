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
#include "engine/scene/FieldCodec.h"


// Lists only what Button adds; `interactable` and `targetGraphic` come with the definition of its
// base, Selectable. A new Button field that designer files should carry has to be added to this
// list.
WL_DEFINE_FIELDS(engine::Button, engine::Selectable, onClick)

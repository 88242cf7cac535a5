/*
 * Turns the active UI into text and drives widgets by object path, with no touches involved. The
 * dump walks the scene roots depth first and writes one line for each rect under a canvas. A click
 * builds one pointer event by hand and passes it to the down, up and click handlers in turn, while
 * a value change goes straight to the widget's own setter. Both find their target by path and
 * finish their checks before they act, so a false result means that no handler or setter was
 * called.
 */
#include "engine/driver/UiDriver.h"

#include <cmath>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// A newline becomes the two characters \n, so a text of several lines still takes one line of the
// dump. The text a"b comes out as "a\"b".
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Default stream formatting keeps six significant digits and drops trailing zeros: 0.5 prints as
// 0.5 and 1.0 as 1, where std::to_string would give 0.500000 and 1.000000.
std::string Number(float value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

/// The first active text at or below the object.
const Text* Label(const GameObject& object) { return object.GetComponentInChildren<Text>(); }

// The order of the tests decides the kind, because the first match returns. An object with both a
// Button and an Image is a Button, so a new widget kind belongs above the Text and Image tests. A
// disabled component is passed over and the object falls through to a later kind, in the end Rect;
// Canvas is the exception, matched whether enabled or not.
std::string Describe(const GameObject& object) {
    std::string line = object.Path();
    auto interactable = [](const Selectable& s) { return std::string(" interactable=") + (s.IsInteractable() ? "true" : "false"); };
    auto label = [&]() {
        const Text* t = Label(object);
        return t ? " text=" + Quote(t->text) : std::string();
    };
    if (auto* b = object.GetComponent<Button>(); b && b->enabled()) return line + " Button" + interactable(*b) + label();
    if (auto* t = object.GetComponent<Toggle>(); t && t->enabled())
        return line + " Toggle" + interactable(*t) + " isOn=" + (t->isOn() ? "true" : "false") + label();
    if (auto* s = object.GetComponent<Slider>(); s && s->enabled())
        return line + " Slider" + interactable(*s) + " value=" + Number(s->value()) + " min=" + Number(s->minValue()) +
               " max=" + Number(s->maxValue());
    if (auto* d = object.GetComponent<Dropdown>(); d && d->enabled()) {
        line += " Dropdown" + interactable(*d) + " value=" + std::to_string(d->value());
        // The value can lie outside the list, for one when there are no options. The text is then
        // left out, but the option count is still written.
        if (d->value() >= 0 && d->value() < static_cast<int>(d->options.size()))
            line += " text=" + Quote(d->options[static_cast<std::size_t>(d->value())].text);
        return line + " options=" + std::to_string(d->options.size());
    }
    if (auto* f = object.GetComponent<InputField>(); f && f->enabled())
        return line + " InputField" + interactable(*f) + " text=" + Quote(f->text());
    if (auto* s = object.GetComponent<ScrollRect>(); s && s->enabled()) {
        const glm::vec2 n = s->normalizedPosition();
        return line + " ScrollRect position=" + Number(n.x) + "," + Number(n.y);
    }
    if (object.GetComponent<Canvas>()) return line + " Canvas";
    if (auto* t = object.GetComponent<Text>(); t && t->enabled()) return line + " Text text=" + Quote(t->text);
    if (auto* i = object.GetComponent<Image>(); i && i->enabled())
        return line + " Image sprite=" + Quote(i->sprite()) +
               (i->type == Image::Type::Filled ? " fill=" + Number(i->fillAmount()) : std::string());
    if (auto* g = object.GetComponent<CanvasGroup>(); g && g->enabled())
        return line + " CanvasGroup alpha=" + Number(g->alpha) + " interactable=" + (g->interactable ? "true" : "false") +
               " blocksRaycasts=" + (g->blocksRaycasts ? "true" : "false");
    return line + " Rect";
}

// An inactive object hides its whole subtree. underCanvas is passed by value, so a canvas found
// here counts for this object and its descendants but not for its siblings.
void DumpInto(const GameObject& object, bool underCanvas, std::string& out) {
    if (!object.activeSelf()) return;
    underCanvas = underCanvas || object.GetComponent<Canvas>() != nullptr;
    // An object without a RectTransform gets no line, yet its children are still visited.
    if (underCanvas && RectTransform::Of(object)) out += Describe(object) + "\n";
    for (std::size_t i = 0; i < object.childCount(); ++i) DumpInto(*object.child(i), underCanvas, out);
}

GameObject* FindTarget(std::string_view path, const char* what) {
    GameObject* object = GameObject::Find(path);
    if (!object) Log::Warning(std::string(what) + ": no active object at " + std::string(path));
    return object;
}

}  // namespace

std::string DumpUi() {
    std::string out;
    // Without a runtime there are no scenes to walk, so the dump is empty; this test has to come
    // before Runtime::Current().
    if (!Runtime::HasCurrent()) return out;
    auto& rt = Runtime::Current();
    for (Scene* scene : {&rt.ActiveScene(), &rt.PersistentScene()})
        for (std::size_t i = 0; i < scene->rootCount(); ++i) DumpInto(*scene->root(i), false, out);
    return out;
}

bool ClickUiObject(std::string_view path) {
    GameObject* object = FindTarget(path, "UI click");
    if (!object) return false;
    // The press and click handlers are looked up separately, so they can be different objects or
    // one can be missing. The click is refused only when both are missing.
    GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(object);
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(object);
    if (!press && !click) {
        Log::Warning("UI click: nothing at " + std::string(path) + " reacts to clicks");
        return false;
    }
    // No raycast takes place here, so the canvas group rule that a real finger would meet has to
    // be asked for explicitly.
    if (!CanvasGroup::AllowsRaycasts(*object)) {
        Log::Warning("UI click: " + std::string(path) + " lets pointer hits pass through");
        return false;
    }
    // Interactability is read from the objects that will handle the event, which need not be the
    // object at the path. A handler object without a Selectable passes.
    for (GameObject* target : {press, click}) {
        if (!target) continue;
        if (auto* s = target->GetComponent<Selectable>(); s && !s->IsInteractable()) {
            Log::Warning("UI click: " + std::string(path) + " is not interactable");
            return false;
        }
    }
    PointerEventData data;
    data.pointerId = -1;
    // Without a RectTransform the event keeps its default position and no camera, and the click
    // still goes ahead.
    if (auto* rect = RectTransform::Of(*object)) {
        const Canvas* canvas = object->GetComponentInParent<Canvas>(true);
        Camera* camera = canvas ? canvas->worldEventCamera() : nullptr;
        // Done before the centre is computed, since the position below depends on the rect and its
        // transform.
        if (canvas) canvas->rootCanvas()->Refresh();
        const glm::vec3 centre = rect->TransformPoint(glm::vec3(rect->rect().center(), 0.0f));
        data.position = RectTransformUtility::WorldToScreenPoint(camera, centre);
        data.pointerCurrentRaycast.eventCamera = camera;
    }
    // Equal press and current positions make this a click without any movement.
    data.pressPosition = data.position;
    data.pointerCurrentRaycast.gameObject = object;
    data.pointerCurrentRaycast.screenPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.clickCount = 1;
    data.rawPointerPress = object;
    // The up event goes to this object: the press handler, or the click handler when nothing takes
    // the press.
    data.pointerPress = press ? press : click;
    Log::Info("UI click: " + std::string(path));
    ExecuteEvents::Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (click)
        ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    return true;
}

// The first widget found in the order slider, toggle, dropdown, input field takes the value. The
// value's type is tested before the widget's usability, so a value of the wrong type gets that
// warning even on a disabled widget.
bool SetUiValue(std::string_view path, const nlohmann::json& value) {
    GameObject* object = FindTarget(path, "UI set");
    if (!object) return false;
    const std::string where = "UI set " + std::string(path) + ": ";
    auto usable = [&](const Selectable& s) {
        if (s.isActiveAndEnabled() && s.IsInteractable()) return true;
        Log::Warning(where + "the widget is not interactable");
        return false;
    };
    // Returns false in every case, so that a caller can warn and leave in one statement.
    auto wrong = [&](const char* expected) {
        Log::Warning(where + "expected " + expected + ", got " + value.dump());
        return false;
    };
    if (auto* slider = object->GetComponent<Slider>()) {
        if (!value.is_number()) return wrong("a number");
        if (!usable(*slider)) return false;
        slider->set_value(value.get<float>());
    } else if (auto* toggle = object->GetComponent<Toggle>()) {
        if (!value.is_boolean()) return wrong("true or false");
        if (!usable(*toggle)) return false;
        toggle->set_isOn(value.get<bool>());
    } else if (auto* dropdown = object->GetComponent<Dropdown>()) {
        // -1 means no option matched; the range check below rejects it together with negative
        // indices from the caller.
        int index = -1;
        // The number 1 selects by index. The string "1" is compared with the option texts instead,
        // and 1.0 is refused because JSON holds it as a float.
        if (value.is_number_integer()) {
            index = value.get<int>();
        } else if (value.is_string()) {
            // The search runs to the end, so among options with equal text the last one is taken:
            // with A, B, A the text A gives index 2.
            for (std::size_t i = 0; i < dropdown->options.size(); ++i)
                if (dropdown->options[i].text == value.get_ref<const std::string&>()) index = static_cast<int>(i);
        } else {
            return wrong("an option index or text");
        }
        // With an empty option list every index fails here.
        if (index < 0 || index >= static_cast<int>(dropdown->options.size())) return wrong("one of the options");
        if (!usable(*dropdown)) return false;
        dropdown->SelectOption(index);
    } else if (auto* field = object->GetComponent<InputField>()) {
        if (!value.is_string()) return wrong("a text");
        if (!usable(*field)) return false;
        field->EnterText(value.get<std::string>());
    } else {
        Log::Warning(where + "no slider, toggle, dropdown or input field there");
        return false;
    }
    Log::Info("UI set: " + std::string(path) + " = " + value.dump());
    return true;
}

}  // namespace engine

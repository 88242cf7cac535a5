/*
 * Gives UI tests a ready scene and ways to watch it. UiFixture sets up the screen, a canvas and an
 * event system; Box then adds hittable rectangles and Tap sends a touch through the real input
 * path. The recorders are components put on such boxes, and several of them can share one log, so
 * that the order of events across objects can be compared.
 */
#pragma once
// A screen, an overlay canvas and an event system for UI tests, and a component that records pointer events.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

/// Appends "<label>.<event>" to a shared list for each pointer event it receives.
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    std::string label;
    // Owned by the test; while it is null, events are dropped.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }

protected:
    void Note(const char* what) {
        if (log) log->push_back(label + "." + what);
    }
};

// Logs drag events like PointerRecorder, but has no null check: log must be set before the first
// drag reaches it.
class DragRecorder : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    std::string label;
    std::vector<std::string>* log = nullptr;
    // Sum of the deltas of the Drag events; BeginDrag adds nothing to it.
    glm::vec2 totalDelta{0.0f};
    void OnBeginDrag(engine::PointerEventData&) override { log->push_back(label + ".BeginDrag"); }
    void OnDrag(engine::PointerEventData& e) override {
        log->push_back(label + ".Drag");
        totalDelta += e.delta;
    }
    void OnEndDrag(engine::PointerEventData&) override { log->push_back(label + ".EndDrag"); }
};

// Base of the UI tests. A derived fixture that overrides SetUp must call this one first, because
// Box needs canvasObject.
class UiFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(800, 600);
        canvasObject = engine::RectTransform::CreateObject("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        // Without this component no touch would be turned into pointer events.
        Make("EventSystem")->AddComponent<engine::EventSystem>();
    }

    /// A UI box with an image, centred `offset` canvas units from the parent's centre.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent, glm::vec2 offset = {0, 0},
                            glm::vec2 size = {100, 100}) {
        // A null parent stands for the canvas itself.
        auto* object = engine::RectTransform::CreateObject(name, parent ? parent : canvasObject);
        auto* rect = engine::RectTransform::Of(*object);
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(offset);
        // The image is what raycasts hit; without it a tap would pass through the box.
        object->AddComponent<engine::Image>();
        return object;
    }

    /// Finger 0 down and up at a screen point, over the frames it takes.
    void Tap(glm::vec2 point) {
        engine::Input::TouchDown(0, point);
        engine::Input::TouchUp(0);
        // Down and up are queued together, and two frames are run so that both have been delivered
        // on return.
        Step(2);
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test

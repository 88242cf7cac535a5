/*
 * A component that answers each pointer interface by forwarding to Deliver, which runs the
 * callbacks of the entries whose eventID matches. Because it implements all these interfaces
 * whatever its entries are, the handler search stops at its object for each of them. A trigger
 * holding just a PointerClick entry still becomes the drag target and keeps a drag from reaching a
 * draggable parent.
 */
#pragma once
// Designer-wired pointer reactions: a list of entries, each an event kind and the callbacks to run for it, in
// list order. Code may add and remove entries at any time; an entry removed during a delivery is skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};
// Repeats the enumerators by name, so a kind added to the enum has to be added here as well.
WL_ENUM(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll,
        UpdateSelected, Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel)

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    // One reaction. Several entries may share an eventID; Deliver collects them all.
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // Callbacks receive the base type. For the events raised below the object is a
        // PointerEventData, so a callback needs a cast to read positions or the button.
        UiEvent<BaseEventData&> callback;
        WL_FIELDS(Entry)
    };
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& eventData) override { Deliver(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Deliver(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Deliver(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Deliver(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Deliver(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Deliver(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Deliver(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Deliver(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Deliver(EventTriggerType::EndDrag, eventData); }
    void OnDrop(PointerEventData& eventData) override { Deliver(EventTriggerType::Drop, eventData); }

    WL_FIELDS(EventTrigger)
    private:

    // Matches by eventID and does nothing when no entry fits; the event still counts as handled by
    // this object.
    void Deliver(EventTriggerType type, BaseEventData& eventData);
};

}  // namespace engine

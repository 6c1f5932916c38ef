#pragma once
#include "engine/core/Math.h"

namespace gh {

class GameObject;

// What a pointer handler is told. Positions are screen reference units (origin lower left, y up),
// which are also the world units of a screen canvas.
struct PointerEventData {
    Vec2 position;                                // where the pointer is now
    Vec2 pressPosition;                           // where it went down
    Vec2 delta;                                   // movement since the last event
    GameObject* pointerPress = nullptr;           // object that received the press
    GameObject* pointerDrag = nullptr;            // object being dragged
    GameObject* pointerCurrentRaycast = nullptr;  // topmost raycast target under the pointer
    GameObject* rawPointerPress = nullptr;        // topmost raycast target when pressed
    bool dragging = false;
    bool eligibleForClick = false;
    int button = 0;  // 0: primary
};

// Handler roles: a component that implements one receives that event when the pointer acts on
// its object or on a descendant that no nearer handler claims.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// A press and a release on the same handler.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Released over this object while dragging another.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace gh

#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// Components implement these to receive pointer events. An event goes to the nearest object,
// from the one hit upward through its parents, that has a component handling it; every
// handling component of that object receives it.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// Sent to the object that received the pointer-down, when that pointer lifts or is cancelled.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// Sent when a pointer lifts over the same handler it went down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// Sent every frame the pointer that went down on this handler moves, wherever it is now.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

/// Sent once when a pointer that dragged this handler lifts.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace platform

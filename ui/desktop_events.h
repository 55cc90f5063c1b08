#pragma once
// The events the desktop sends about the mouse, its size and the keyboard
// focus, with their data.
//
//     case xUi::kEventMouseAtEdge:
//         push = static_cast<const xUi::eMouseEdge*>(event.Data())->push;
#include <cstdint>

#include "base/event.h"
#include "base/point2.h"

namespace xUi {

class eDialog;

// The mouse at least 5 pixels inside every edge of the screen.
constexpr uint32_t kEventMouseInside = 12022;
// The focus reset with none to take it: listeners offer a holder.
constexpr uint32_t kEventFocusReset = 12027;
// The mouse on the outermost row or column of pixels.
constexpr uint32_t kEventMouseAtEdge = 12048;
// The desktop took a new size.
constexpr uint32_t kEventDesktopResized = 12050;

// How far the mouse pushed past the edge: negative at the left or top,
// positive at the right or bottom, 0 along an axis not at its edge.
struct eMouseEdge : eEventData {
    explicit eMouseEdge(ePoint2Generic<int> push) : push(push) {}
    ePoint2Generic<int> push;
};

// An offer for the keyboard focus: a listener whose priority is above the
// one offered so far puts itself and its priority here.
// The listeners get it as the event's constant data.
struct eFocusOffer : eEventData {
    mutable eDialog* dialog = nullptr;
    mutable int priority = -1;
};

}  // namespace xUi

// The input interface's fan-out to its subscribers.
#include "game/guikit/controls/guikit_input_control_subscriber.h"

#include <algorithm>

#include "game/stdlib/stdlib_debug.h"

namespace GUI {
namespace {

// The header the interface is declared in, as its assertions name it.
constexpr const char* kHeader = "game/guikit/controls/guikit_input_control_subscriber.h";

}  // namespace

// The subscribers are not owned, so none is deleted here.
InputControlSubscriber::~InputControlSubscriber() = default;

// The subscribers' answers are dropped, so one that returns 2 does not keep the event from the
// later ones. The loop goes by index and reads the size anew at each step: a handler that adds a
// subscriber may move the vector's storage, which would invalidate an iterator, and the new one
// still gets this event.
#define GUIKIT_FAN_OUT(Handler, Type, argument)                          \
    int InputControlSubscriber::Handler(Type argument)                   \
    {                                                                    \
        for (size_t i = 0; i < subscribers_.size(); ++i)                 \
            subscribers_[i]->Handler(argument);                          \
        return 0;                                                        \
    }
// The same loop for the handlers that return nothing.
#define GUIKIT_PASS_ON(Handler)                                          \
    void InputControlSubscriber::Handler(const InputEvent& event)       \
    {                                                                    \
        for (size_t i = 0; i < subscribers_.size(); ++i)                 \
            subscribers_[i]->Handler(event);                             \
    }

// The last argument only names the parameter in the generated body.
GUIKIT_FAN_OUT(OnKeyDown, const InputEvent&, event)
GUIKIT_FAN_OUT(OnKeyUp, const InputEvent&, event)
GUIKIT_FAN_OUT(OnMouseDown, const InputEvent&, event)
GUIKIT_FAN_OUT(OnMouseUp, const InputEvent&, event)
GUIKIT_FAN_OUT(OnMouseClick, const InputEvent&, event)
GUIKIT_FAN_OUT(OnMouseDblClick, const InputEvent&, event)
GUIKIT_FAN_OUT(OnMouseWheel, int, amount)
GUIKIT_FAN_OUT(OnMouseMove, const InputEvent&, event)
GUIKIT_FAN_OUT(OnDrag, const InputEvent&, event)
GUIKIT_PASS_ON(OnMouseEnter)
GUIKIT_PASS_ON(OnMouseExit)
GUIKIT_PASS_ON(OnBeginDrag)
GUIKIT_PASS_ON(OnEndDrag)
GUIKIT_PASS_ON(OnRelease)

#undef GUIKIT_FAN_OUT
#undef GUIKIT_PASS_ON

bool InputControlSubscriber::AddInputSubscriber(InputControlSubscriber* input)
{
    if (!input) {
        // Null must stay out of the list, because the fan-out calls through each pointer without a
        // test.
        Debug::AssertFailed("input", kHeader, "GUI::InputControlSubscriber::AddInputSubscriber", 47);
        return false;
    }
    // A second entry would get every event twice.
    if (std::find(subscribers_.begin(), subscribers_.end(), input) != subscribers_.end())
        return false;
    subscribers_.push_back(input);
    return true;
}

bool InputControlSubscriber::RemoveInputSubscriber(InputControlSubscriber* input)
{
    if (!input) {
        Debug::AssertFailed("input", kHeader, "GUI::InputControlSubscriber::RemoveInputSubscriber", 48);
        return false;
    }
    const auto found = std::find(subscribers_.begin(), subscribers_.end(), input);
    if (found == subscribers_.end())
        return false;
    // Erasing keeps the others in the order they were added, which is the order they are called
    // in.
    subscribers_.erase(found);
    return true;
}

}  // namespace GUI

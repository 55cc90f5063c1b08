#pragma once
// A hot-key pattern laid out as an input event, compared with events
// directly: the key's low 24 bits, the state flags but the repeat bit, and
// the modifiers word.
//
//     GUI::KeyCombination rightReleased;
//     rightReleased.code = 205;
//     rightReleased.flags = GUI::InputEvent::kReleased;
//     if (rightReleased == event) window.FocusNext();
#include "game/guikit/guikit_input_event.h"

namespace GUI {

struct KeyCombination : InputEvent {
    bool operator==(const InputEvent& other) const
    {
        constexpr uint16_t kCompared = static_cast<uint16_t>(~InputEvent::kRepeat);
        return Key() == other.Key() && (flags & kCompared) == (other.flags & kCompared) && extra == other.extra;
    }
};

static_assert(sizeof(KeyCombination) == sizeof(InputEvent), "a pattern is laid out as an event");

}  // namespace GUI

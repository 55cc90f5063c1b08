#pragma once
// The framework's input record: what the game's input glue hands to the
// window stack for one key, button, move or wheel step. Its layout is fixed:
// hot-key tables compare records word by word.
//
//     GUI::InputEvent click{GUI::InputEvent::kLeftButton, GUI::InputEvent::kReleased, 0, {40, 12},
//                           GUI::InputEvent::kMouse};
//     stack.ProcessEvent(click);
//     GUI::InputEvent::IsSameKey(enterPattern, event);   // code's low 24 bits and extra
#include <cstddef>
#include <cstdint>

#include "game/game_api.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI {

struct GAME_API InputEvent {
    // Bits of flags.
    static constexpr uint16_t kPressed = 1;
    static constexpr uint16_t kReleased = 2;
    static constexpr uint16_t kDoubleClick = 4;  // a key event with it counts as a press
    static constexpr uint16_t kMoved = 8;
    static constexpr uint16_t kRepeat = 16;  // a press the window repeats
    // Kinds.
    static constexpr uint32_t kKey = 1;
    static constexpr uint32_t kMouse = 2;
    static constexpr uint32_t kWheel = 4;
    static constexpr uint32_t kAsKey = 8;
    static constexpr uint32_t kPad = 16;
    // Button codes of the mouse.
    static constexpr uint32_t kLeftButton = 0x100;
    static constexpr uint32_t kRightButton = 0x200;
    static constexpr uint32_t kMiddleButton = 0x400;
    // The key's scan code of Tab.
    static constexpr uint32_t kTabKey = 15;

    uint32_t code = 0;  // key or button in the low 24 bits
    uint16_t flags = 0;
    uint32_t extra = 0;  // passed through unchanged
    Point position;      // the wheel's amount in x
    uint32_t kind = 0;

    bool Has(uint16_t flag) const { return (flags & flag) != 0; }
    bool IsKey() const { return kind == kKey || kind == kAsKey; }
    // The key or button, without the top byte.
    uint32_t Key() const { return code & 0xFFFFFFu; }
    // The same key or button and the same extra word.
    static bool IsSameKey(const InputEvent& pattern, const InputEvent& event)
    {
        return pattern.Key() == event.Key() && pattern.extra == event.extra;
    }
};

static_assert(offsetof(InputEvent, code) == 0 && offsetof(InputEvent, flags) == 4 &&
                  offsetof(InputEvent, extra) == 8 && offsetof(InputEvent, position) == 12 &&
                  offsetof(InputEvent, kind) == 20 && sizeof(InputEvent) == 24,
              "the input record keeps its six words");

}  // namespace GUI

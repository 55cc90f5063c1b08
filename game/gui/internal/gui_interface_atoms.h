#pragma once
// The interface's console atoms that cut scenes send (each takes a bool; a
// wrong type is warned about by the conversion and does nothing):
// "vhGUIVisible" (the main game window's "visible" property, the cursor,
// the hint window's enabled, closing it when false, event 7000089),
// "vhGuiShutter" (the scene view's "shutter/on") and
// "vhLockGuiInput" (the interface's input lock).
#include <cstdint>

#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game::Internal {

// Sent after "vhGUIVisible" showed or hid the interface.
constexpr uint32_t kEventGuiVisible = 7000089;

GAME_LOCAL xScript::eAtom* MakeGuiVisibleAtom();
GAME_LOCAL xScript::eAtom* MakeGuiShutterAtom();
GAME_LOCAL xScript::eAtom* MakeLockGuiInputAtom();

}  // namespace Game::Internal

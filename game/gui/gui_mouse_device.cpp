// The mouse among the input devices.
#include "game/gui/gui_mouse_device.h"

#include "app/hid_devices.h"
#include "app/hid_mouse.h"

namespace Game {

xHid::eMouse* FindMouseDevice() { return xHid::FindDevice<xHid::eMouse>(); }

}  // namespace Game

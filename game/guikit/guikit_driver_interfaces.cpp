// The small driver interfaces.
#include "game/guikit/guikit_driver_interfaces.h"

namespace GUI {

// Defines the virtual destructors, so deleting a driver through its interface also runs the
// driver's own destructor.
SoundManagerInterface::~SoundManagerInterface() = default;
LocalizerInterface::~LocalizerInterface() = default;
ScriptDispatcherInterface::~ScriptDispatcherInterface() = default;
ICursor::~ICursor() = default;
IFileStreamProvider::~IFileStreamProvider() = default;

}  // namespace GUI

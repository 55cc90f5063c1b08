#pragma once
// The ui cursor's locks: while a lock is held the cursor shows the locked
// one, whatever the dialogs ask; locks stack.
//
//     xUi::xCursor::Lock(xUi::xCursor::BUSY);    // a long load begins
//     xUi::xCursor::Unlock();                    // and ends
//     xUi::xCursor::Show(1);                     // the ui draws its own cursor
#include "ui/ui_api.h"

namespace xUi::xCursor {

enum eCursor : int { NONE = 0, ARROW = 1, BUSY = 2 };

UI_API void Lock(eCursor cursor);
// Drops the last lock; nothing when none is held.
UI_API void Unlock();
// The cursor of the last lock; NONE without one.
UI_API eCursor Locked();
// How many locks are held.
UI_API int LockCount();

// Mode 1 shows the ui's own cursor, any other hides it; hidden at load.
// Nothing draws it yet: the mode is kept for the ui's painting.
UI_API void Show(int mode);
UI_API bool Shown();

// The cursor resource the dialogs ask for, by name (empty: none).
UI_API void Set(const char* name);
UI_API const char* Wanted();

}  // namespace xUi::xCursor

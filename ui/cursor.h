#pragma once
// The ui cursor's locks: while a lock is held the cursor shows the locked
// one, whatever the dialogs ask; locks stack.
//
//     xUi::xCursor::Lock(xUi::xCursor::BUSY);    // a long load begins
//     xUi::xCursor::Unlock();                    // and ends
//     xUi::xCursor::Show(1);                     // the ui draws its own cursor
//     xUi::xCursor::SetSprite("cursor_magic", sprite);
//     xUi::xCursor::Lock("cursor_magic");        // the named cursor shows
#include "ui/ui_api.h"

namespace xRender::xSprite {
class eSprite;
}

namespace xUi::xCursor {

enum eCursor : int { NONE = 0, ARROW = 1, BUSY = 2 };

UI_API void Lock(eCursor cursor);
// Pushes the ui cursor of the name.
UI_API void Lock(const char* name);
// Drops the last lock; without one "UiCursor: Lock/Unlock missmatch" is
// reported and nothing changes.
UI_API void Unlock();
// The cursor of the last lock; NONE without one or for a named one.
UI_API eCursor Locked();
// The name of the last lock; empty without one or for a standard one.
UI_API const char* LockedName();

// The sprite of the named ui cursor, null when it has none. The caller of
// SetSprite keeps the sprite alive while it is set (null unsets it).
UI_API xRender::xSprite::eSprite* GetSprite(const char* name);
UI_API void SetSprite(const char* name, xRender::xSprite::eSprite* sprite);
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

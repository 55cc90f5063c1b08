#pragma once
// Handles that name entities in the bytes of script values. A value's bytes
// are copied freely and outlive what they name, so they never carry the
// entity's address: they carry a number that names the entity while it
// lives and nothing after it was destroyed (its delivery signal drops it),
// and that is never given to another entity. Script notifications get
// handles of their own: a notification's handle goes when it is destroyed.
#include <cstddef>
#include <cstdint>

#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
class eNotifyScript;

namespace xInternal {

// The entity's handle, made on first use; 0 for null.
SCENE_LOCAL uint64_t ScriptHandle(eEntity* entity);
// The live entity of the handle; null for 0 and for a handle whose entity
// is gone.
SCENE_LOCAL eEntity* ScriptHandleEntity(uint64_t handle);
// The number of handles kept, for the tests.
SCENE_API size_t ScriptHandleCount();

// The notification's handle, made on first use; 0 for null.
SCENE_LOCAL uint64_t ScriptNotifyHandle(eNotifyScript* notify);
// The live notification of the handle; null for 0 and for a handle whose
// notification is gone.
SCENE_LOCAL eNotifyScript* ScriptNotifyHandleTarget(uint64_t handle);
// The notification is being destroyed: its handle names nothing from now
// on. Called by every notification's destructor.
SCENE_LOCAL void ScriptNotifyHandleDrop(const eNotifyScript* notify);
// The number of notification handles kept, for the tests.
SCENE_API size_t ScriptNotifyHandleCount();

}  // namespace xInternal
}  // namespace xEntity

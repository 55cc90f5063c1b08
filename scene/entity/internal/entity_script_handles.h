#pragma once
// Handles that name entities in the bytes of script values. A value's bytes
// are copied freely and outlive what they name, so they never carry the
// entity's address: they carry a number that names the entity while it
// lives and nothing after it was destroyed (its delivery signal drops it),
// and that is never given to another entity.
#include <cstddef>
#include <cstdint>

#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

namespace xInternal {

// The entity's handle, made on first use; 0 for null.
SCENE_LOCAL uint64_t ScriptHandle(eEntity* entity);
// The live entity of the handle; null for 0 and for a handle whose entity
// is gone.
SCENE_LOCAL eEntity* ScriptHandleEntity(uint64_t handle);
// The number of handles kept, for the tests.
SCENE_API size_t ScriptHandleCount();

}  // namespace xInternal
}  // namespace xEntity

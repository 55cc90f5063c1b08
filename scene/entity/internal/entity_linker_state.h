#pragma once
// The linker's process-wide object and the look-up that makes a linker,
// shared by the linker's files.
#include <memory>

#include "scene/entity/entity_linker.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// The linker without owner that entities without one answer with; made on
// first use, kept for the life of the process. Defined in library.cpp.
SCENE_LOCAL extern std::unique_ptr<eLinker> emptyLinker;

// The entity's own linker, attached when it has none; null when none can
// be attached.
SCENE_LOCAL eLinker* LinkerMade(eEntity* entity);

}  // namespace xEntity::xInternal

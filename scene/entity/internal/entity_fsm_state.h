#pragma once
// What the state machine's files share inside the library: the name its
// reports give as their file, a state's part names, and the shared machine,
// defined in library.cpp.
#include <cstddef>
#include <memory>
#include <vector>

#include "loombase/tag.h"
#include "scene/entity/entity_fsm.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

constexpr const char* kFsmFile = "entity_fsm";

// A state's name for a part of a split machine; empty for a part it lacks
// (a state made before the split count was read).
inline const eTag& PartName(const std::vector<eTag>& names, size_t part)
{
    return part < names.size() ? names[part] : eTag::ZERO;
}

// The machine without owner that entities without one answer with; made on
// first use, kept for the life of the process.
SCENE_LOCAL extern std::unique_ptr<xFsm::eFsm> defaultFsm;

}  // namespace xEntity::xInternal

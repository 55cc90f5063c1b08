#pragma once
// The memory entities live in. Entities are made and gone all through a
// game, and a quant and the sync checksum walk every one of them: kept in
// large blocks of their own, mostly on large pages, they are reached with
// far fewer address-translation misses than scattered among the rest of
// the heap. Freed rooms are reused by entities of the same size class;
// the blocks are kept for the run.
#include <cstddef>

#include "scene/scene_api.h"

namespace xEntity::xInternal {

// Room for an entity of size bytes, aligned for any entity.
SCENE_LOCAL void* TakeEntityRoom(std::size_t size);
// Gives back the room TakeEntityRoom(size) gave.
SCENE_LOCAL void GiveEntityRoom(void* room, std::size_t size) noexcept;

}  // namespace xEntity::xInternal

#pragma once
// What a store of entities writes besides their differences: named bits of
// the scene state's store-flag word (xScene::state.storeFlags). Each flag
// belongs to the store modes of its mask (1 map, 2 mission, 8 a saved
// game); a store puts the flags of its mode into the word before it runs.
//
//     xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(8).Bits();
//     if (xScene::Storing(xScene::ESF_POSITION)) ...
//
// The flags, in the order of their ids: "position" (every mode),
// "manager" (none), "toclipboard" (none), "game" (8). Only the library's
// load registers them; files name no store flags.
#include <cstdint>
#include <utility>
#include <vector>

#include "base/flexible_flags.h"
#include "base/string.h"
#include "scene/scene_api.h"

namespace xScene {

struct FFS_STOREFLAGS;
using eStoreFlags = xFlexibleFlags::eFlexibleFlags<FFS_STOREFLAGS, xFlexibleFlags::eSolidStorage<uint32_t, int>>;

}  // namespace xScene

namespace xFlexibleFlags {

template <>
class SCENE_API eDefinition<xScene::eStoreFlags> {
public:
    using eId = int;

    // Appends a flag with the mask of its store modes; its id is its index.
    eId Register(const char* name, uint32_t modes);
    // Store flags are never added by name: -1.
    eId Add(const char*) const { return -1; }
    // The id of the flag of that name, or -1.
    eId Find(const char* name) const;
    // Every flag whose mask shares a bit with the modes.
    xScene::eStoreFlags GetFlags(uint32_t modes) const;
    size_t Size() const { return flags_.size(); }

private:
    std::vector<std::pair<string, uint32_t>> flags_;
};

}  // namespace xFlexibleFlags

FLEXIBLE_FLAGS_DECLARE(SCENE_API, xScene::eStoreFlags);

namespace xScene {

// A store flag, registered when it is constructed (library.cpp).
class SCENE_API eEntityStoreFlag {
public:
    eEntityStoreFlag(const char* name, uint32_t modes);
    operator int() const { return id_; }

private:
    int id_;
};

SCENE_API extern const eEntityStoreFlag ESF_POSITION;
SCENE_API extern const eEntityStoreFlag ESF_MANAGER;
SCENE_API extern const eEntityStoreFlag ESF_TOCLIPBOARD;
SCENE_API extern const eEntityStoreFlag ESF_STATE;

// Whether the store in progress writes what the flag names.
SCENE_API bool Storing(int flag);

}  // namespace xScene

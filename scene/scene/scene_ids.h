#pragma once
// One of the scene's id registries: an allocator of 16-bit ids with a reuse
// delay, and the remap table of the ids read from a file that were taken
// already and given a fresh id instead. Entity ids run from 0 to 65534 and
// are handed out again at the earliest 60 allocator quants after they were
// freed; actor ids run from 1 to 32767, 0 being reserved.
//
//     xScene::eIdRegistry ids("entity", 60);
//     ids.Create(65535, false);
//     uint16_t id = ids.Take();          // an error when none is left
//     bool remapped;
//     id = ids.Claim(read, 0xFFFF, remapped);   // read, or a fresh one
//     ids.Free(id);
//     ids.Quant();                       // once per scene quant
#include <cstdint>
#include <map>
#include <memory>

#include "scene/scene_api.h"

class eUIDManager;

namespace xScene {

class SCENE_API eIdRegistry {
public:
    // kind names the ids in messages ("entity", "actor").
    eIdRegistry(const char* kind, int32_t delay);
    eIdRegistry(const eIdRegistry&) = delete;
    eIdRegistry& operator=(const eIdRegistry&) = delete;
    ~eIdRegistry();

    // Makes the allocator of ids 0 to capacity - 1, all free except 0 when
    // reserveZero is set.
    void Create(int capacity, bool reserveZero);
    // Deletes the allocator and empties the remap table.
    void Destroy();
    bool Created() const { return ids_ != nullptr; }

    // A free id; running out is an error naming the ids and their count.
    uint16_t Take();
    // Marks an id as used; false when it was in use already (or cannot be
    // one of these ids).
    bool Use(uint16_t id);
    // Frees an id after the registry's delay; nothing when it was not used.
    void Free(uint16_t id);
    bool InUse(uint16_t id) const;
    // One allocator quant: what the reuse delay counts.
    void Quant();
    int UsedCount() const;

    // The id an object that carries id gets: a fresh one for none or for an
    // id in use (remembered in the remap table, with remapped set), else
    // id itself, marked used.
    uint16_t Claim(uint16_t id, uint16_t none, bool& remapped);
    // Remembers that from, read from a file, stands for to.
    void Remap(uint16_t from, uint16_t to) { remap_[from] = to; }
    // The id that stands for id, or id itself.
    uint16_t Validate(uint16_t id) const;
    void ClearRemap() { remap_.clear(); }
    const std::map<uint16_t, uint16_t>& RemapTable() const { return remap_; }

private:
    const char* kind_;
    int32_t delay_;
    // The ids the allocator can hand out.
    int usable_ = 0;
    std::unique_ptr<eUIDManager> ids_;
    std::map<uint16_t, uint16_t> remap_;
};

}  // namespace xScene

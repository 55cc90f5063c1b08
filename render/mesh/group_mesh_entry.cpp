// A group's parts: entering, hiding and removing one, taking another
// group's parts over, and compacting the pools once parts have left.
#include <cstring>

#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "render/mesh/poly_mesh.h"

namespace xRender::xGroupMesh {

namespace {

// Keeps the list of parts in a group in step with the pools that hold their geometry. Each part
// and its entry point at each other: the part's slot is the entry's index, and the entry holds the
// part. Removing a part only marks its entry and the group; the room is won back by Compact, which
// Update runs before the next new part enters. Whatever moves entries or indices also empties the
// previous frame's lists, so that painting rebuilds its index buffers.
void Detach(xPolyMesh::eSubMesh& sub)
{
    sub.groupEntry = nullptr;
    sub.slot = -1;
}

}  // namespace

// lightsCRC was taken when the part was reported, so the same lights object with changed contents
// still counts as a difference.
bool ePaintRecord::operator==(const ePaintRecord& other) const
{
    // Depths compare as stored bits: a list is the same when its bytes are.
    return subMesh == other.subMesh && std::memcmp(&depth, &other.depth, sizeof depth) == 0 &&
           lights == other.lights && lightsCRC == other.lightsCRC;
}

eGroupMesh::~eGroupMesh()
{
    // Only parts that still name this group are detached; one that has since joined another keeps
    // its entry there.
    for (eEntry& entry : entries)
        if (entry.subMesh != nullptr && entry.subMesh->groupEntry == this)
            Detach(*entry.subMesh);
    for (eList& list : current)
        xInternal::ClearList(list);
    for (eList& list : previous)
        xInternal::ClearList(list);
    for (ePool*& pool : pools)
        ReleaseReference(pool);
    ReleaseReference(material);
}

// Paint skips empty lists, so against an emptied previous list every list it draws differs and is
// rebuilt.
void eGroupMesh::ForgetPrevious()
{
    for (eList& list : previous)
        xInternal::ClearList(list);
}

void eGroupMesh::Update(xPolyMesh::ePolyMesh& mesh, xPolyMesh::eSubMesh& sub, int mode, const eParameters& parameters)
{
    // A slot number alone proves nothing, as it may be stale; the entry has to point back at the
    // part.
    const bool known = sub.slot >= 0 && size_t(sub.slot) < entries.size() && entries[size_t(sub.slot)].subMesh == &sub;
    if (!known) {
        // Has to run before the new entry is added, because it renumbers the slots. The new part
        // can then use the room won.
        if ((flags & COMPACT) != 0)
            Compact();
        entries.push_back({&sub, 0, 0, 0, eEntry::UNPLACED, 0, 0});
        sub.slot = static_cast<int32_t>(entries.size() - 1);
    }
    eEntry& entry = entries[size_t(sub.slot)];
    switch (mode) {
    case GMU_ADD:
        Bake(mesh, entry, parameters);
        entry.flags &= ~eEntry::HIDDEN;
        break;
    case GMU_HIDE:
        // The part keeps its place in the pool only until the next Compact, which drops hidden
        // parts as well. After that it has to be baked anew.
        entry.flags |= eEntry::HIDDEN;
        break;
    default:
        entry.flags |= eEntry::REMOVED;
        entry.subMesh = nullptr;
        Detach(sub);
        flags |= COMPACT;
        break;
    }
}

void eGroupMesh::Compact()
{
    flags &= ~COMPACT;
    ForgetPrevious();
    std::vector<eEntry> old;
    old.swap(entries);
    for (eEntry& entry : old) {
        if ((entry.flags & (eEntry::HIDDEN | eEntry::REMOVED)) == eEntry::HIDDEN) {
            Detach(*entry.subMesh);
            entry.subMesh = nullptr;
            entry.flags |= eEntry::REMOVED;
        }
    }
    for (size_t p = 0; p < pools.size(); ++p) {
        ePool& pool = *pools[p];
        uint8_t* bytes[2] = {};
        const int sizes[2] = {pool.size1, pool.size2};
        IDirect3DVertexBuffer9* buffers[2] = {pool.buffer1, pool.buffer2};
        for (int b = 0; b < 2; ++b)
            if (buffers[b] != nullptr)
                buffers[b]->Lock(0, 0, reinterpret_cast<void**>(&bytes[b]), D3DLOCK_NOSYSLOCK);
        int vertex = 0;
        int index = 0;
        for (eEntry& entry : old) {
            if (entry.pool != p || (entry.flags & eEntry::REMOVED) != 0)
                continue;
            entry.subMesh->slot = static_cast<int32_t>(entries.size());
            if (entry.firstVertex != vertex || entry.firstIndex != index) {
                // memmove, because the old and new ranges can overlap when a part moves by less
                // than its own length.
                for (int b = 0; b < 2; ++b)
                    if (bytes[b] != nullptr)
                        std::memmove(bytes[b] + size_t(vertex) * size_t(sizes[b]),
                                     bytes[b] + size_t(entry.firstVertex) * size_t(sizes[b]),
                                     size_t(entry.vertexCount) * size_t(sizes[b]));
                // Pool indices are absolute, so they drop by as much as the vertices moved. If a
                // part of 10 vertices leaves, the next one moves from 10 to 0 and its index 12
                // becomes 2.
                const int shift = entry.firstVertex - vertex;
                for (int i = 0; i < entry.indexCount; ++i)
                    pool.indices[size_t(index + i)] =
                        static_cast<uint16_t>(pool.indices[size_t(entry.firstIndex + i)] - shift);
                entry.firstIndex = static_cast<uint16_t>(index);
                entry.firstVertex = static_cast<uint16_t>(vertex);
            }
            vertex += entry.vertexCount;
            index += entry.indexCount;
            entries.push_back(entry);
        }
        for (IDirect3DVertexBuffer9* buffer : buffers)
            if (buffer != nullptr)
                buffer->Unlock();
        pool.usedVertices = vertex;
        pool.usedIndices = index;
        pool.indices.resize(size_t(index));
        // An empty pool stays in the list, since entries refer to pools by position. With capacity
        // 0 the next part placed in it makes Grow create its buffers.
        if (vertex == 0) {
            pool.ReleaseVertexBuffers();
            pool.ReleaseSlotBuffers();
            pool.capacity = 0;
        }
    }
}

void eGroupMesh::Merge(eGroupMesh& other)
{
    // The other group's pools go behind this group's, so their numbers shift: with 2 pools here,
    // its pool 1 becomes 3.
    const auto poolBase = static_cast<uint16_t>(pools.size());
    for (eEntry entry : other.entries) {
        if (entry.pool != eEntry::UNPLACED)
            entry.pool = static_cast<uint16_t>(entry.pool + poolBase);
        if (entry.subMesh != nullptr) {
            entry.subMesh->groupEntry = this;
            entry.subMesh->slot = static_cast<int32_t>(entries.size());
        }
        entries.push_back(entry);
    }
    other.entries.clear();
    pools.insert(pools.end(), other.pools.begin(), other.pools.end());
    // The pools now belong to this group; left in the other's list, they would be released by its
    // destructor too.
    other.pools.clear();
    for (int slot = 0; slot < kPaintSlots; ++slot) {
        // Records name the part, not its slot, so the renumbering above leaves them valid.
        eList& from = other.current[size_t(slot)];
        current[size_t(slot)].insert(current[size_t(slot)].end(), from.begin(), from.end());
        from.clear();  // the lights' references move with the records
    }
    nearestDepth = std::min(nearestDepth, other.nearestDepth);
    flags |= other.flags & COMPACT;
    ForgetPrevious();
}

namespace xInternal {

void ClearList(std::vector<ePaintRecord>& list)
{
    for (ePaintRecord& record : list)
        if (record.lights != nullptr)
            record.lights->Release();
    list.clear();
}

}  // namespace xInternal
}  // namespace xRender::xGroupMesh

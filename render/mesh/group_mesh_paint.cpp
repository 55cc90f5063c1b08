// Painting the groups: the parts reported this frame are gathered per
// paint slot, their faces copied into one index buffer per pool (only when
// the reported set changed) and drawn in one primitive per run of faces
// that share their local lights.
#include <algorithm>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "render/mesh/poly_mesh.h"
#include "render/mesh/poly_mesh_targets.h"

namespace xRender::xGroupMesh {

namespace {

// Turns the parts reported during a frame into a few primitives per pool. The mesh Paint appends a
// record to its group's current list for each paint slot the flags select. The frame Paint then
// compares each list with the one drawn before, calls Rebuild only if they differ, and lets Emit
// draw one primitive per run of faces with equal lights. Rebuild leaves the index buffers locked
// and Emit unlocks them, so Emit has to follow it. The lists hold references to the lights that
// the runs point to, and keep them until a newer list takes over.
struct eSortItem {
    const eEntry* entry;
    int key;
    uint32_t crc;
    xLight::eEffectives* lights;
};

// For target 4 the whole upper half of the low byte must match, so flags 0x14 select the slot with
// modifier 0x10 but not those with 0 or 0x30. The other targets ignore the modifiers.
bool SlotUsed(int slot, uint32_t flags)
{
    if ((flags & SlotTarget(slot)) == 0)
        return false;
    return SlotTarget(slot) != 4 || (flags & 0xF0) == SlotModifier(slot);
}

// The reported parts' faces gathered into each pool's index buffer of the
// slot, nearest or farthest first, in runs of equal lights.
void Rebuild(eGroupMesh& group, int slot)
{
    const eGroupMesh::eList& list = group.current[size_t(slot)];
    const bool alpha = group.layer == L_ALPHA;
    const bool opaque = group.layer == L_OPAQUE;
    const bool byLights = opaque || group.layer == L_ENTITY;
    std::vector<eSortItem> items;
    items.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const ePaintRecord& record = list[i];
        const int number = record.subMesh->slot;
        // A part may have left its group after it was reported; its slot is then -1.
        if (number < 0 || size_t(number) >= group.entries.size())
            continue;
        // The reporting order is the key unless the layer sorts by depth. For depths 0.25 and 0.5,
        // alpha gives 49151 and 32767, so the farther part comes first; opaque gives 16383 and
        // 32767, so the nearer one does.
        int key = static_cast<int>(i);
        if (alpha)
            key = static_cast<int>((1 - record.depth) * 65535);
        else if (opaque)
            key = static_cast<int>(record.depth * 65535);
        items.push_back({&group.entries[size_t(number)], key, record.lightsCRC, record.lights});
    }
    // The pool comes first so that each pool's faces are written in one stretch. Lights come
    // before depth only in the opaque and entity layers, which makes for fewer runs; alpha keeps
    // strict depth order and may split runs more often.
    std::sort(items.begin(), items.end(), [byLights](const eSortItem& a, const eSortItem& b) {
        if (a.entry->pool != b.entry->pool)
            return a.entry->pool < b.entry->pool;
        if (byLights && a.crc != b.crc)
            return a.crc < b.crc;
        return a.key < b.key;
    });
    // Every pool is reset, not just those with items, because Emit walks them all and must find no
    // faces in a pool without reported parts.
    for (ePool* pool : group.pools)
        pool->slots[size_t(slot)].Reset();

    const bool software = screen.SoftwareVP();
    const eSortItem* last = nullptr;
    for (const eSortItem& item : items) {
        if (item.entry->pool == eEntry::UNPLACED)
            continue;
        ePool& pool = *group.pools[item.entry->pool];
        eSlotRecord& record = pool.slots[size_t(slot)];
        if (last == nullptr || last->entry->pool != item.entry->pool) {
            // Sized for all of the pool's indices, so the buffer serves later rebuilds with other
            // sets of parts until the pool's slot buffers are released.
            if (record.buffer == nullptr)
                dev->CreateIndexBuffer(uint32_t(pool.usedIndices * 2), D3DUSAGE_WRITEONLY, D3DFMT_INDEX16,
                                       D3DPOOL_MANAGED, &record.buffer);
            void* bytes = nullptr;
            if (record.locked == nullptr && record.buffer != nullptr &&
                record.buffer->Lock(0, 0, &bytes, D3DLOCK_NOSYSLOCK))
                record.locked = static_cast<uint16_t*>(bytes);
            // The previous pool's last run is still open; it has to be closed with the lights of
            // its own last item, before last moves on.
            if (last != nullptr)
                group.pools[last->entry->pool]->slots[size_t(slot)].CloseRun(last->lights);
            record.crc = item.crc;
        } else if (item.crc != record.crc) {
            record.CloseRun(last->lights);
            record.crc = item.crc;
        }
        last = &item;
        if (record.locked == nullptr)
            continue;
        const uint16_t* from = pool.indices.data() + item.entry->firstIndex;
        uint16_t* to = record.locked + size_t(record.faces) * 3;
        std::copy(from, from + item.entry->indexCount, to);
        const int faces = item.entry->indexCount / 3;
        record.faces += faces;
        record.runFaces += faces;
        if (software)
            for (int i = 0; i < item.entry->indexCount; ++i) {
                // The range covers all of the pool's faces in this slot, not one run; Emit gives
                // it to each run's primitive.
                record.smallest = std::min(record.smallest, from[i]);
                record.largest = std::max(record.largest, from[i]);
            }
    }
    if (last != nullptr)
        group.pools[last->entry->pool]->slots[size_t(slot)].CloseRun(last->lights);
}

// One primitive per run of each pool of the slot.
void Emit(eGroupMesh& group, int slot)
{
    const uint32_t target = SlotTarget(slot);
    const uint32_t modifier = SlotModifier(slot);
    const bool software = screen.SoftwareVP();
    const xPolyMesh::ePrimitiveTargets& hooks = xPolyMesh::PrimitiveTargets();
    for (ePool* pool : group.pools) {
        eSlotRecord& record = pool->slots[size_t(slot)];
        // Still locked only if Rebuild has just filled it. For an unchanged list the buffer and
        // runs of the earlier rebuild are drawn again.
        if (record.locked != nullptr) {
            record.buffer->Unlock();
            record.locked = nullptr;
        }
        if (record.faces == 0)
            continue;
        int firstFace = 0;
        for (const eRun& run : record.runs) {
            ePrimitive p;
            p.layer = group.layer;
            p.Mesh(pool);
            p.Material(group.material, false);
            p.subMesh = uint32_t(slot);
            if ((group.flags & eGroupMesh::TFACTOR) != 0)
                p.colorFactor = xInternal::ColorOf(group.color);
            p.firstFace = firstFace;
            p.faceCount = run.faces;
            // Runs lie one after another in the index buffer: runs of 10 and 5 faces start at
            // faces 0 and 10.
            firstFace += run.faces;
            if (software) {
                p.firstVertex = record.smallest;
                p.vertexCount = record.largest - record.smallest + 1;
            } else {
                p.firstVertex = 0;
                p.vertexCount = pool->usedVertices;
            }
            p.vertexFormat = group.fullFormat;
            // All primitives of the group share the depth of its nearest reported part.
            p.depth = group.nearestDepth;
            if (run.lights != nullptr && !run.lights->indices.empty())
                p.EffectiveLights(run.lights);
            if ((group.flags & eGroupMesh::ONE_SIDED) != 0)
                p.flags |= ePrimitive::CULL_CCW;
            if (target == 1)
                p.flags |= 0x10;
            if ((modifier & 0x10) != 0)
                p.flags |= 0x20;
            if (!group.material->NoLighting())
                p.flags |= 0x8;
            if ((group.flags & eGroupMesh::TFACTOR) != 0)
                p.params |= P_TFACTOR;
            if ((group.fullFormat & VF_COLOR1) != 0)
                p.params |= P_VCOLOR;
            if ((modifier & 0x20) != 0)
                p.params |= P_BOUNDARY_HAZE;
            if ((modifier & 0x40) != 0)
                P_FOGOFWAR_TYPE.Set(p.params, 1);
            if (xShadow::type >= 1 && hooks.shadowReceiver != nullptr && hooks.shadowReceiver(p))
                P_SHADOW_TYPE.Set(p.params, uint32_t(xShadow::type));
            group.material->SetupPrimitive(p);
            // Shadow and reflection primitives go only to a registered hook and are otherwise
            // dropped. The hook gets the local p, which ends with this pass of the loop, whereas
            // the scene gets a copy on the heap.
            if (target == 1 && hooks.shadowCaster != nullptr)
                hooks.shadowCaster(p);
            else if (target == 4)
                (new ePrimitive(p))->Insert();
            else if (target == 8 && hooks.reflection != nullptr)
                hooks.reflection(p);
        }
    }
}

}  // namespace

void Paint(xPolyMesh::ePolyMesh* mesh, uint32_t flags, float depth)
{
    if (mesh == nullptr)
        return;
    xInternal::RecordPaint(mesh, flags, depth);
    xLight::eEffectives* local = xLight::effectives;
    // An empty set counts as no lights, so such parts get CRC 0 and can share a run with unlit
    // ones.
    if (local != nullptr && local->indices.empty())
        local = nullptr;
    for (xPolyMesh::eSubMesh& sub : mesh->SubMeshes()) {
        auto* group = static_cast<eGroupMesh*>(sub.groupEntry);
        if (group == nullptr)
            continue;
        group->nearestDepth = std::min(group->nearestDepth, depth);
        for (int slot = 0; slot < kPaintSlots; ++slot) {
            if (!SlotUsed(slot, flags))
                continue;
            // Only the scene slots carry local lights, so a change of lights alone doesn't force
            // the shadow and reflection lists to be rebuilt.
            xLight::eEffectives* lights = SlotTarget(slot) == 4 ? local : nullptr;
            if (lights != nullptr)
                lights->Capture();
            group->current[size_t(slot)].push_back({&sub, depth, lights, lights != nullptr ? lights->CRC() : 0});
        }
    }
}

void Paint()
{
    for (auto& [key, held] : xInternal::Groups()) {
        eGroupMesh& group = *held;
        for (int slot = 0; slot < kPaintSlots; ++slot) {
            eGroupMesh::eList& current = group.current[size_t(slot)];
            // The previous list is left alone, so parts that go unreported for a while and return
            // unchanged need no rebuild.
            if (current.empty())
                continue;
            if (current != group.previous[size_t(slot)])
                Rebuild(group, slot);
            Emit(group, slot);
            // The new list becomes the previous one before the old one is cleared. The runs may
            // still point to lights from an earlier rebuild, and the new list's references keep
            // those alive.
            current.swap(group.previous[size_t(slot)]);
            xInternal::ClearList(current);
        }
        // Reset only after all slots are drawn, as Emit reads it for each; 1 is the starting value
        // from which the next frame's reports take the minimum.
        group.nearestDepth = 1;
    }
}

}  // namespace xRender::xGroupMesh

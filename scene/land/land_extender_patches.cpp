// The patches of the land: including, excluding, rebuilding the working
// heightmap under them, and the water retyped by its new depth.
#include <algorithm>

#include "scene/entity/entity.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_heightmap_edit.h"
#include "scene/land/land_patch.h"
#include "scene/land/land_types.h"

namespace xScene::xLand {
namespace {

// Keeps the working heightmap in step with the list of patches, which apply in list order over the
// original ground. Include writes one patch on top of what is there, while Exclude has
// UpdateHeightmap make the ground under the removed patch again. Rebuild starts from a new
// heightmap and sends the whole list back through Include.
bool Overlap(const eLand::eBox2& a, const eLand::eBox2& b)
{
    // Touching counts.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

ePatch::~ePatch() = default;

void eLand::Include(ePatch* patch)
{
    if (!patch)
        return;
    patches_.push_back(patch);
    if (patch->Apply(nullptr))
        RetypeWater(patch->Bound());
    UpdateBoundary();
}

void eLand::RetypeWater(const eBox2& box)
{
    if (!heightmap_ || heightmap_->Empty())
        return;
    const eRect nodes = heightmap_->PlainToNode(box, heightmap_->LOD(0));
    // The rectangle's upper ends are exclusive.
    for (int x = nodes.right - 1; x >= nodes.left; --x)
        for (int y = nodes.bottom - 1; y >= nodes.top; --y) {
            eCell& cell = heightmap_->DirectAccess(ePoint2Generic<int>{x, y});
            if (!eType(ePPEnum(cell.PPClass()), eIIEnum(cell.IIClass())).Water())
                continue;
            // A node whose altitude gives no valid water type becomes plain ground.
            eType type = WaterType(cell.Altitude());
            if (!type.Valid())
                type = eType(PP_Ground, II_Ground);
            cell.SetPPClass(type.pp);
            cell.SetIIClass(type.ii);
        }
}

void eLand::Exclude(ePatch* patch)
{
    if (!patch)
        return;
    const auto found = std::find(patches_.begin(), patches_.end(), patch);
    if (found != patches_.end())
        patches_.erase(found);
    // The patch must be off the list by now, or UpdateHeightmap would apply it again. Its bound is
    // still read here, so it has to outlive the call.
    UpdateHeightmap(patch->Bound());
    UpdateBoundary();
}

void eLand::UpdateHeightmap(const eBox2& box)
{
    if (!heightmap_ || heightmap_->Empty())
        return;
    heightmap_->Fill(box, emptyCell);
    ApplyOriginalHeightmap(&box);
    // A copy: a patch may leave the list while it applies.
    const std::vector<ePatch*> patches = patches_;
    for (ePatch* patch : patches)
        if (Overlap(patch->Bound(), box))
            patch->Apply(&box);
}

void eLand::Rebuild()
{
    ReleaseReference(heightmap_);
    heightmap_ = new eHeightmap;
    std::vector<ePatch*> patches;
    // Include appends each patch again, so the list must start empty; looping over patches_ itself
    // would grow it during the loop.
    patches.swap(patches_);
    ApplyOriginalHeightmap(nullptr);
    for (ePatch* patch : patches)
        Include(patch);
}

}  // namespace xScene::xLand

// The loaded bitmap groups and their atlases.
#include "render/bitmap/bitmap_groups.h"

#include "render/bitmap/bitmap.h"
#include "render/bitmap/internal/group_members.h"
#include "render/bitmap/internal/groups_module.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap {

// Holds the atlases and the bitmaps that belong to loaded groups, with one reference for each
// recorded member. GroupAdd and GroupKeep fill the module and create it if needed, while
// GroupSurfaces and GroupClear only look for it. Clear takes the surface from each member before
// dropping its reference, then empties the atlas list, whose plain pointers do not keep the
// atlases alive.
void eGroups::Clear()
{
    for (eBitmap*& bitmap : bitmaps) {
        bitmap->ReleaseSurface();
        ReleaseReference(bitmap);
    }
    bitmaps.clear();
    surfaces.clear();
}

// Asking for the list makes no module.
const std::vector<eGrouppedSurfaceDesc>& GroupSurfaces()
{
    static const std::vector<eGrouppedSurfaceDesc> none;
    const eGroups* groups = eGroups::GM_Find();
    return groups != nullptr ? groups->surfaces : none;
}

void GroupAdd(const eTag& tag, eSurface* surface, const std::vector<eBitmap*>& members, std::vector<eRect> rectangles)
{
    eGroups& groups = *eGroups::Get();
    groups.surfaces.push_back({tag, surface, std::move(rectangles)});
    for (eBitmap* member : members) {
        // A member named twice in a group file has its surface by the second pass, so it is
        // recorded and referenced once.
        if (member->Surface() != nullptr)
            continue;
        member->SetSurface(surface, surface->Format());
        member->Flags(member->Flags() | eBitmap::kCommon);
        member->AddReference();
        groups.bitmaps.push_back(member);
    }
}

void GroupKeep(const std::vector<eBitmap*>& members)
{
    eGroups& groups = *eGroups::Get();
    for (eBitmap* member : members) {
        member->AddReference();
        groups.bitmaps.push_back(member);
    }
}

void GroupClear()
{
    if (eGroups* groups = eGroups::GM_Find())
        groups->Clear();
}

}  // namespace xRender::xBitmap

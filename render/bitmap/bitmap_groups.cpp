// The loaded bitmap groups and their atlases.
#include "render/bitmap/bitmap_groups.h"

#include "render/bitmap/bitmap.h"
#include "render/bitmap/internal/group_members.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap {

namespace {

// The groups' members, one reference each, and the atlases.
struct eGroups {
    std::vector<eBitmap*> bitmaps;
    std::vector<eGrouppedSurfaceDesc> surfaces;

    ~eGroups() { Clear(); }
    void Clear()
    {
        for (eBitmap*& bitmap : bitmaps) {
            bitmap->ReleaseSurface();
            ReleaseReference(bitmap);
        }
        bitmaps.clear();
        surfaces.clear();
    }
};

eGroups groups;

}  // namespace

const std::vector<eGrouppedSurfaceDesc>& GroupSurfaces() { return groups.surfaces; }

void GroupAdd(const eTag& tag, eSurface* surface, const std::vector<eBitmap*>& members, std::vector<eRect> rectangles)
{
    groups.surfaces.push_back({tag, surface, std::move(rectangles)});
    for (eBitmap* member : members) {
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
    for (eBitmap* member : members) {
        member->AddReference();
        groups.bitmaps.push_back(member);
    }
}

void GroupClear() { groups.Clear(); }

}  // namespace xRender::xBitmap

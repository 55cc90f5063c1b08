#pragma once
// Bitmap groups: the pictures of many small bitmaps put into one shared
// atlas surface (a common texture), so that they draw without texture
// changes. Every group is recorded with its tag; the grass, the particle
// flows and the emitters find the atlases through GroupSurfaces and walk
// the texture's mip levels.
//
//     for (const xRender::xBitmap::eGrouppedSurfaceDesc& g : xRender::xBitmap::GroupSurfaces())
//         if (g.tag == eTag("grass"))
//             g.surface->Texture()->GetLevelCount();
#include <vector>

#include "loombase/rect_allocator.h"
#include "base/string.h"
#include "loombase/tag.h"
#include "render/render_api.h"

namespace xRender {

class eSurface;

namespace xBitmap {

class eBitmap;

struct eGrouppedSurfaceDesc {
    eTag tag;
    // Counted by the group's bitmaps, not by the descriptor.
    eSurface* surface;
    // One per distinct picture, in placement order.
    std::vector<eRect> rectangles;
};

// Loads a group file (".bg"): its options "alpha_channel" and
// "uncompressed", then the names of its members, bitmaps that exist and
// have no surface yet; their pictures go into one atlas (each image file
// once), mip-mapped unless r_BigAtlasDisableMips and wider than 1024,
// compressed under r_compressCommonTexture unless "uncompressed".
RENDER_API void GroupLoad(const string& file);
// Every ".bg" below the folder in name order, between the events 11022 and
// 11023.
RENDER_API void GroupLoadFolder(const string& folder);
// The loaded groups, in load order.
RENDER_API const std::vector<eGrouppedSurfaceDesc>& GroupSurfaces();

// The last step of building a group: records the atlas under the tag; each
// member takes one reference to it as its surface and the common flag, and
// the groups hold one reference to each member. The caller keeps its own
// reference to the surface. Members that already have a surface are left
// out.
RENDER_API void GroupAdd(const eTag& tag, eSurface* surface, const std::vector<eBitmap*>& members,
                         std::vector<eRect> rectangles);
// Releases all groups: the members forget their surfaces and the list of
// atlases is emptied.
RENDER_API void GroupClear();

}  // namespace xBitmap
}  // namespace xRender

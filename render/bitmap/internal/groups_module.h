#pragma once
// The bitmap groups' module: the grouped bitmaps (one reference each) and
// the atlases' descriptors; destroying it clears the groups.
#include <vector>

#include "base/global_module.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/render_api.h"

namespace xRender::xBitmap {

class RENDER_LOCAL eGroups : public eGlobalModule {
public:
    // The module, created on demand.
    static eGroups* Get() { return static_cast<eGroups*>(GM_Get(id)); }
    static eGroups* GM_Find() { return static_cast<eGroups*>(eGlobalModule::GM_Find(id)); }
    int GM_Id() const override { return id; }
    ~eGroups() override { Clear(); }

    // Every member forgets its surface and is let go; the descriptors go.
    void Clear();

    std::vector<eBitmap*> bitmaps;
    std::vector<eGrouppedSurfaceDesc> surfaces;

    static int id;
};

}  // namespace xRender::xBitmap

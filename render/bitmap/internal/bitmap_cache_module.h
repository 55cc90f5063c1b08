#pragma once
// The bitmap cache's module: the bitmaps by resolved name and the checker,
// one reference each, let go when the module is destroyed.
#include <map>

#include "base/global_module.h"
#include "base/string.h"
#include "render/render_api.h"

namespace xRender::xBitmap {

class eBitmap;

class RENDER_LOCAL eBitmaps : public eGlobalModule {
public:
    // The module, created on demand.
    static eBitmaps* Get() { return static_cast<eBitmaps*>(GM_Get(id)); }
    static eBitmaps* GM_Find() { return static_cast<eBitmaps*>(eGlobalModule::GM_Find(id)); }
    int GM_Id() const override { return id; }
    ~eBitmaps() override;

    // Keys compared byte by byte.
    std::map<string, eBitmap*> bitmaps;
    // Made on first need, held beside the map.
    eBitmap* checker = nullptr;

    static int id;
};

}  // namespace xRender::xBitmap

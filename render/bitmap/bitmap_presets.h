#pragma once
// Bitmap presets: short names for bitmaps, read from "/texture/presets.set"
// when the module is first asked for. A name "#" + item path stands for
// the item's resource.
//
//     { interface { icons { add "/interface/icons/sword.tga" "sword" } } }
//
//     xRender::xBitmap::ePresets::Get()->GetItem("/interface/icons/sword");
#include <map>

#include "base/global_module.h"
#include "base/string.h"
#include "io/name.h"
#include "render/render_api.h"

namespace xRender::xBitmap {

class RENDER_API ePresets : public eGlobalModule {
public:
    // Item paths to resource names, both lower case with forward slashes.
    using eItems = std::map<string, xIo::eResourceName>;

    // The module, created on demand (reading the presets file).
    static ePresets* Get() { return static_cast<ePresets*>(GM_Get(id)); }
    static ePresets* GM_Find() { return static_cast<ePresets*>(eGlobalModule::GM_Find(id)); }
    int GM_Id() const override { return id; }
    // Reads "/texture/presets.set" when it exists.
    void GM_Create() override;

    const eItems& Items() const { return items_; }
    // The item's resource name, or null.
    const xIo::eResourceName* GetItem(const string& item) const;
    // The first item path, in item order, naming the resource, or null.
    const string* ItemPath(const xIo::eResourceName& resource) const;

    static int id;

private:
    eItems items_;
};

}  // namespace xRender::xBitmap

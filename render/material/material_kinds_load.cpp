// The kinds' own description keys, each tried before the base ones.
#include <algorithm>

#include "base/debug.h"
#include "io/sdl_reader.h"
#include "render/material/material_kinds.h"
#include "render/material/render_flags.h"

namespace xRender::xMaterial {

namespace {

// Offers each description item to a kind's own keys first and hands what is left to LoadLocal,
// which reads the base keys. The closing item has to get there too, since LoadLocal answers it
// with OnTexturesChanged. LoadBitmapA returns true once it has taken an item, which ends the
// search.
constexpr xDebug::eWhere kNoSecondBitmap{"material_kinds_load", 40};

}  // namespace

void eTwoTextureBlendMaterial::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!LoadBitmapA(item, 1, "diffuse1"))
        LoadLocal(item);
}

void eTwoTextureMultiplyMaterial::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Whether slot 1 was filled can be judged only here, once the keys are over.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        // Mod data: reported, and the material is drawn without its map.
        if (!SecondPresent())
            xDebug::Warning(0, kNoSecondBitmap, "diffuse1: bitmap was not defined");
        LoadLocal(item);
        return;
    }
    if (LoadBitmapA(item, 1, "diffuse1"))
        return;
    if (item.IsKey("modulate2x")) {
        // Set changes a local copy of the id, so the copy has to be written back.
        uint32_t id = Id();
        P_MOD2X.Set(id, item.Reader().GetBool() ? 1 : 0);
        Id(id);
        return;
    }
    LoadLocal(item);
}

void eBumpSpecularMaterial::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (LoadBitmapA(item, 1, "bump") || LoadBitmapA(item, 2, "specular"))
        return;
    if (item.IsKey("color")) {
        eRGBAColor color;
        item.Reader() >> color;
        // Alpha 0 becomes 1 and other values stay: (200, 100, 50, 0) is stored as (200, 100, 50,
        // 1).
        if (color.a == 0)
            color.a = 1;
        specularColor = color;
    } else if (item.IsKey("bumpiness")) {
        bumpiness = std::max(item.Reader().GetFloat(), 0.0f);
    } else {
        LoadLocal(item);
    }
}

void eEnvmapMaterial::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (LoadBitmapA(item, 1, "envmap") || LoadBitmapA(item, 2, "mask"))
        return;
    if (item.IsKey("amount"))
        amount = item.Reader().GetFloat();
    else
        LoadLocal(item);
}

}  // namespace xRender::xMaterial

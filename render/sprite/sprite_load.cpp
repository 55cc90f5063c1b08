// Sprites made from names and from descriptions: material files, bitmaps,
// and the description blocks of views and effects.
#include <memory>

#include "base/outside_read.h"
#include "base/text.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/bitmap/bitmap.h"
#include "render/sprite/internal/sprite_bitmap.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/sprite/sprite.h"
#include "render/surface/texture.h"

namespace xRender::xSprite {

namespace {

constexpr const char* kMaterialExtension = ".mtl";
constexpr xDebug::eWhere kRefusedMaterial{"sprite", 540};
// Sprites of this surface format blend at least.
constexpr uint8_t kBlendingType = ST_MANAGED_TEXTURE;
constexpr uint16_t kBlendingFlags = 0x141;

bool IsMaterialFile(const string& name)
{
    return EqualNoCase(xIo::GetItem(name, xIo::eItemExtension), kMaterialExtension);
}

// The material a ".mtl" file describes: its first identifier is the class,
// the rest of its block the material's items.
xMaterial::eMaterial* ReadMaterial(const xIo::eResourceName& name)
{
    // Held until the reader has read the block's end too: an error there
    // (a file cut short) leaves nothing behind.
    std::unique_ptr<xMaterial::eMaterial> material;
    {
        xIo::xSdl::eReader reader(name, xIo::xSdl::eReader::skipSignature);
        const string kind = reader.Token().text;
        material.reset(xMaterial::Create(kind.c_str()));
        material->Load(reader);
    }
    return material.release();
}

// A plain material showing the bitmap of the name.
xMaterial::eMaterial* BitmapMaterial(const xIo::eResourceName& name, const eFormat& format)
{
    std::unique_ptr<xMaterial::eMaterial> material(xMaterial::Create("simple"));
    xBitmap::eBitmap* bitmap = xInternal::BitmapByName(name);
    material->Texture(eTexture(bitmap, format.surface), 0);
    uint16_t mode = xInternal::BlendMode(*bitmap);
    ReleaseReference(bitmap);
    if (mode == 0)
        mode = xMaterial::TEST;
    if (format.surface.type == kBlendingType && format.surface.flags == kBlendingFlags && mode < xMaterial::BLEND)
        mode = xMaterial::BLEND;
    material->BlendMode(mode);
    return material.release();
}

}  // namespace

void eSprite::Create(const xIo::eResourceName& name, const eFormat& format)
{
    std::unique_ptr<xMaterial::eMaterial> material;
    if (IsMaterialFile(name)) {
        // A damaged material file is the map's or the mod's: reported, and
        // the sprite shows the checker a missing bitmap of its name gets.
        xDebug::ReadOutside(kRefusedMaterial, name.c_str(), [&] { material.reset(ReadMaterial(name)); });
    }
    if (!material)
        material.reset(BitmapMaterial(name, format));
    flags_ = static_cast<uint16_t>(format.flags & ~F_NO_TEXTURES);
    if (!(format.flags & F_NO_TEXTURES))
        material->LoadTextures();
    CreateWithMaterial(material.release());
}

eSprite* Load(xIo::xSdl::eReader& reader, uint16_t flags)
{
    std::unique_ptr<eSprite> sprite(new eSprite);
    if (reader.Test(xIo::xSdl::lexString)) {
        string name = reader.GetString();
        for (char& c : name)
            c = c == '\\' ? '/' : AsciiLower(c);
        sprite->Create(xIo::eResourceName(name), eFormat{{ST_MANAGED_TEXTURE, 1}, flags});
    }
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("material")) {
            const string kind = reader.GetIdent(false);
            std::unique_ptr<xMaterial::eMaterial> material(xMaterial::Create(kind.c_str()));
            material->Load(reader);
            sprite->CreateWithMaterial(material.release());
            sprite->Enable(static_cast<uint16_t>(flags & ~eSprite::F_NO_TEXTURES));
            continue;
        }
        if (!sprite->FXAnimator()) {
            auto* animator = new eFXAnimator;
            sprite->FXAnimator(animator);
            ReleaseReference(animator);
        }
        sprite->FXAnimator()->LoadLocal(it);
    }
    return sprite.release();
}

}  // namespace xRender::xSprite

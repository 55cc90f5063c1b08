// The debugging record of a surface.
#include "render/surface/surface_debug_info.h"

#include "render/surface/surface.h"

namespace xRender {

namespace {

// Fills a plain record of what a surface holds on the device and turns its format and type into
// sizes and names. GetInfo walks the levels of a texture, or takes the single plain surface, and
// adds up bytes through LevelBytes. That helper, BitsPerPixel and Format all look the format up in
// the one table kFormats, so a format added there is known to all three, while Compressed keeps
// its own list.
struct eFormatRow {
    D3DFORMAT format;
    int bits;
    const char* name;
};

// The DXT rows hold averages: a block of 4x4 texels takes 8 bytes in DXT1, or 4 bits a texel, and
// 16 bytes in the others, or 8 bits.
constexpr eFormatRow kFormats[] = {
    {D3DFMT_A8R8G8B8, 32, "A8R8G8B8"}, {D3DFMT_X8R8G8B8, 32, "X8R8G8B8"},
    {D3DFMT_R5G6B5, 16, "R5G6B5"},     {D3DFMT_X1R5G5B5, 16, "X1R5G5B5"},
    {D3DFMT_A1R5G5B5, 16, "A1R5G5B5"}, {D3DFMT_A4R4G4B4, 16, "A4R4G4B4"},
    {D3DFMT_D16_LOCKABLE, 16, "D16_LOCKABLE"}, {D3DFMT_D32, 32, "D32"},
    {D3DFMT_D15S1, 16, "D15S1"},       {D3DFMT_D24S8, 32, "D24S8"},
    {D3DFMT_D24X8, 32, "D24X8"},       {D3DFMT_D16, 16, "D16"},
    {D3DFMT_R16F, 16, "R16F"},         {D3DFMT_R32F, 32, "R32F"},
    {D3DFMT_DXT1, 4, "DXT1"},          {D3DFMT_DXT2, 8, "DXT2"},
    {D3DFMT_DXT3, 8, "DXT3"},          {D3DFMT_DXT4, 8, "DXT4"},
    {D3DFMT_DXT5, 8, "DXT5"},
};

const eFormatRow* RowOf(D3DFORMAT format)
{
    for (const eFormatRow& row : kFormats)
        if (row.format == format)
            return &row;
    return nullptr;
}

// A 256x256 DXT1 level gives 4 * 65536 = 262144 bits, shifted down by 3 to 32768 bytes. A format
// outside the table counts as 0 bytes.
int32_t LevelBytes(D3DFORMAT format, uint32_t width, uint32_t height)
{
    eSurfaceDebugInfo probe;
    probe.format = format;
    return static_cast<int32_t>((static_cast<uint32_t>(probe.BitsPerPixel()) * width * height) >> 3);
}

}  // namespace

bool eSurfaceDebugInfo::Compressed() const
{
    return format == D3DFMT_DXT1 || format == D3DFMT_DXT2 || format == D3DFMT_DXT3 || format == D3DFMT_DXT4 ||
           format == D3DFMT_DXT5;
}

int eSurfaceDebugInfo::BitsPerPixel() const
{
    const eFormatRow* row = RowOf(format);
    return row == nullptr ? 0 : row->bits;
}

const char* eSurfaceDebugInfo::Format() const
{
    const eFormatRow* row = RowOf(format);
    return row == nullptr ? "UNKNOWN" : row->name;
}

const char* eSurfaceDebugInfo::Type() const
{
    switch (type) {
    case D3DRTYPE_SURFACE: case D3DRTYPE_TEXTURE: return "";
    case D3DRTYPE_VOLUMETEXTURE: return "VOLUME";
    case D3DRTYPE_CUBETEXTURE: return "CUBE";
    // A cleared record whose surface has no resource also ends here, so callers must test for null
    // before printing.
    default: return nullptr;
    }
}

void eSurface::GetInfo(eSurfaceDebugInfo* info) const
{
    // The bytes are summed with +=, so a record used before must start from zero again.
    info->Clear();
    D3DSURFACE_DESC desc;
    if (texture_ != nullptr) {
        // A cube's levels count six faces; a volume's level surfaces hold
        // every slice already.
        info->type = texture_->GetType();
        const int32_t faces = info->type == D3DRTYPE_CUBETEXTURE ? 6 : 1;
        info->levels = static_cast<int32_t>(texture_->GetLevelCount());
        for (uint32_t i = 0; i < texture_->GetLevelCount(); ++i) {
            IDirect3DSurface9* level = nullptr;
            // A level that cannot be had adds no bytes but is still counted in levels.
            if (!texture_->GetSurfaceLevel(i, &level))
                continue;
            level->GetDesc(&desc);
            level->Release();
            info->bytes += faces * LevelBytes(desc.Format, desc.Width, desc.Height);
            info->format = desc.Format;
        }
    } else if (surface_ != nullptr) {
        surface_->GetDesc(&desc);
        // A plain surface leaves levels at 0.
        info->type = D3DRTYPE_SURFACE;
        info->format = desc.Format;
        info->bytes = LevelBytes(desc.Format, desc.Width, desc.Height);
    }
    info->width = size_.x;
    info->height = size_.y;
    info->dxWidth = dxSize_.x;
    info->dxHeight = dxSize_.y;
}

}  // namespace xRender

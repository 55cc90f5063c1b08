// DDS files: the header, the texture made from the file's own levels (the
// largest ones skipped by texture quality), and a software path that
// decodes the top level of what the device takes no texture of.
#include <algorithm>
#include <bit>
#include <vector>

#include "base/format.h"
#include "platform/image_dds.h"
#include "platform/image_file.h"
#include "platform/render_memory.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_store.h"
#include "render/bitmap/internal/image_formats.h"
#include "render/bitmap/internal/image_pixels.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap::xInternal {

namespace {

using namespace xPlatform::xImage;

constexpr xDebug::eWhere kNotDds{"bitmap_image_dds", 40};
constexpr xDebug::eWhere kNotValid{"bitmap_image_dds", 45};
constexpr xDebug::eWhere kUnsupported{"bitmap_image_dds", 60};
constexpr xDebug::eWhere kNoStore{"bitmap_image_dds", 70};
constexpr xDebug::eWhere kLevel{"bitmap_image_dds", 80};
// mipMapCount counts only where this bit of caps is set; without it the file is taken to have one
// level, whatever the field holds.
constexpr uint32_t kMipMapCaps = 0x400000;
// A full chain of a 4096 side.
constexpr uint32_t kMostLevels = 13;
// Counted from the start of the stream: 4 bytes of magic and 124 of header, so the top level
// starts at byte 128.
constexpr int kDataStart = 4 + 124;

// The first letter lands in the lowest byte, so "DXT1" gives 0x31545844, the same number Direct3D
// uses for D3DFMT_DXT1. That is why CreateOwnTexture can cast the header's code straight to
// D3DFORMAT.
uint32_t FourCCOf(const char* c) { return uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16 | uint32_t(c[3]) << 24; }

// ReadHeader has to succeed first: it fills header_, from which every way of reading takes its
// sizes and layout. After that a caller either takes the texture CreateOwnTexture makes or has
// Load write the top level into a surface. Each path seeks back to kDataStart before it reads, so
// none depends on where an earlier one left the stream. Levels go to the device as they stand
// where it has a format for them; otherwise the top level is decoded to texel words.
class eImageDDS : public eImage {
public:
    const eImageInfo* IR_Info() const override { return InfoOf(".dds"); }
    const char* IR_Id() const override { return ".dds"; }
    ePoint2Generic<int> Size() const override { return {int(header_.width), int(header_.height)}; }
    bool HasOwnTexture() const override { return true; }

    bool ReadHeader() override
    {
        // The length is tested before the magic, so neither GetDword nor the read of the header
        // can run past the end.
        if (stream_->Left() < kDataStart || stream_->GetDword() != ddsMagic)
            return Refuse(kNotDds, format("Resource '%1%' is not a DDS image") % name_);
        stream_->Read(&header_, int(sizeof header_));
        const bool mips = (header_.caps & kMipMapCaps) != 0;
        // Sides of at least 1 keep rows - 1 in TopLevelBytesLeast from wrapping. The level count
        // is bounded only with the mipmap bit, as it is ignored otherwise.
        if (header_.size != 124 || header_.width < 1 || header_.height < 1 || header_.width > kMostImageSide ||
            header_.height > kMostImageSide || (mips && header_.mipMapCount > kMostLevels))
            return Invalid();
        // Runs after the bounds because it works from the sides. It proves only the least a path
        // could need; the paths still check their own reads.
        return TopLevelBytesLeast() <= uint64_t(stream_->Left()) || Invalid();
    }

    bool Load(eSurface* target, const eRect& rect) override
    {
        const eDdsKind kind = Classify(header_.format);
        // These three kinds are decoded strip by strip and never held whole; the rest is decoded
        // in one piece by TopLevel.
        if (kind == eDdsKind::bc1 || kind == eDdsKind::bc2 || kind == eDdsKind::bc3)
            return LoadBlockRows(kind, target, rect);
        std::vector<uint32_t> texels;
        if (!TopLevel(&texels))
            return false;
        PutTexels(target, rect, Size(), texels.data());
        return true;
    }

    // Picks the device format from the header's code or, without one, from bit count and alpha
    // mask. Layered then takes cubes and volumes, OwnLevels plain images, and Decoded whatever is
    // left without a format. qualityLevel is the number of top levels to leave out and reaches
    // only OwnLevels.
    eSurface* CreateOwnTexture(const eSurfaceFormat& surfaceFormat, int qualityLevel) override
    {
        const eDdsPixelFormat& pf = header_.format;
        const bool cube = (header_.caps2 & ddsCaps2Cubemap) != 0;
        const bool volume = (header_.caps2 & ddsCaps2Volume) != 0;
        D3DFORMAT chosen = D3DFMT_UNKNOWN;
        if (pf.fourCC != 0) {
            if (pf.fourCC == FourCCOf("DXT1") || pf.fourCC == FourCCOf("DXT3") || pf.fourCC == FourCCOf("DXT5"))
                chosen = D3DFORMAT(pf.fourCC);
        } else {
            // The width of the alpha mask: it is shifted down to bit 0 and its ones are counted.
            // At 16 bits a mask of 0x8000 gives 1 and so A1R5G5B5, 0xF000 gives 4 and so A4R4G4B4.
            // The test for zero comes first because countr_zero(0) is 32, and a shift by that much
            // is undefined.
            const uint32_t alpha = (pf.flags & ddpfAlphaPixels) != 0 && pf.alphaMask != 0
                                       ? uint32_t(std::countr_one(pf.alphaMask >> std::countr_zero(pf.alphaMask)))
                                       : pf.alphaMask;
            if (alpha == 0)
                chosen = pf.rgbBitCount == 16 ? D3DFMT_R5G6B5 : pf.rgbBitCount == 32 ? D3DFMT_X8R8G8B8 : D3DFMT_UNKNOWN;
            else
                chosen = pf.rgbBitCount == 16 ? (alpha == 1 ? D3DFMT_A1R5G5B5 : D3DFMT_A4R4G4B4)
                         : pf.rgbBitCount == 32 ? D3DFMT_A8R8G8B8
                                                : D3DFMT_UNKNOWN;
        }
        if (chosen == D3DFMT_UNKNOWN && !cube && !volume)
            xDebug::Warning(0, kUnsupported, format("%1%: Unsupported DDS pixel format!") % name_);
        // A volume of blocks has no device form: its first slice is decoded.
        if (chosen == D3DFMT_UNKNOWN || (volume && (pf.flags & ddpfFourCC) != 0))
            return Decoded();
        if (cube || volume)
            return Layered(chosen, cube);
        return OwnLevels(chosen, (surfaceFormat.flags & SF_NO_QUALITY) != 0 ? 0 : qualityLevel);
    }

    bool Store(eSurface* source, const eRect& rect, const eStoreProcessor&) override
    {
        const int w = rect.Width(), h = rect.Height();
        // An empty rectangle is turned down before its sides become unsigned texture sizes.
        if (w <= 0 || h <= 0)
            return false;
        std::vector<uint32_t> texels;
        if (!ReadTexels(source, rect, &texels))
            return false;
        auto* texture = new xPlatform::eMemoryTexture(uint32_t(w), uint32_t(h), 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM);
        auto* top = static_cast<xPlatform::eMemorySurface*>(texture->Level(0));
        std::memcpy(top->Texels(), texels.data(), texels.size() * 4);
        ID3DXBuffer* image = nullptr;
        const int32_t result = D3DXSaveTextureToFileInMemory(&image, D3DXIFF_DDS, texture, nullptr);
        // Released before the result is tested, so a failed save gives the texture back too.
        texture->Release();
        if (FAILED(result))
            return false;
        stream_->Write(image->GetBufferPointer(), int(image->GetBufferSize()));
        image->Release();
        return true;
    }

    bool StoreWindow(const eRect&, const eStoreProcessor&) override
    {
        return Refuse(kNoStore, "Store is not implemented for DDS image format");
    }

private:
    // The fewest bytes any path reads the top level from: its rows without
    // their padding, the last one cut short to a byte. Checked against the
    // file before anyone sizes a surface or texture by the header.
    uint64_t TopLevelBytesLeast() const
    {
        const eDdsPixelFormat& pf = header_.format;
        // 64 bits wide, so that a huge rgbBitCount cannot wrap the products below to a small
        // number.
        const uint64_t w = header_.width, h = header_.height;
        const bool compressed = (pf.flags & ddpfFourCC) != 0;
        const uint64_t block = pf.fourCC == FourCCOf("DXT3") || pf.fourCC == FourCCOf("DXT5") ? 16 : 8;
        // A side that is no multiple of 4 still takes a whole block. For 64 by 64 DXT1 there are
        // 16 rows of 16 * 8 = 128 bytes, so the least is 15 * 128 + 1 = 1921 bytes.
        const uint64_t rows = compressed ? (h + 3) / 4 : h;
        const uint64_t rowBytes = compressed ? (w + 3) / 4 * block : uint64_t(pf.rgbBitCount) * w / 8;
        return (rows - 1) * rowBytes + 1;
    }

    bool Invalid() { return Refuse(kNotValid, format("Resource '%1%' is not a valid DDS image") % name_); }

    // The texture of the file's levels in the device format, the first
    // skip ones left out.
    eSurface* OwnLevels(D3DFORMAT chosen, int skip)
    {
        const eDdsPixelFormat& pf = header_.format;
        const bool compressed = (pf.flags & ddpfFourCC) != 0;
        const uint32_t block = pf.fourCC == FourCCOf("DXT1") ? 8 : 16;
        // A count of 0 with the mipmap bit set still means the top level.
        uint32_t levels = (header_.caps & kMipMapCaps) != 0 ? std::max(1u, header_.mipMapCount) : 1;
        uint32_t w = header_.width, h = header_.height;
        // Both lambdas hold w and h by reference, so their results follow the halving in the loops
        // below and describe the current level.
        const auto rows = [&] { return compressed ? std::max(1u, (h + 3) / 4) : h; };
        // Uncompressed rows are padded to 4 bytes: 5 texels of 16 bits take 10 bytes and are read
        // as 12. A DXT1 row 5 texels wide takes 2 blocks, 16 bytes.
        const auto rowBytes = [&] {
            return compressed ? std::max(1u, (w + 3) / 4) * block : (pf.rgbBitCount * w / 8 + 3) / 4 * 4;
        };
        stream_->Seek(kDataStart, xIo::eSeekBegin);
        // At most levels - 1 are skipped, so there is one left to make a texture from.
        for (int s = std::min(skip, int(levels) - 1); s > 0; --s) {
            // Halving again would bring a side below the 4 texels of a block. A 16 by 16 image
            // with 5 levels, asked to skip 3, stops at 4 by 4 after 2.
            if (compressed && (w < 8 || h < 8))
                break;
            const int64_t size = int64_t(rows()) * rowBytes();
            if (size > stream_->Left()) {
                Invalid();
                return nullptr;
            }
            stream_->Skip(int(size));
            --levels;
            w = std::max(1u, w / 2);
            h = std::max(1u, h / 2);
        }
        IDirect3DTexture9* texture = nullptr;
        // The sides left after skipping go through RoundSurfaceSide, so the texture may differ in
        // size from the file's level; ReadLevel copes with that row by row.
        if (dev == nullptr || !dev->CreateTexture(uint32_t(RoundSurfaceSide(int(w))), uint32_t(RoundSurfaceSide(int(h))),
                                                  levels, 0, chosen, D3DPOOL_MANAGED, &texture, true))
            return nullptr;
        // The stream stands at the first level kept and the levels follow without gaps, so each
        // ReadLevel has to consume its level in full.
        for (uint32_t level = 0; level < levels; ++level) {
            if (!ReadLevel(texture, 0, level, rows(), rowBytes(), compressed, level + 1 == levels)) {
                texture->Release();
                return nullptr;
            }
            w = std::max(1u, w / 2);
            h = std::max(1u, h / 2);
        }
        // The surface is given the size in the header, not that of the reduced texture.
        return eSurface::FromReducedTexture(texture, Size());
    }

    // A cube map's six faces or a volume's slices, every level of each, as
    // the file holds them: face by face, each face's chain of levels; a
    // volume level by level, each level's slices one after the other.
    // Every byte is checked against the file before the texture is made.
    eSurface* Layered(D3DFORMAT chosen, bool cube)
    {
        const eDdsPixelFormat& pf = header_.format;
        const bool compressed = (pf.flags & ddpfFourCC) != 0;
        const uint32_t block = pf.fourCC == FourCCOf("DXT1") ? 8 : 16;
        const uint32_t wanted = (header_.caps & kMipMapCaps) != 0 ? std::max(1u, header_.mipMapCount) : 1;
        const uint32_t depth = cube ? 1 : std::max(1u, header_.depth);
        // Faces of a cube are square. The depth is bounded here because ReadHeader does not test
        // it.
        if ((cube && header_.width != header_.height) || depth > kMostImageSide) {
            Invalid();
            return nullptr;
        }
        const auto sizes = xPlatform::VolumeLevelSizes(header_.width, header_.height, depth, wanted);
        const auto rows = [&](uint32_t h) { return compressed ? std::max(1u, (h + 3) / 4) : h; };
        const auto rowBytes = [&](uint32_t w) {
            return compressed ? std::max(1u, (w + 3) / 4) * block : (pf.rgbBitCount * w / 8 + 3) / 4 * 4;
        };
        const uint32_t faces = cube ? 6 : 1;
        uint64_t need = 0;
        // An 8 by 8 DXT1 cube of one level needs 2 rows of 16 bytes for each of 6 faces, 192
        // bytes.
        for (const auto& [w, h, d] : sizes)
            need += uint64_t(rows(h)) * rowBytes(w) * d * faces;
        stream_->Seek(kDataStart, xIo::eSeekBegin);
        if (need > uint64_t(stream_->Left())) {
            Invalid();
            return nullptr;
        }
        const auto levels = uint32_t(sizes.size());
        IDirect3DTexture9* texture = nullptr;
        const bool made = dev != nullptr &&
                          (cube ? dev->CreateCubeTexture(header_.width, levels, chosen, D3DPOOL_MANAGED, &texture)
                                : dev->CreateVolumeTexture(header_.width, header_.height, depth, levels, chosen,
                                                           D3DPOOL_MANAGED, &texture));
        if (!made)
            return nullptr;
        for (uint32_t face = 0; face < faces; ++face) {
            for (uint32_t level = 0; level < levels; ++level) {
                const auto& [w, h, d] = sizes[level];
                // All slices of a level are read as one run of rows. The last argument is false
                // because the bytes were counted above, so no row may be cut short.
                if (!ReadLevel(texture, face, level, rows(h) * d, rowBytes(w), compressed, false)) {
                    texture->Release();
                    return nullptr;
                }
            }
        }
        return eSurface::FromDXTexture(texture, Size(), true);
    }

    // One level's rows (of a cube's face; a volume's slices one after the
    // other), one locked pitch apart; the last row of the last level may be
    // cut short by the file's end.
    bool ReadLevel(IDirect3DTexture9* texture, uint32_t face, uint32_t level, uint32_t rows, uint32_t rowBytes,
                   bool compressed, bool last)
    {
        IDirect3DSurface9* surface = nullptr;
        if (!texture->GetCubeMapSurface(face, level, &surface))
            return Refuse(kLevel, format("%1%: the texture has no level %2%") % name_ % level);
        D3DLOCKED_RECT locked;
        if (!surface->LockRect(&locked, nullptr, D3DLOCK_NOSYSLOCK)) {
            surface->Release();
            return Refuse(kLevel, format("%1%: level %2% cannot be locked") % name_ % level);
        }
        D3DSURFACE_DESC desc;
        surface->GetDesc(&desc);
        const uint32_t pitch = uint32_t(locked.Pitch);
        // Rows as the lock counts them: for blocks, one row is 4 texels high.
        const uint32_t lockedRows = compressed ? (desc.Height + 3) / 4 : desc.Height;
        bool whole = true;
        for (uint32_t row = 0; row < rows && whole; ++row) {
            const int64_t left = stream_->Left();
            // Only the final row may be short, and only with a byte or more left. With 50 bytes
            // for 4 rows of 16, three rows take 48 and the last takes 2. TopLevelBytesLeast makes
            // the same allowance.
            const bool cut = last && row + 1 == rows;
            if (left < int64_t(rowBytes) && !(cut && left > 0)) {
                whole = false;
                break;
            }
            const uint32_t take = uint32_t(std::min<int64_t>(rowBytes, left));
            // A row the texture has no room for is still passed over in the stream, or the next
            // level would start at the wrong byte.
            if (row < lockedRows && take <= pitch)
                stream_->Read(static_cast<uint8_t*>(locked.pBits) + size_t(row) * pitch, int(take));
            else
                stream_->Skip(int(take));
        }
        // Reached for a short file too, so the lock and the reference are given back before the
        // failure is reported.
        surface->UnlockRect();
        surface->Release();
        return whole || Invalid();
    }

    // The top level decoded in software into a texture of one level.
    eSurface* Decoded()
    {
        std::vector<uint32_t> texels;
        if (!TopLevel(&texels))
            return nullptr;
        // Made only once TopLevel has succeeded, so a failure leaves no surface to release.
        auto* surface = new eSurface(Size(), {ST_MANAGED_TEXTURE, SF_ALPHA});
        PutTexels(surface, {0, 0, Size().x, Size().y}, Size(), texels.data());
        return surface;
    }

    // The top level of a block kind, one row of blocks at a time: read,
    // decoded and put into the surface while it is still in the cache.
    bool LoadBlockRows(eDdsKind kind, eSurface* target, const eRect& rect)
    {
        const uint32_t w = header_.width, h = header_.height;
        stream_->Seek(kDataStart, xIo::eSeekBegin);
        // The whole level is checked once, so the reads in the loop need no test of their own.
        if (DdsImageBytes(kind, w, h) > size_t(stream_->Left()))
            return Invalid();
        const size_t rowBytes = DdsImageBytes(kind, w, 1);
        std::vector<uint8_t> blocks(rowBytes);
        std::vector<uint32_t> texels(size_t(w) * 4);
        ePixelTarget out(target, rect, Size());
        for (uint32_t y = 0; y < h; y += 4) {
            // The last strip may be lower: a height of 10 gives strips of 4, 4 and 2 rows. The
            // file holds full blocks even there, so the read stays rowBytes long.
            const uint32_t rows = std::min(4u, h - y);
            stream_->Read(blocks.data(), int(rowBytes));
            DecodeDds(kind, blocks.data(), w, rows, texels.data());
            for (uint32_t r = 0; r < rows; ++r)
                out.PutRow(int(y + r), texels.data() + size_t(r) * w);
        }
        return true;
    }

    // The top level as texel words: the block and 32-bit kinds through
    // their decoders, other uncompressed layouts of whole bytes through
    // their masks (opaque without an alpha mask).
    bool TopLevel(std::vector<uint32_t>* texels)
    {
        const eDdsPixelFormat& pf = header_.format;
        const uint32_t w = header_.width, h = header_.height;
        stream_->Seek(kDataStart, xIo::eSeekBegin);
        const eDdsKind kind = Classify(pf);
        const uint32_t bytes = pf.rgbBitCount / 8;
        // Without a code, and with 1 to 4 whole bytes to a texel, the masks are enough to decode
        // by; any other unknown kind is refused.
        const bool masked = kind == eDdsKind::none && (pf.flags & ddpfFourCC) == 0 && pf.rgbBitCount % 8 == 0 &&
                            bytes >= 1 && bytes <= 4;
        if (kind == eDdsKind::none && !masked)
            return Invalid();
        const size_t need = kind != eDdsKind::none ? DdsImageBytes(kind, w, h) : size_t(w) * h * bytes;
        // Compared before the buffer is made, so the header cannot ask for more memory than the
        // file has bytes.
        if (need > size_t(stream_->Left()))
            return Invalid();
        std::vector<uint8_t> data(need);
        stream_->Read(data.data(), int(need));
        texels->resize(size_t(w) * h);
        if (kind != eDdsKind::none)
            return DecodeDds(kind, data.data(), w, h, texels->data()) || Invalid();
        const eRGBAMask mask{pf.redMask, pf.greenMask, pf.blueMask, (pf.flags & ddpfAlphaPixels) ? pf.alphaMask : 0};
        const eRGBAMaskState state = MaskStateOf(mask), argb = MaskStateOf(kArgbMasks);
        for (size_t i = 0; i < texels->size(); ++i) {
            // Starts at 0 because a texel of fewer than 4 bytes fills only the low end of the
            // word.
            uint32_t p = 0;
            std::memcpy(&p, data.data() + i * bytes, bytes);
            (*texels)[i] = TranslateChannels(p, mask, state, kArgbMasks, argb) | (mask.a == 0 ? 0xFF000000u : 0);
        }
        return true;
    }

    eDdsHeader header_{};
};

}  // namespace

eImage* NewImageDDS() { return new eImageDDS; }

}  // namespace xRender::xBitmap::xInternal

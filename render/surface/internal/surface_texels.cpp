// Reading, writing and converting texels of device surfaces.
#include "render/surface/internal/surface_texels.h"

#include <algorithm>
#include <cstring>

#include "platform/image_blocks.h"
#include "platform/render_texels.h"

namespace xRender::xInternal {

namespace {

using xPlatform::xImage::eBlockFormat;

constexpr uint32_t kOpaque = 0xFF000000u;
// Picks bytes 0 and 2 of a texel and leaves eight free bits above each, where sums can grow.
constexpr uint32_t kLanes = 0x00FF00FFu;

// Expects a format that BlockFormat accepts. The codes rise with their digit, so DXT2 and DXT3
// give bc2, and DXT4 and DXT5 give bc3.
eBlockFormat BlocksOf(D3DFORMAT format)
{
    if (format == D3DFMT_DXT1)
        return eBlockFormat::bc1;
    return format <= D3DFMT_DXT3 ? eBlockFormat::bc2 : eBlockFormat::bc3;
}

// Whatever stands in the alpha place of these formats is no alpha, so callers set it to 255 on the
// way in or out.
bool WithoutAlpha(D3DFORMAT format)
{
    return format == D3DFMT_X8R8G8B8 || format == D3DFMT_R5G6B5 || format == D3DFMT_X1R5G5B5;
}

// A whole-surface lock held for the scope.
class eLock {
public:
    // The lock may fail, so Held must be asked before Bits or Pitch is used. The surface must
    // outlive this object, which keeps a plain pointer.
    eLock(IDirect3DSurface9* surface, uint32_t flags) : surface_(surface)
    {
        held_ = surface_->LockRect(&locked_, nullptr, flags);
    }
    ~eLock()
    {
        if (held_)
            surface_->UnlockRect();
    }
    // A copy would unlock the same surface a second time.
    eLock(const eLock&) = delete;
    eLock& operator=(const eLock&) = delete;

    bool Held() const { return held_; }
    uint8_t* Bits() const { return static_cast<uint8_t*>(locked_.pBits); }
    int32_t Pitch() const { return locked_.Pitch; }

private:
    IDirect3DSurface9* surface_;
    D3DLOCKED_RECT locked_{};
    bool held_ = false;
};

// Explicit 4-bit alphas, two texels a byte.
void EncodeAlpha4(const uint32_t* texels, uint8_t* block)
{
    // The nibbles are merged in with "or", so the block must start at zero.
    std::memset(block, 0, 8);
    for (int i = 0; i < 16; ++i) {
        // Rounds to the nearest of 16 steps: alpha 128 gives (1920 + 127) / 255 = 8, and 255 gives
        // 15.
        const uint32_t nibble = ((texels[i] >> 24) * 15 + 127) / 255;
        // Even texels take the low half of a byte and odd ones the high half: texel 5 goes into
        // the high half of byte 2.
        block[i / 2] = static_cast<uint8_t>(block[i / 2] | nibble << (4 * (i & 1)));
    }
}

// Interpolated alphas between the block's largest and smallest, each texel
// taking the nearest of the eight.
void EncodeAlpha8(const uint32_t* texels, uint8_t* block)
{
    // The limits start crossed, so the first texel sets both.
    uint8_t low = 255, high = 0;
    for (int i = 0; i < 16; ++i) {
        const auto a = static_cast<uint8_t>(texels[i] >> 24);
        low = std::min(low, a);
        high = std::max(high, a);
    }
    std::memset(block, 0, 8);
    // The order of the two ends chooses the palette: the larger first means eight interpolated
    // values, while the other order means six plus fixed 0 and 255.
    block[0] = high;
    block[1] = low;
    // With equal ends the zeroed indices already name the first end, which is exact for each
    // texel.
    if (high == low)
        return;
    uint8_t palette[8];
    xPlatform::xImage::AlphaPalette(block, palette);
    uint64_t indices = 0;
    for (int i = 0; i < 16; ++i) {
        const int a = static_cast<int>(texels[i] >> 24);
        int best = 0;
        // Index 0 is the starting guess, and the strict comparison keeps the lower index on a tie.
        for (int k = 1; k < 8; ++k)
            if (std::abs(palette[k] - a) < std::abs(palette[best] - a))
                best = k;
        // Sixteen indices of 3 bits fill 48 bits, the six bytes after the two ends, lowest byte
        // first. Texel 5 starts at bit 15.
        indices |= uint64_t(best) << (3 * i);
    }
    for (int b = 0; b < 6; ++b)
        block[2 + b] = static_cast<uint8_t>(indices >> (8 * b));
}

// A bc1 block is 8 bytes of colour. The other two are 16 bytes, with alpha in the first 8 and the
// colour block after it.
void EncodeBlock(eBlockFormat format, const uint32_t* texels, uint8_t* block)
{
    switch (format) {
    case eBlockFormat::bc1: xPlatform::xImage::EncodeBC1Block(texels, block); return;
    case eBlockFormat::bc2: EncodeAlpha4(texels, block); break;
    case eBlockFormat::bc3: EncodeAlpha8(texels, block); break;
    }
    xPlatform::xImage::EncodeBC1Block(texels, block + 8);
}

// The offset of the block at bx, by (texels) when it lies inside the
// memory of a surface of that height; the device's memory for levels of
// fewer than four texels a side may hold less than a block.
bool BlockAt(eBlockFormat format, uint32_t bx, uint32_t by, int32_t pitch, uint32_t height, size_t* offset)
{
    // A row of blocks covers four texel rows, so the pitch counts once per four: in bc1, with 8
    // bytes a block and a pitch of 32, the block at 4, 8 lies at 2 * 32 + 8 = 72.
    const auto bytes = static_cast<size_t>(xPlatform::xImage::BlockBytes(format));
    *offset = size_t(by / 4) * size_t(pitch) + size_t(bx / 4) * bytes;
    return *offset + bytes <= size_t(pitch) * height;
}

// Blocks at bits (a row of blocks a pitch) into width x height texels at
// out, stride texels a row; blocks the memory cannot hold read as 0.
void Decode(eBlockFormat format, const uint8_t* bits, int32_t pitch, uint32_t width, uint32_t height, uint32_t* out,
            size_t stride)
{
    uint32_t block[16];
    for (uint32_t by = 0; by < height; by += 4) {
        // Blocks at the right and bottom edge may reach past the image, so only the part inside is
        // copied: at a width of 6 the second block gives 2 columns.
        const uint32_t rows = std::min(4u, height - by);
        for (uint32_t bx = 0; bx < width; bx += 4) {
            size_t offset;
            // The buffer is reused, so a block that cannot be read has to be zeroed or the texels
            // of the block before it would show up again.
            if (BlockAt(format, bx, by, pitch, height, &offset))
                xPlatform::xImage::DecodeBlock(format, bits + offset, block);
            else
                std::fill_n(block, 16, 0u);
            const uint32_t columns = std::min(4u, width - bx);
            for (uint32_t y = 0; y < rows; ++y)
                std::memcpy(out + (by + y) * stride + bx, block + 4 * y, columns * sizeof(uint32_t));
        }
    }
}

// Width x height texels into blocks; texels past an edge repeat the edge.
// Blocks the memory cannot hold are left out.
void Encode(eBlockFormat format, const uint32_t* texels, uint32_t width, uint32_t height, uint8_t* bits, int32_t pitch)
{
    uint32_t block[16];
    for (uint32_t by = 0; by < height; by += 4)
        for (uint32_t bx = 0; bx < width; bx += 4) {
            size_t offset;
            if (!BlockAt(format, bx, by, pitch, height, &offset))
                continue;
            for (uint32_t i = 0; i < 16; ++i) {
                // At a width of 6 the block at 4 reads columns 4, 5, 5, 5. Repeating the edge
                // brings no foreign colour into the block, which would pull its few palette
                // colours away from the visible texels.
                const uint32_t x = std::min(bx + i % 4, width - 1), y = std::min(by + i / 4, height - 1);
                block[i] = texels[size_t(y) * width + x];
            }
            EncodeBlock(format, block, bits + offset);
        }
}

// Rows of texels from one lock to another, converted between formats and
// made opaque when asked.
void CopyRows(const eLock& from, D3DFORMAT fromFormat, const eLock& to, D3DFORMAT toFormat, uint32_t width,
              uint32_t height, bool opaque)
{
    // Without forced alpha the rows are converted directly. Otherwise each row passes through
    // 32-bit texels, where alpha can be set between reading and writing.
    if (!opaque) {
        xPlatform::ConvertTexels(fromFormat, from.Bits(), from.Pitch(), toFormat, to.Bits(), to.Pitch(), width, height);
        return;
    }
    std::vector<uint32_t> row(width);
    for (uint32_t y = 0; y < height; ++y) {
        xPlatform::ReadTexelRow(fromFormat, from.Bits() + size_t(y) * from.Pitch(), width, row.data());
        for (uint32_t& texel : row)
            texel |= kOpaque;
        xPlatform::WriteTexelRow(toFormat, row.data(), width, to.Bits() + size_t(y) * to.Pitch());
    }
}

}  // namespace

// The range alone would also let in other codes that fall between DXT1 and DXT5, so the low 24
// bits, which these formats share, must match too.
bool BlockFormat(D3DFORMAT format) { return format >= D3DFMT_DXT1 && format <= D3DFMT_DXT5 && (format & 0xFFFFFF) == 0x545844; }

// Gives 32-bit texels packed at the surface's width, without the padding of its pitch. When the
// lock fails, desc is filled in but texels is left as it was.
bool ReadTexels(IDirect3DSurface9* surface, std::vector<uint32_t>* texels, D3DSURFACE_DESC* desc)
{
    surface->GetDesc(desc);
    const eLock lock(surface, D3DLOCK_READONLY);
    if (!lock.Held())
        return false;
    texels->assign(size_t(desc->Width) * desc->Height, 0);
    if (BlockFormat(desc->Format)) {
        Decode(BlocksOf(desc->Format), lock.Bits(), lock.Pitch(), desc->Width, desc->Height, texels->data(),
               desc->Width);
        return true;
    }
    // Or-ing with 0 changes nothing, so one loop serves formats with and without alpha.
    const uint32_t opaque = WithoutAlpha(desc->Format) ? kOpaque : 0;
    for (uint32_t y = 0; y < desc->Height; ++y) {
        uint32_t* out = texels->data() + size_t(y) * desc->Width;
        xPlatform::ReadTexelRow(desc->Format, lock.Bits() + size_t(y) * lock.Pitch(), desc->Width, out);
        for (uint32_t x = 0; x < desc->Width; ++x)
            out[x] |= opaque;
    }
    return true;
}

// The texels must cover the surface's full width and height, packed without padding; LoadSurface
// pads a smaller source to meet this.
bool WriteTexels(IDirect3DSurface9* surface, const uint32_t* texels)
{
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    const eLock lock(surface, 0);
    if (!lock.Held())
        return false;
    if (BlockFormat(desc.Format)) {
        Encode(BlocksOf(desc.Format), texels, desc.Width, desc.Height, lock.Bits(), lock.Pitch());
        return true;
    }
    const uint32_t opaque = WithoutAlpha(desc.Format) ? kOpaque : 0;
    std::vector<uint32_t> row(desc.Width);
    for (uint32_t y = 0; y < desc.Height; ++y) {
        const uint32_t* in = texels + size_t(y) * desc.Width;
        for (uint32_t x = 0; x < desc.Width; ++x)
            row[x] = in[x] | opaque;
        xPlatform::WriteTexelRow(desc.Format, row.data(), desc.Width, lock.Bits() + size_t(y) * lock.Pitch());
    }
    return true;
}

// Copies the common top-left part without scaling. Targets of plain texels, and block targets of
// the same format and size, are written under two locks; other block targets go through ReadTexels
// and WriteTexels.
bool LoadSurface(IDirect3DSurface9* target, IDirect3DSurface9* source)
{
    D3DSURFACE_DESC from, to;
    source->GetDesc(&from);
    target->GetDesc(&to);
    const uint32_t width = std::min(from.Width, to.Width), height = std::min(from.Height, to.Height);
    const bool fromBlocks = BlockFormat(from.Format), toBlocks = BlockFormat(to.Format);
    // Blocks are copied as they are only when format and size both match, since a cut or a change
    // of format means encoding them again.
    if (!toBlocks || (fromBlocks && from.Format == to.Format && from.Width == to.Width && from.Height == to.Height)) {
        // A target covered whole needs none of what it held.
        const bool whole = width == to.Width && height == to.Height;
        const eLock in(source, D3DLOCK_READONLY);
        // Discarding gives up the old contents. When 64 x 64 goes into 128 x 128, three quarters
        // of the target must survive, so the flag is left out.
        const eLock out(target, whole ? D3DLOCK_DISCARD : 0);
        if (!in.Held() || !out.Held())
            return false;
        if (!fromBlocks) {
            // If either side has no alpha the texels are made opaque, so that unused bits never
            // end up as transparency.
            CopyRows(in, from.Format, out, to.Format, width, height,
                     WithoutAlpha(from.Format) || WithoutAlpha(to.Format));
        } else if (!toBlocks && xPlatform::TexelBytes(to.Format) == 4) {
            // Four-byte texels are decoded straight into the target. The stride is counted in
            // texels, so a pitch of 256 bytes becomes 64.
            Decode(BlocksOf(from.Format), in.Bits(), in.Pitch(), width, height,
                   reinterpret_cast<uint32_t*>(out.Bits()), size_t(out.Pitch()) / sizeof(uint32_t));
        } else if (!toBlocks) {
            // Into two-byte texels: decoded first, then narrowed.
            std::vector<uint32_t> texels(size_t(width) * height);
            Decode(BlocksOf(from.Format), in.Bits(), in.Pitch(), width, height, texels.data(), width);
            xPlatform::ConvertTexels(D3DFMT_A8R8G8B8, reinterpret_cast<const uint8_t*>(texels.data()),
                                     int32_t(width * sizeof(uint32_t)), to.Format, out.Bits(), out.Pitch(), width,
                                     height);
        } else
            // Same format and size: the memory as it is.
            std::memcpy(out.Bits(), in.Bits(), size_t(in.Pitch()) * height);
        return true;
    }
    // Into blocks: the source's texels, cut or padded to the target's size.
    std::vector<uint32_t> texels;
    // The locks above are gone by now, as they lived only inside the branch; ReadTexels and
    // WriteTexels take their own.
    if (!ReadTexels(source, &texels, &from))
        return false;
    // Texels that the source does not reach stay 0, transparent black.
    std::vector<uint32_t> sized(size_t(to.Width) * to.Height, 0);
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy(sized.data() + size_t(y) * to.Width, texels.data() + size_t(y) * from.Width,
                    width * sizeof(uint32_t));
    return WriteTexels(target, sized.data());
}

// Halves each side by averaging, for four-byte texels. A side of 1 stays 1 and is not averaged
// along, and the last column or row of an odd side is left out: a width of 5 gives 2.
void BoxDown(const uint8_t* source, int32_t sourcePitch, uint32_t width, uint32_t height, uint8_t* target,
             int32_t targetPitch)
{
    // Two channels a lane pair: four sums of 8-bit values fit in 16 bits.
    const uint32_t toWidth = std::max(width / 2, 1u), toHeight = std::max(height / 2, 1u);
    const bool across = width > 1, down = height > 1;
    const uint32_t taps = (across ? 2 : 1) * (down ? 2 : 1);
    const uint32_t shift = taps == 4 ? 2 : taps == 2 ? 1 : 0;
    // Adds half the divisor to both lanes so that the shift rounds to nearest: 1 + 2 + 2 + 2 = 7
    // gives 9 >> 2 = 2, where a bare shift would give 1.
    const uint32_t round = taps == 4 ? 0x00020002u : taps == 2 ? 0x00010001u : 0;
    for (uint32_t y = 0; y < toHeight; ++y) {
        const auto* r0 = reinterpret_cast<const uint32_t*>(source + size_t(down ? 2 * y : y) * sourcePitch);
        const auto* r1 = down ? reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(r0) + sourcePitch)
                              : r0;
        auto* out = reinterpret_cast<uint32_t*>(target + size_t(y) * targetPitch);
        if (taps == 4) {
            for (uint32_t x = 0; x < toWidth; ++x) {
                const uint32_t a = r0[2 * x], b = r0[2 * x + 1], c = r1[2 * x], d = r1[2 * x + 1];
                // A lane reaches at most 4 * 255 + 2 = 1022, so it never carries into the lane
                // above.
                const uint32_t low = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + round;
                const uint32_t high =
                    ((a >> 8) & kLanes) + ((b >> 8) & kLanes) + ((c >> 8) & kLanes) + ((d >> 8) & kLanes) + round;
                // The shift pushes low bits of the upper lane into the top of the lower one; the
                // mask removes them before the two pairs are joined.
                out[x] = ((low >> 2) & kLanes) | (((high >> 2) & kLanes) << 8);
            }
            continue;
        }
        for (uint32_t x = 0; x < toWidth; ++x) {
            // When one side is 1, the second texel comes from the same row if the width is halved,
            // and from the row below if the height is.
            const uint32_t a = r0[across ? 2 * x : x], b = across ? r0[2 * x + 1] : r1[x];
            const uint32_t low = (a & kLanes) + (b & kLanes) + round;
            const uint32_t high = ((a >> 8) & kLanes) + ((b >> 8) & kLanes) + round;
            out[x] = ((low >> shift) & kLanes) | (((high >> shift) & kLanes) << 8);
        }
    }
}

}  // namespace xRender::xInternal

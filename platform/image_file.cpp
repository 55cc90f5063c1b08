// Image files in memory to textures and back, and surface loads.
#include "platform/image_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/image_blocks.h"
#include "platform/image_dds.h"
#include "platform/render_texels.h"

namespace {

using namespace xPlatform::xImage;

// An image file's top level as texels 0xAARRGGBB.
struct eImage {
    D3DXIMAGE_INFO info;
    // Width x Height entries, top row first, whatever the row order in the file; stays empty when
    // only the description was asked for.
    std::vector<uint32_t> texels;
};

// Assembles the value byte by byte, so p needs no alignment and the result does not depend on the
// machine's byte order.
uint32_t Read32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Read16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Takes 64 bits so that a negative BMP width, a negated BMP height and a large unsigned DDS side
// all arrive with their true value and are refused. The parsers call it before they multiply
// sides, which keeps their size sums far from overflow.
bool SideFits(int64_t side)
{
    return side >= 1 && side <= int64_t(D3DX_MAX_IMAGE_SIDE);
}

// Expects that Parse has already matched the magic. Broken or truncated files give
// D3DXERR_INVALIDDATA, while well-formed ones of a kind without a decoder give
// D3DERR_NOTAVAILABLE. The image is written only after all checks have passed.
int32_t ParseDds(const uint8_t* data, uint32_t size, eImage* image, bool pixels)
{
    eDdsHeader header;
    if (size < 4 + sizeof header)
        return D3DXERR_INVALIDDATA;
    std::memcpy(&header, data + 4, sizeof header);
    if (header.size != sizeof header || (header.flags & ddsdRequired) != ddsdRequired ||
        !SideFits(header.width) || !SideFits(header.height))
        return D3DXERR_INVALIDDATA;
    const eDdsKind kind = Classify(header.format);
    if (kind == eDdsKind::none || (header.caps2 & (ddsCaps2Volume | ddsCaps2Cubemap)))
        return D3DERR_NOTAVAILABLE;
    const size_t bytes = DdsImageBytes(kind, header.width, header.height);
    // The subtraction cannot wrap, because the size was checked against magic and header above.
    // Only the top level has to be present; bytes after it, such as further mip levels, are
    // ignored.
    if (bytes > size - 4 - sizeof header)
        return D3DXERR_INVALIDDATA;
    image->info.Width = header.width;
    image->info.Height = header.height;
    // A count of 0 in the header still means one level, the top one.
    image->info.MipLevels = std::max<uint32_t>(header.mipMapCount, 1);
    image->info.ImageFileFormat = D3DXIFF_DDS;
    // Names the format by decoder kind, so a "DXT2" file is reported as D3DFMT_DXT3 and a "DXT4"
    // file as D3DFMT_DXT5.
    image->info.Format = kind == eDdsKind::a8r8g8b8   ? D3DFMT_A8R8G8B8
                         : kind == eDdsKind::x8r8g8b8 ? D3DFMT_X8R8G8B8
                         : kind == eDdsKind::bc1      ? D3DFMT_DXT1
                         : kind == eDdsKind::bc2      ? D3DFMT_DXT3
                                                      : D3DFMT_DXT5;
    if (pixels) {
        image->texels.resize(size_t(header.width) * header.height);
        DecodeDds(kind, data + 4 + sizeof header, header.width, header.height, image->texels.data());
    }
    return D3D_OK;
}

// Rows of 3 or 4 bytes a texel (blue, green, red, alpha) into texels.
void CopyRows(const uint8_t* rows, int64_t stride, int bytesPerTexel, bool topDown, eImage* image)
{
    const uint32_t width = image->info.Width, height = image->info.Height;
    image->texels.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y) {
        // The output is top row first, so a bottom-up file is read from its last row backwards:
        // with 4 rows, y = 0 takes row 3 and y = 3 takes row 0. The stride includes any row
        // padding; the caller has checked that all rows lie inside the data.
        const uint8_t* row = rows + stride * int64_t(topDown ? y : height - 1 - y);
        uint32_t* out = image->texels.data() + size_t(y) * width;
        for (uint32_t x = 0; x < width; ++x, row += bytesPerTexel)
            out[x] = uint32_t(row[0]) | uint32_t(row[1]) << 8 | uint32_t(row[2]) << 16 |
                     (bytesPerTexel == 4 ? uint32_t(row[3]) << 24 : 0xFF000000u);
    }
}

// The description of an uncompressed file of 24 or 32 bits a texel, and
// its rows when asked.
int32_t TakeRows(const uint8_t* rows, int64_t stride, uint32_t width, uint32_t height, int bits, bool topDown,
                 D3DXIMAGE_FILEFORMAT format, bool pixels, eImage* image)
{
    image->info.Width = width;
    image->info.Height = height;
    image->info.Format = bits == 32 ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    image->info.ImageFileFormat = format;
    if (pixels)
        CopyRows(rows, stride, bits / 8, topDown, image);
    return D3D_OK;
}

// Accepts uncompressed 24- and 32-bit files with an information header of at least 40 bytes. The
// 54 bytes required first are the 14-byte file header and those 40, which cover every field read
// here.
int32_t ParseBmp(const uint8_t* data, uint32_t size, eImage* image, bool pixels)
{
    if (size < 54)
        return D3DXERR_INVALIDDATA;
    const uint32_t offset = Read32(data + 10), headerSize = Read32(data + 14);
    const int32_t width = int32_t(Read32(data + 18)), height = int32_t(Read32(data + 22));
    const int bits = Read16(data + 28);
    const uint32_t compression = Read32(data + 30);
    // A negative height marks rows stored from the top. It is widened before the negation, since
    // the lowest 32-bit value has no positive counterpart in 32 bits.
    const int64_t rows = height < 0 ? -int64_t(height) : height;
    if (headerSize < 40 || !SideFits(width) || !SideFits(rows) || (bits != 24 && bits != 32) || compression != 0)
        return D3DXERR_INVALIDDATA;
    // BMP rows are padded to a multiple of 4 bytes: 5 texels of 24 bits take 15 bytes, and (15 +
    // 3) / 4 * 4 gives 16.
    const int64_t stride = (int64_t(width) * (bits / 8) + 3) / 4 * 4;
    // The offset comes from the file, so it is compared with the size first; only then is size -
    // offset free of wrapping and usable as the room left for the rows.
    if (offset > size || stride * rows > int64_t(size - offset))
        return D3DXERR_INVALIDDATA;
    return TakeRows(data + offset, stride, uint32_t(width), uint32_t(rows), bits, height < 0, D3DXIFF_BMP, pixels,
                    image);
}

int32_t ParseTga(const uint8_t* data, uint32_t size, eImage* image, bool pixels)
{
    // Byte 1 must announce no colour map and byte 2 uncompressed true colour. TGA has no magic at
    // its start, so these tests and the ones below are what turns away data of other kinds.
    if (size < 18 || data[1] != 0 || data[2] != 2)
        return D3DXERR_INVALIDDATA;
    const int width = Read16(data + 12), height = Read16(data + 14), bits = data[16];
    if (!SideFits(width) || !SideFits(height) || (bits != 24 && bits != 32))
        return D3DXERR_INVALIDDATA;
    // Byte 0 gives the length of an identification field between the 18-byte header and the rows.
    // Unlike BMP rows, the rows are not padded.
    const int64_t start = 18 + data[0];
    const int64_t stride = int64_t(width) * (bits / 8);
    if (start > size || stride * height > int64_t(size) - start)
        return D3DXERR_INVALIDDATA;
    // Bit 0x20 of the descriptor byte says that the top row comes first; without it the rows run
    // from the bottom up.
    return TakeRows(data + start, stride, uint32_t(width), uint32_t(height), bits, (data[17] & 0x20) != 0,
                    D3DXIFF_TGA, pixels, image);
}

// Picks the parser from the leading bytes and falls back to TGA, which has no signature there, so
// that one must stay last. Without pixels the size checks still run, so a truncated file fails
// either way, but no texels are allocated or decoded.
int32_t Parse(const void* data, uint32_t size, eImage* image, bool pixels)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (!bytes)
        return D3DERR_INVALIDCALL;
    // The texel vector can reach 16384 x 16384 entries, 1 GiB; a failed allocation is turned into
    // a result code here instead of leaving as an exception.
    try {
        if (size >= 4 && Read32(bytes) == ddsMagic)
            return ParseDds(bytes, size, image, pixels);
        if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
            return ParseBmp(bytes, size, image, pixels);
        return ParseTga(bytes, size, image, pixels);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// Names the opaque formats; any other format counts as having alpha, so a new format without alpha
// has to be added here or Store will not force it opaque.
bool HasAlpha(D3DFORMAT format)
{
    return format != D3DFMT_X8R8G8B8 && format != D3DFMT_R5G6B5 && format != D3DFMT_X1R5G5B5;
}

// The source positions and weights of one target position: a tent as wide
// as the scale (at least one texel) centred where the target texel lies.
struct eTap {
    // Index of the first source texel; weights[k] belongs to texel first + k, and the weights add
    // up to 1 apart from rounding.
    uint32_t first;
    std::vector<float> weights;
};

std::vector<eTap> Taps(uint32_t from, uint32_t to)
{
    std::vector<eTap> taps(to);
    const double scale = double(from) / to, radius = std::max(scale, 1.0);
    for (uint32_t i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        // The small offsets leave out texels exactly one radius away, whose weight would be 0.
        // With equal sizes each target therefore gets a single tap of weight 1, so an axis that
        // keeps its size passes through unchanged.
        const int64_t first = std::max<int64_t>(0, int64_t(std::ceil(centre - radius + 1e-9)));
        const int64_t last = std::min<int64_t>(from - 1, int64_t(std::floor(centre + radius - 1e-9)));
        double total = 0;
        taps[i].first = uint32_t(std::min<int64_t>(first, from - 1));
        for (int64_t k = taps[i].first; k <= std::max<int64_t>(last, taps[i].first); ++k) {
            const double w = std::max(0.0, 1.0 - std::fabs(double(k) - centre) / radius);
            taps[i].weights.push_back(float(w));
            total += w;
        }
        // Dividing by the total makes up for the part of the tent cut off at the image's edges;
        // without it the border would darken.
        for (float& w : taps[i].weights)
            w = total > 0 ? float(w / total) : 1.0f / float(taps[i].weights.size());
    }
    return taps;
}

// The same with the box filter: each target texel covers a box of the
// source, and every source texel is weighed by how much of it lies in the
// box.
std::vector<eTap> BoxTaps(uint32_t from, uint32_t to)
{
    std::vector<eTap> taps(to);
    const double scale = double(from) / to;
    for (uint32_t i = 0; i < to; ++i) {
        const double low = i * scale, high = (i + 1) * scale;
        const auto first = uint32_t(std::min<double>(std::floor(low), from - 1));
        // Rounding up and subtracting 1 leaves out the texel that begins exactly where the box
        // ends. The clamp keeps at least one texel and none past the last, even if rounding moves
        // a bound.
        const auto last = uint32_t(std::clamp<double>(std::ceil(high) - 1, first, from - 1));
        taps[i].first = first;
        for (uint32_t k = first; k <= last; ++k)
            taps[i].weights.push_back(float((std::min<double>(high, k + 1) - std::max<double>(low, k)) / scale));
    }
    return taps;
}

// Resamples texels with the filter (the box or else the tent), one axis
// after the other.
std::vector<uint32_t> Resample(const uint32_t* texels, uint32_t width, uint32_t height, uint32_t toWidth,
                               uint32_t toHeight, uint32_t filter = D3DX_FILTER_TRIANGLE)
{
    // Equal sizes are copied as they are, whatever the filter.
    if (width == toWidth && height == toHeight)
        return std::vector<uint32_t>(texels, texels + size_t(width) * height);
    const bool box = (filter & D3DX_FILTER_KIND_MASK) == D3DX_FILTER_BOX;
    const std::vector<eTap> across = box ? BoxTaps(width, toWidth) : Taps(width, toWidth);
    const std::vector<eTap> down = box ? BoxTaps(height, toHeight) : Taps(height, toHeight);
    // Holds the image after the horizontal pass: target width, source height, four floats a texel.
    // Keeping floats until the end means that values are rounded only once, after the vertical
    // pass.
    std::vector<float> middle(size_t(toWidth) * height * 4);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < toWidth; ++x) {
            float* out = &middle[(size_t(y) * toWidth + x) * 4];
            const eTap& tap = across[x];
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                const uint32_t t = texels[size_t(y) * width + tap.first + k];
                for (int c = 0; c < 4; ++c)
                    out[c] += tap.weights[k] * float((t >> (8 * c)) & 0xFF);
            }
        }
    std::vector<uint32_t> result(size_t(toWidth) * toHeight);
    for (uint32_t y = 0; y < toHeight; ++y)
        for (uint32_t x = 0; x < toWidth; ++x) {
            float sum[4] = {0, 0, 0, 0};
            const eTap& tap = down[y];
            for (size_t k = 0; k < tap.weights.size(); ++k)
                for (int c = 0; c < 4; ++c)
                    sum[c] += tap.weights[k] * middle[((tap.first + k) * toWidth + x) * 4 + c];
            uint32_t t = 0;
            // Rounds to nearest and clamps to 0 to 255, so that a channel cannot spill into its
            // neighbour when the four bytes are put together.
            for (int c = 0; c < 4; ++c)
                t |= uint32_t(std::clamp(std::lround(sum[c]), 0L, 255L)) << (8 * c);
            result[size_t(y) * toWidth + x] = t;
        }
    return result;
}

// Copies texels into a surface, opaque when its format has no alpha.
int32_t Store(IDirect3DSurface9* surface, const std::vector<uint32_t>& texels)
{
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    D3DLOCKED_RECT locked;
    if (!surface->LockRect(&locked, nullptr, 0))
        return D3DERR_INVALIDCALL;
    const uint32_t opaque = HasAlpha(desc.Format) ? 0 : 0xFF000000u;
    std::vector<uint32_t> row(desc.Width);
    for (uint32_t y = 0; y < desc.Height; ++y) {
        for (uint32_t x = 0; x < desc.Width; ++x)
            row[x] = texels[size_t(y) * desc.Width + x] | opaque;
        // Rows are placed by the surface's pitch, which may be larger than the bytes of one row,
        // and WriteTexelRow converts them to the surface's format.
        xPlatform::WriteTexelRow(desc.Format, row.data(), desc.Width,
                                 static_cast<uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch);
    }
    surface->UnlockRect();
    return D3D_OK;
}

// The counterpart of Store: reads the whole surface into tightly packed 32-bit texels and fills
// desc, which callers need for the size. The alpha is left as ReadTexelRow gives it, so a caller
// that needs opaque texels sets it itself.
int32_t Fetch(IDirect3DSurface9* surface, std::vector<uint32_t>* texels, D3DSURFACE_DESC* desc)
{
    surface->GetDesc(desc);
    D3DLOCKED_RECT locked;
    if (!surface->LockRect(&locked, nullptr, 0))
        return D3DERR_INVALIDCALL;
    texels->resize(size_t(desc->Width) * desc->Height);
    for (uint32_t y = 0; y < desc->Height; ++y)
        xPlatform::ReadTexelRow(desc->Format, static_cast<uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch,
                                desc->Width, texels->data() + size_t(y) * desc->Width);
    surface->UnlockRect();
    return D3D_OK;
}

void Append(std::vector<uint8_t>& out, const void* bytes, size_t count)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), p, p + count);
}

void Append32(std::vector<uint8_t>& out, uint32_t value)
{
    Append(out, &value, 4);
}

// DXT1 surfaces are encoded again from the decoded texels and the two 32-bit formats are stored as
// they are. Any other format is refused before anything is appended to out.
int32_t WriteDds(const std::vector<uint32_t>& texels, const D3DSURFACE_DESC& desc, std::vector<uint8_t>& out)
{
    if (desc.Format == D3DFMT_DXT1) {
        const std::vector<uint8_t> file = WriteDdsBC1(texels.data(), desc.Width, desc.Height);
        Append(out, file.data(), file.size());
        return D3D_OK;
    }
    if (desc.Format != D3DFMT_A8R8G8B8 && desc.Format != D3DFMT_X8R8G8B8)
        return D3DERR_NOTAVAILABLE;
    eDdsHeader header{};
    header.size = sizeof header;
    header.flags = ddsdRequired;
    header.width = desc.Width;
    header.height = desc.Height;
    header.mipMapCount = 1;
    header.format.size = sizeof header.format;
    header.caps = ddsCapsTexture;
    header.pitchOrLinearSize = desc.Width * 4;
    // Flag and mask for alpha are set together, matching what Classify asks for, so a written file
    // reads back as the same format.
    header.format.flags = ddpfRgb | (desc.Format == D3DFMT_A8R8G8B8 ? ddpfAlphaPixels : 0);
    header.format.rgbBitCount = 32;
    header.format.redMask = 0x00FF0000;
    header.format.greenMask = 0x0000FF00;
    header.format.blueMask = 0x000000FF;
    header.format.alphaMask = desc.Format == D3DFMT_A8R8G8B8 ? 0xFF000000 : 0;
    Append32(out, ddsMagic);
    Append(out, &header, sizeof header);
    Append(out, texels.data(), texels.size() * 4);
    return D3D_OK;
}

void WriteTga(const std::vector<uint32_t>& texels, const D3DSURFACE_DESC& desc, std::vector<uint8_t>& out)
{
    uint8_t header[18] = {};
    header[2] = 2;
    header[12] = uint8_t(desc.Width);
    header[13] = uint8_t(desc.Width >> 8);
    header[14] = uint8_t(desc.Height);
    header[15] = uint8_t(desc.Height >> 8);
    header[16] = 32;
    // 0x20 stores the top row first, the order of the texels, and the low bits give 8 bits of
    // alpha.
    header[17] = 0x28;
    Append(out, header, sizeof header);
    Append(out, texels.data(), texels.size() * 4);
}

void WriteBmp(const std::vector<uint32_t>& texels, const D3DSURFACE_DESC& desc, std::vector<uint8_t>& out)
{
    // The file header and the 40-byte information header, built whole and
    // appended once.
    const uint32_t pixels = desc.Width * desc.Height * 4;
    uint8_t header[54] = {'B', 'M'};
    const auto put32 = [&header](size_t at, uint32_t value) { std::memcpy(header + at, &value, 4); };
    const auto put16 = [&header](size_t at, uint16_t value) { std::memcpy(header + at, &value, 2); };
    put32(2, 54 + pixels);
    put32(10, 54);
    put32(14, 40);
    put32(18, desc.Width);
    // The negative height declares rows from the top, so the texels can be appended in their own
    // order; ParseBmp reads the sign the same way. Rows of 4-byte texels need no padding.
    put32(22, uint32_t(-int32_t(desc.Height)));
    put16(26, 1);
    put16(28, 32);
    put32(34, pixels);
    out.reserve(out.size() + sizeof header + texels.size() * 4);
    Append(out, header, sizeof header);
    Append(out, texels.data(), texels.size() * 4);
}

}  // namespace

int32_t D3DXGetImageInfoFromFileInMemory(const void* data, uint32_t size, D3DXIMAGE_INFO* info)
{
    eImage image;
    // Parses without pixels, so no texels are decoded; info is left untouched on failure.
    const int32_t result = Parse(data, size, &image, false);
    if (result == D3D_OK && info)
        *info = image.info;
    return result;
}

int32_t ReadImageTexels(const void* data, uint32_t size, D3DXIMAGE_INFO* info, std::vector<uint32_t>* texels)
{
    eImage image;
    const int32_t result = Parse(data, size, &image, true);
    if (FAILED(result))
        return result;
    if (info)
        *info = image.info;
    if (texels)
        *texels = std::move(image.texels);
    return D3D_OK;
}

int32_t D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, uint32_t size,
                                            uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                            D3DFORMAT format, D3DPOOL pool, uint32_t filter, uint32_t, uint32_t,
                                            D3DXIMAGE_INFO* info, void* palette, IDirect3DTexture9** texture)
{
    if (!device || !texture || palette || (format != D3DFMT_A8R8G8B8 && format != D3DFMT_UNKNOWN))
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    eImage image;
    const int32_t result = Parse(data, size, &image, true);
    if (FAILED(result))
        return result;
    // A side of 0 takes the image's own. The check below then covers sides given by the caller, as
    // those of the image have already passed it.
    width = width ? width : image.info.Width;
    height = height ? height : image.info.Height;
    if (!SideFits(width) || !SideFits(height))
        return D3DERR_INVALIDCALL;
    // The texture is A8R8G8B8 even when the file has another format; info still reports the
    // file's. Only level 0 is filled below, however many levels are asked for.
    IDirect3DTexture9* made = device->CreateTexture(width, height, levels ? levels : 1, usage, D3DFMT_A8R8G8B8, pool);
    if (!made)
        return E_OUTOFMEMORY;
    IDirect3DSurface9* top = nullptr;
    made->GetSurfaceLevel(0, &top);
    // D3DX_FILTER_NONE forbids scaling, so a differing size yields an empty vector, which leaves
    // stored at D3DERR_INVALIDCALL. The filter is not handed on: any other value scales with the
    // tent.
    const std::vector<uint32_t> texels =
        filter == D3DX_FILTER_NONE && (width != image.info.Width || height != image.info.Height)
            ? std::vector<uint32_t>()
            : Resample(image.texels.data(), image.info.Width, image.info.Height, width, height);
    int32_t stored = D3DERR_INVALIDCALL;
    if (!texels.empty())
        stored = Store(top, texels);
    // The surface is released on both paths and the texture only on failure; on success its
    // reference passes to the caller through *texture, which otherwise stays null.
    top->Release();
    if (FAILED(stored)) {
        made->Release();
        return stored;
    }
    if (info)
        *info = image.info;
    *texture = made;
    return D3D_OK;
}

std::vector<uint32_t> ScaleTexels(const uint32_t* texels, uint32_t width, uint32_t height, uint32_t toWidth,
                                  uint32_t toHeight, uint32_t filter)
{
    return Resample(texels, width, height, toWidth, toHeight, filter);
}

int32_t D3DXLoadSurfaceFromSurface(IDirect3DSurface9* target, const void* targetPalette, const void* targetRect,
                                   IDirect3DSurface9* source, const void* sourcePalette, const void* sourceRect,
                                   uint32_t filter, uint32_t)
{
    if (!target || !source || targetPalette || targetRect || sourcePalette || sourceRect)
        return D3DERR_INVALIDCALL;
    std::vector<uint32_t> texels;
    D3DSURFACE_DESC from, to;
    // Fetch copies the texels and unlocks the source before Store locks the target, so both may be
    // the same surface.
    if (int32_t result = Fetch(source, &texels, &from); FAILED(result))
        return result;
    target->GetDesc(&to);
    // Set before resampling, so that an opaque source stays opaque in a target with alpha,
    // whatever the read gave for the missing channel.
    if (!HasAlpha(from.Format))
        for (uint32_t& t : texels)
            t |= 0xFF000000u;
    return Store(target, Resample(texels.data(), from.Width, from.Height, to.Width, to.Height, filter));
}

int32_t D3DXCreateBuffer(uint32_t size, ID3DXBuffer** buffer)
{
    if (!buffer)
        return D3DERR_INVALIDCALL;
    try {
        *buffer = new ID3DXBuffer(size);
    } catch (const std::bad_alloc&) {
        *buffer = nullptr;
        return E_OUTOFMEMORY;
    }
    return D3D_OK;
}

// *buffer is read as well as written: it must be null or hold a buffer whose reference this call
// may release. On a failure result the old buffer stays in place, since it is replaced only after
// the file has been built.
int32_t D3DXSaveTextureToFileInMemory(ID3DXBuffer** buffer, D3DXIMAGE_FILEFORMAT format,
                                      IDirect3DTexture9* texture, const void* palette)
{
    if (!buffer || !texture || palette)
        return D3DERR_INVALIDCALL;
    IDirect3DSurface9* top = nullptr;
    if (!texture->GetSurfaceLevel(0, &top))
        return D3DERR_INVALIDCALL;
    std::vector<uint32_t> texels;
    D3DSURFACE_DESC desc;
    int32_t result = Fetch(top, &texels, &desc);
    top->Release();
    if (FAILED(result))
        return result;
    std::vector<uint8_t> bytes;
    // TGA and BMP take any surface format, as Fetch has already turned the texels into 32-bit
    // ones, and leave result at Fetch's success; only DDS depends on the format.
    switch (format) {
    case D3DXIFF_DDS: result = WriteDds(texels, desc, bytes); break;
    case D3DXIFF_TGA: WriteTga(texels, desc, bytes); break;
    case D3DXIFF_BMP: WriteBmp(texels, desc, bytes); break;
    default: result = D3DERR_NOTAVAILABLE; break;
    }
    if (FAILED(result))
        return result;
    // A buffer reserved beforehand is replaced, as the helpers do.
    if (*buffer)
        (*buffer)->Release();
    *buffer = new ID3DXBuffer(0);
    (*buffer)->Bytes() = std::move(bytes);
    return D3D_OK;
}

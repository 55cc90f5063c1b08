// BMP files: read as 16, 24 or 32 bits a pixel, rows bottom-up, each
// padded to 4 bytes; written with bit-field masks.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "base/format.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_store.h"
#include "render/bitmap/internal/image_formats.h"
#include "render/bitmap/internal/image_pixels.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap::xInternal {

namespace {

// Reads BMP files into a surface and writes surfaces or the back buffer as BMP. ReadHeader checks
// the headers, keeps size, depth and masks, and leaves the stream at the first pixel row; Load
// continues from there, so it needs a successful ReadHeader first. Store writes a header with
// masks at the place where ReadHeader looks for them, and StoreWindow passes a copy of the back
// buffer to Store.
constexpr xDebug::eWhere kNotBmp{"bitmap_image_bmp", 40};
constexpr xDebug::eWhere kUnsupported{"bitmap_image_bmp", 45};
constexpr uint16_t kMagic = 0x4D42;  // "BM"
constexpr int kFileHeader = 14, kInfoHeader = 40, kMasks = 16;
// File header, 40-byte info header and the four masks.
constexpr uint32_t kStoredOffset = kFileHeader + kInfoHeader + kMasks;

template <class T>
T At(const uint8_t* p)
{
    // Copied because header fields need not be aligned, such as the 4-byte one at byte 10. The
    // bytes are taken in the machine's own order, which matches the file on a little-endian one.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Fields written one after another, little-endian, into a header of a
// known size; what would run past its end is not written.
template <size_t N>
struct eHeaderBytes {
    std::array<uint8_t, N> bytes{};
    size_t at = 0;

    template <class T>
    void Put(T v)
    {
        if (at + sizeof v <= N)
            std::memcpy(bytes.data() + at, &v, sizeof v);
        // Advances even when nothing was written, so after one field that does not fit no later,
        // smaller one can slip in.
        at += sizeof v;
    }
};

class eImageBMP : public eImage {
public:
    const eImageInfo* IR_Info() const override { return InfoOf(".bmp"); }
    const char* IR_Id() const override { return ".bmp"; }
    ePoint2Generic<int> Size() const override { return {width_, height_}; }

    bool ReadHeader() override
    {
        uint8_t file[kFileHeader], info[kInfoHeader];
        const auto unsupported = [this] { return Refuse(kUnsupported, format("Unsupported BMP image format - %1%") % name_); };
        if (stream_->Left() < kFileHeader + kInfoHeader) 
            return Refuse(kNotBmp, format("Resource '%1%' is not a BMP image") % name_);
        stream_->Read(file, kFileHeader);
        if (At<uint16_t>(file) != kMagic)
            return Refuse(kNotBmp, format("Resource '%1%' is not a BMP image") % name_);
        stream_->Read(info, kInfoHeader);
        const uint32_t offset = At<uint32_t>(file + 10);
        width_ = At<int32_t>(info + 4);
        height_ = At<int32_t>(info + 8);
        bits_ = At<uint16_t>(info + 14);
        if (bits_ != 16 && bits_ != 24 && bits_ != 32)
            return unsupported();
        // BMP marks rows stored top first with a negative height. Such files are refused here,
        // which lets Load count on bottom-up rows.
        if (width_ < 1 || height_ < 1 || width_ > kMostImageSide || height_ > kMostImageSide)
            return unsupported();
        // Masks after the first 40 bytes of the info header, whatever its
        // size says: those of a 40-byte header with masks and of the longer
        // versions alike.
        const int64_t position = stream_->Position();
        // Both headers end at byte 54. Pixels at 70 leave 16 bytes between, which are read as
        // masks; pixels at 54 leave none, and the default masks stay.
        if (int64_t(offset) - position >= kMasks && stream_->Left() >= kMasks) {
            uint8_t masks[kMasks];
            stream_->Read(masks, kMasks);
            mask_ = {At<uint32_t>(masks), At<uint32_t>(masks + 4), At<uint32_t>(masks + 8), At<uint32_t>(masks + 12)};
        }
        // Skips what is left of a longer header: with pixels at byte 122, the stream goes from 70
        // to 122. The offset is compared with the stream's size before it is narrowed to int.
        if (int64_t(offset) > stream_->Position()) {
            if (int64_t(offset) > stream_->Size())
                return unsupported();
            stream_->Seek(int(offset), xIo::eSeekBegin);
        }
        return true;
    }

    bool Load(eSurface* target, const eRect& rect) override
    {
        // A 24-bit row 3 pixels wide has 9 bytes, padded to 12; two such rows need 12 + 9 = 21
        // bytes in the file.
        const size_t rowBytes = size_t(bits_) * size_t(width_) / 8;
        const size_t padded = (rowBytes + 3) / 4 * 4;
        // Every row's pixels must be there; the last row's padding may not.
        if (size_t(stream_->Left()) < padded * size_t(height_ - 1) + rowBytes)
            return Refuse(kUnsupported, format("Unsupported BMP image format - %1%") % name_);
        // Made only after the length check, so a file that is too short leaves the surface
        // untouched.
        ePixelTarget out(target, rect, Size());
        std::vector<uint8_t> row(static_cast<size_t>(padded));
        std::vector<uint32_t> texels(static_cast<size_t>(width_));
        // 16-bit pixels go into the layout of a 4-byte surface as they
        // are written, or into texel words that a 2-byte surface takes.
        const eRGBAMaskState fileState = MaskStateOf(mask_);
        const eRGBAMask& surfaceMask = target->RGBAMask();
        // The set mask bits tell the pixel size: 8-8-8 colour has at least 24 and counts as wide,
        // 5-6-5 has 16 and does not.
        const bool wide = std::popcount(surfaceMask.r | surfaceMask.g | surfaceMask.b | surfaceMask.a) > 16;
        const eRGBAMask& to = wide ? surfaceMask : kArgbMasks;
        const eRGBAMaskState toState = MaskStateOf(to);
        for (int i = 0; i < height_; ++i) {
            // The last row may lack its padding, so no more is asked for than the stream still
            // has. The loops below use the pixel bytes alone.
            const size_t take = std::min(padded, size_t(stream_->Left()));
            stream_->Read(row.data(), int(take));
            const uint8_t* p = row.data();
            if (bits_ == 24) {
                // The file stores blue, green, red: the bytes 10 20 30 (hex) become 0xFF302010,
                // fully opaque.
                for (int x = 0; x < width_; ++x, p += 3)
                    texels[size_t(x)] = 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            } else if (bits_ == 32) {
                std::memcpy(texels.data(), p, size_t(width_) * 4);
            } else {
                for (int x = 0; x < width_; ++x, p += 2)
                    texels[size_t(x)] = TranslateChannels(At<uint16_t>(p), mask_, fileState, to, toState);
            }
            // The first row in the file is the bottom one: in an image 4 rows high it goes to row
            // 3.
            out.PutRow(height_ - 1 - i, texels.data());
        }
        return true;
    }

    bool Store(eSurface* source, const eRect& rect, const eStoreProcessor& processor) override
    {
        // The fields below fill it exactly: 14 bytes of file header, 40 of info header and 16 of
        // masks make 70, the pixel offset written.
        eHeaderBytes<kStoredOffset> header;
        header.Put<uint16_t>(kMagic);
        header.Put<uint32_t>(0);
        header.Put<uint32_t>(0);
        header.Put<uint32_t>(kStoredOffset);
        header.Put<uint32_t>(kInfoHeader);
        header.Put<int32_t>(rect.Width());
        header.Put<int32_t>(rect.Height());
        header.Put<uint16_t>(1);
        // ReadHeader takes back only 16, 24 or 32 here.
        header.Put<uint16_t>(uint16_t(processor.BitCount()));
        header.Put<uint32_t>(3);  // bit fields
        // Five zero fields, 20 bytes, complete the 40-byte info header so that the masks start at
        // byte 54.
        for (int i = 0; i < 5; ++i)
            header.Put<uint32_t>(0);
        const eRGBAMask& m = processor.Mask();
        for (uint32_t v : {m.r, m.g, m.b, m.a})
            header.Put<uint32_t>(v);
        stream_->Write(header.bytes.data(), int(header.bytes.size()));
        WriteRows(*stream_, source, rect, processor, false, 4, 0xFF);
        return true;
    }

    bool StoreWindow(const eRect& rect, const eStoreProcessor&) override
    {
        eSurface* back = ReadBackBuffer();
        if (back == nullptr)
            return false;
        // The processor passed in is not used; one made for the back buffer, with alpha turned
        // off, takes its place.
        eStoreProcessor opaque(back);
        opaque.NoAlpha();
        // An empty rectangle stands for the whole back buffer.
        const eRect whole = rect.Empty() ? eRect{0, 0, back->Size().x, back->Size().y} : rect;
        Store(back, whole, opaque);
        back->Release();
        return true;
    }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    uint16_t bits_ = 0;
    // Used by Load for 16-bit pixels; the default stays when the file leaves no room for masks.
    eRGBAMask mask_ = kDefaultMasks;
};

}  // namespace

eImage* NewImageBMP() { return new eImageBMP; }

const eImageInfo* InfoOf(const char* key)
{
    // Keys are C strings, so their text is compared; comparing pointers could miss an equal key
    // stored elsewhere.
    for (const eImageInfo& info : eImage::IR_Infos())
        if (std::strcmp(info.key, key) == 0)
            return &info;
    return nullptr;
}

}  // namespace xRender::xBitmap::xInternal

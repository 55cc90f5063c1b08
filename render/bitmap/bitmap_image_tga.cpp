// TGA files: read as true-colour, grey or colour-mapped images, raw or run-
// length coded, rows in either order and interleaved; written raw.
#include <memory>
#include <vector>

#include "base/format.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_store.h"
#include "render/bitmap/internal/image_formats.h"
#include "render/bitmap/internal/image_pixels.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap::xInternal {

namespace {

constexpr xDebug::eWhere kUnknownType{"bitmap_image_tga", 30};
constexpr xDebug::eWhere kBadMapType{"bitmap_image_tga", 31};
constexpr xDebug::eWhere kMapPixelSize{"bitmap_image_tga", 32};
constexpr xDebug::eWhere kPixelSize{"bitmap_image_tga", 33};
constexpr xDebug::eWhere kTooManyColors{"bitmap_image_tga", 34};
constexpr xDebug::eWhere kCutShort{"bitmap_image_tga", 35};
constexpr int kHeader = 18;
// Entries of an image's colour map.
constexpr size_t kMapEntries = 16384;
// Pixels of one run-length packet at most.
constexpr uint64_t kMostRun = 128;
// What an index beyond the colour map gives: opaque black.
constexpr uint32_t kOutsideMap = 0xFF000000u;

bool KnownDepth(int bits) { return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32; }

// ReadHeader takes the fixed header and the id field straight from the stream, then goes over to
// the buffered reader for the colour map, and Load carries on from there with the pixels. The
// order is strict: once Bytes has made its reader, the stream may stand further on than the data
// used, so it must not be read directly. Nothing rewinds the reader, so Load gives the image once
// per ReadHeader.
class eImageTGA : public eImage {
public:
    const eImageInfo* IR_Info() const override { return InfoOf(".tga"); }
    const char* IR_Id() const override { return ".tga"; }
    ePoint2Generic<int> Size() const override { return {width_, height_}; }

    bool ReadHeader() override
    {
        uint8_t h[kHeader];
        if (stream_->Left() < kHeader)
            return Fail(kUnknownType, "Unknown Targa image type");
        stream_->Read(h, kHeader);
        const int type = h[2];
        if (type != 1 && type != 2 && type != 3 && type != 9 && type != 10 && type != 11)
            return Fail(kUnknownType, "Unknown Targa image type");
        const int mapType = h[1];
        // Two-byte fields hold the low byte first: 0x80 then 0x02 is 640.
        const int mapFirst = h[3] | h[4] << 8;
        const int mapLength = h[5] | h[6] << 8;
        const int mapBits = h[7];
        width_ = h[12] | h[13] << 8;
        height_ = h[14] | h[15] << 8;
        depth_ = h[16];
        // Bit 5 set means that the top row comes first; bits 6 and 7 choose the interleave, which
        // Load turns into a row step.
        topToBottom_ = (h[17] & 0x20) != 0;
        interleave_ = h[17] >> 6;
        // Types 9, 10 and 11 are the run-length forms of 1, 2 and 3.
        runLength_ = type >= 9;
        mapped_ = type == 1 || type == 9;
        if (width_ < 1 || height_ < 1 || width_ > kMostImageSide || height_ > kMostImageSide)
            return Fail(kUnknownType, "Unknown Targa image type");
        if (mapped_ && mapType != 1)
            return Fail(kBadMapType, "Mapped image with bad color map type");
        if (!KnownDepth(depth_))
            return Fail(kPixelSize, "Unknown pixel size");
        // The id field, 0 to 255 bytes long, lies between header and map. It has to be passed
        // before the first call of Bytes, which starts its reader from here.
        if (!Skip(h[0]))
            return false;
        // A file may carry a map its pixels do not use. That map is still read below, to bring the
        // reader to the first pixel.
        if (mapType == 0)
            return HoldsPixels();
        if (!KnownDepth(mapBits))
            return Fail(kMapPixelSize, "Unknown colormap pixel size");
        // The highest index the loop can reach is 16381, which lies inside the kMapEntries of
        // map_.
        if (mapFirst + mapLength > 16382)
            return Fail(kTooManyColors, "Too many colors in colormap");
        // Each image has a table of its own; entries the file does not name
        // stay transparent black.
        map_.assign(kMapEntries, 0);
        for (int i = mapFirst; i < mapFirst + mapLength; ++i) {
            uint32_t index;
            // Set first because Pixel keeps the alpha it finds in the texel unless the entry has 4
            // bytes; from the 0 of assign, 24-bit entries would come out transparent.
            map_[size_t(i)] = 0xFF000000u;
            if (!Pixel(Bytes(), mapBits, &map_[size_t(i)], &index))
                return Fail(kCutShort, "Resource is cut short");
        }
        return HoldsPixels();
    }

    bool Load(eSurface* target, const eRect& rect) override
    {
        ePixelTarget out(target, rect, Size());
        std::vector<uint32_t> row(static_cast<size_t>(width_));
        std::vector<uint8_t> raw;
        eByteReader& in = Bytes();
        // Each pass starts one row after the one before. With 5 rows and a step of 2 the order is
        // 0, 2, 4, 1, 3; a step of 1 needs a single pass.
        const int step = interleave_ == 1 ? 2 : interleave_ == 2 ? 4 : 1;
        const int bytes = (depth_ + 7) / 8;
        int r = 0, passStart = 0;
        for (int k = 0; k < height_; ++k) {
            if (!runLength_ && !mapped_ && bytes == 4) {
                // Bytes blue, green, red, alpha: the texel words themselves.
                if (!in.Read(row.data(), row.size() * 4))
                    return Fail(kCutShort, "Resource is cut short");
            } else if (!runLength_ && !mapped_ && bytes == 3) {
                // Raw true colour: the row at once.
                raw.resize(size_t(width_) * size_t(bytes));
                if (!in.Read(raw.data(), raw.size()))
                    return Fail(kCutShort, "Resource is cut short");
                const uint8_t* p = raw.data();
                for (uint32_t& t : row) {
                    t = 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
                    p += bytes;
                }
            } else {
                // Mapped, run-length, grey and 15- or 16-bit pixels are taken one at a time.
                for (uint32_t& t : row)
                    if (!Next(in, &t))
                        return Fail(kCutShort, "Resource is cut short");
            }
            // Without the top-first bit the file starts at the bottom: of 480 rows, row 0 goes to
            // 479.
            out.PutRow(topToBottom_ ? r : height_ - 1 - r, row.data());
            r += step;
            if (r >= height_)
                r = ++passStart;
        }
        return true;
    }

    bool Store(eSurface* source, const eRect& rect, const eStoreProcessor& processor) override
    {
        // Byte 17 stays 0, which ReadHeader takes as bottom row first and no interleave.
        uint8_t h[kHeader] = {};
        h[2] = 2;
        h[12] = uint8_t(rect.Width());
        h[13] = uint8_t(rect.Width() >> 8);
        h[14] = uint8_t(rect.Height());
        h[15] = uint8_t(rect.Height() >> 8);
        h[16] = uint8_t(processor.BitCount());
        stream_->Write(h, kHeader);
        WriteRows(*stream_, source, rect, processor, false, 1, 0);
        return true;
    }

    bool StoreWindow(const eRect& rect, const eStoreProcessor&) override
    {
        eSurface* back = ReadBackBuffer();
        if (back == nullptr)
            return false;
        // The first three bytes of every pixel: blue, green, red.
        eStoreProcessor colour(back);
        colour.CustomMask({0x00FF0000, 0x0000FF00, 0x000000FF, 0});
        const eRect whole = rect.Empty() ? eRect{0, 0, back->Size().x, back->Size().y} : rect;
        Store(back, whole, colour);
        back->Release();
        return true;
    }

private:
    bool Fail(const xDebug::eWhere& where, const char* text) { return Refuse(where, name_ + ": " + text); }

    // The reader of everything after the header, which reads ahead.
    eByteReader& Bytes()
    {
        if (!in_)
            in_ = std::make_unique<eByteReader>(*stream_);
        return *in_;
    }

    // Whether what follows can hold the pixels the header promises, checked
    // before anyone sizes a surface by it: a run-length packet gives at
    // most kMostRun pixels for a header byte and one pixel.
    bool HoldsPixels()
    {
        const uint64_t pixels = uint64_t(width_) * uint64_t(height_);
        const uint64_t bytes = uint64_t(depth_ + 7) / 8;
        // This is a lower bound. At 24 bits, 100 by 100 pixels take 30000 bytes raw, but coded
        // they could fit in 79 packets of 4 bytes, 316 in all. Load still has to notice a file
        // that ends early.
        const uint64_t least = runLength_ ? (pixels + kMostRun - 1) / kMostRun * (1 + bytes) : pixels * bytes;
        return least <= Bytes().Left() || Fail(kCutShort, "Resource is cut short");
    }

    bool Skip(int n)
    {
        if (stream_->Left() < n)
            return Fail(kCutShort, "Resource is cut short");
        stream_->Skip(n);
        return true;
    }

    // One pixel of the depth: its texel word and its colour-map index.
    bool Pixel(eByteReader& in, int bits, uint32_t* texel, uint32_t* index)
    {
        uint8_t p[4];
        const int n = (bits + 7) / 8;
        if (!in.Read(p, size_t(n)))
            return false;
        // Alpha comes in through texel and goes out unchanged except at 32 bits, so the caller has
        // to set it beforehand; colour_ starts opaque for this reason.
        uint32_t a = *texel >> 24, r, g, b;
        if (n == 1) {
            r = g = b = *index = p[0];
        } else if (n == 2) {
            const uint32_t w = uint32_t(p[0] | p[1] << 8);
            // Five bits move to the top of a byte, so the fullest value, 31, gives 248. The word's
            // highest bit goes only into the index.
            r = (w >> 10 & 31) << 3;
            g = (w >> 5 & 31) << 3;
            b = (w & 31) << 3;
            *index = w;
        } else {
            b = p[0];
            g = p[1];
            r = p[2];
            if (n == 4)
                a = p[3];
            *index = 0;
        }
        *texel = a << 24 | r << 16 | g << 8 | b;
        return true;
    }

    // The next pixel of the image, run-length packets running across rows.
    bool Next(eByteReader& in, uint32_t* texel)
    {
        if (runLength_) {
            if (left_ == 0) {
                uint8_t header;
                if (!in.Read(&header, 1))
                    return false;
                run_ = (header & 0x80) != 0;
                // 0x83 is a run of 131 - 127 = 4 pixels whose one colour is read here; 0x03
                // announces 4 separate pixels, read below one per call. Neither form gives 0, so
                // left_ is at least 1 when it is lowered.
                left_ = run_ ? header - 127 : header + 1;
                if (run_ && !Pixel(in, depth_, &colour_, &index_))
                    return false;
            }
            if (!run_ && !Pixel(in, depth_, &colour_, &index_))
                return false;
            --left_;
        } else if (!Pixel(in, depth_, &colour_, &index_)) {
            return false;
        }
        *texel = !mapped_ ? colour_ : index_ < map_.size() ? map_[index_] : kOutsideMap;
        return true;
    }

    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    int interleave_ = 0;
    bool topToBottom_ = false;
    bool runLength_ = false;
    bool mapped_ = false;
    bool run_ = false;
    // Kept between calls along with run_, colour_ and index_, which together tell Next where it is
    // in a packet.
    int left_ = 0;
    uint32_t colour_ = 0xFF000000u;
    uint32_t index_ = 0;
    // Empty when the file has no map; ReadHeader refuses a mapped image without one.
    std::vector<uint32_t> map_;
    std::unique_ptr<eByteReader> in_;
};

}  // namespace

eImage* NewImageTGA() { return new eImageTGA; }

}  // namespace xRender::xBitmap::xInternal

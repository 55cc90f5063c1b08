#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "io/repository.h"
#include "platform/image_dds.h"
#include "platform/image_jpeg.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_store.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "render/surface/surface_debug_info.h"
#include "render/surface/surface_iterator.h"
#include "support/console_capture.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"
#include "owned_surface.h"

namespace {

using namespace xRender;
using namespace xRender::xBitmap;
using eOwned = xTest::eOwnedSurface;

// Little-endian bytes of a file under construction.
struct eBytes {
    std::string s;
    eBytes& u8(int v) { s.push_back(char(v)); return *this; }
    eBytes& u16(int v) { return u8(v & 0xFF).u8(v >> 8 & 0xFF); }
    eBytes& u32(uint32_t v) { return u16(int(v & 0xFFFF)).u16(int(v >> 16)); }
    eBytes& raw(const std::string& bytes) { s += bytes; return *this; }
    eBytes& fill(size_t n, int v) { s.append(n, char(v)); return *this; }
};

// A BMP file header and the first 40 bytes of its info header.
eBytes Bmp(uint32_t offset, int infoSize, int width, int height, int bits)
{
    eBytes b;
    b.u16(0x4D42).u32(0).u32(0).u32(offset);
    b.u32(uint32_t(infoSize)).u32(uint32_t(width)).u32(uint32_t(height)).u16(1).u16(bits).u32(0);
    return b.fill(20, 0);
}

// A TGA header; descriptor and colour map as given.
eBytes Tga(int type, int width, int height, int depth, int descriptor, int mapType = 0, int mapFirst = 0,
           int mapLength = 0, int mapBits = 0)
{
    eBytes b;
    b.u8(0).u8(mapType).u8(type).u16(mapFirst).u16(mapLength).u8(mapBits).u16(0).u16(0);
    return b.u16(width).u16(height).u8(depth).u8(descriptor);
}

// A DDS header: 32-bit A8R8G8B8 or a four-character code, with levels.
eBytes Dds(int width, int height, int levels, const char* fourCC = nullptr)
{
    eBytes b;
    b.u32(0x20534444).u32(124).u32(0x1007).u32(uint32_t(height)).u32(uint32_t(width)).u32(0).u32(0);
    b.u32(uint32_t(levels)).fill(44, 0);
    b.u32(32);
    if (fourCC != nullptr)
        b.u32(0x4).raw(fourCC).u32(0).u32(0).u32(0).u32(0).u32(0);
    else
        b.u32(0x41).u32(0).u32(32).u32(0xFF0000).u32(0xFF00).u32(0xFF).u32(0xFF000000);
    return b.u32(levels > 1 ? 0x401008 : 0x1000).u32(0).u32(0).u32(0).u32(0);
}

// A DDS header made a cube map (caps2 0x200 with its six face bits) or,
// with a depth, a volume (caps2 0x200000).
eBytes Layered(eBytes dds, uint32_t depth = 0)
{
    const uint32_t caps2 = depth == 0 ? 0xFE00u : 0x200000u;
    for (int i = 0; i < 4; ++i) {
        dds.s[size_t(4 + 108 + i)] = char(caps2 >> (8 * i) & 0xFF);
        dds.s[size_t(4 + 20 + i)] = char(depth >> (8 * i) & 0xFF);
    }
    return dds;
}

// A progressive grey 8 x 8 JPEG: its DC scan, then the first AC scan
// (all coefficients zero: one end-of-band code) repeated to make the scans.
std::string ProgressiveJpeg(int scans)
{
    eBytes b;
    const auto be16 = [&](int v) { b.u8(v >> 8).u8(v & 0xFF); };
    b.u8(0xFF).u8(0xD8);
    b.u8(0xFF).u8(0xDB);
    be16(67);
    b.u8(0).fill(64, 1);
    b.u8(0xFF).u8(0xC2);
    be16(11);
    b.u8(8);
    be16(8);
    be16(8);
    b.u8(1).u8(1).u8(0x11).u8(0);
    // One code of one bit in each table: DC category 0, AC end of band.
    for (int kind : {0x00, 0x10}) {
        b.u8(0xFF).u8(0xC4);
        be16(20);
        b.u8(kind).u8(1).fill(15, 0).u8(0);
    }
    for (int scan = 0; scan < scans; ++scan) {
        b.u8(0xFF).u8(0xDA);
        be16(8);
        b.u8(1).u8(1).u8(0).u8(scan == 0 ? 0 : 1).u8(scan == 0 ? 0 : 63).u8(0);
        b.u8(0x7F);
    }
    b.u8(0xFF).u8(0xD9);
    return b.s;
}

class eImages : public ::testing::Test {
protected:
    ~eImages() override { xIo::xRepository::Clear(); }

    // The file on disk, mounted under /img/ by its (mixed-case) name.
    string Mounted(const std::string& file, const std::string& bytes)
    {
        WriteFileBytes(temp / file, bytes);
        const string name = "/img/" + file;
        xIo::xRepository::Mount(xIo::eFileName(temp / file), xIo::eResourceName(name), 0);
        return name;
    }

    // The image's pixels loaded into a new A8R8G8B8 surface, rows top first.
    std::vector<uint32_t> Pixels(eImage& image)
    {
        const ePoint2Generic<int> size = image.Size();
        eOwned s{new eSurface(size, {ST_MANAGED_TEXTURE, SF_ALPHA})};
        EXPECT_TRUE(image.Load(s.s, {0, 0, size.x, size.y})) << image.Name();
        std::vector<uint32_t> texels;
        eSurfaceIterator it(s.s);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                texels.push_back(*it(x, y));
        return texels;
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    TempFolder temp;
};

TEST_F(eImages, GeneratedFilesReadAsTheirLayoutsSay)
{
    // 24-bit, width 3: three padding bytes a row (not zero, to show they are
    // skipped), the file's first row at the bottom.
    eBytes bmp24 = Bmp(54, 40, 3, 2, 24);
    bmp24.raw("\x01\x02\x03\x04\x05\x06\x07\x08\x09").fill(3, 0xEE).raw("\x11\x12\x13\x14\x15\x16\x17\x18\x19").fill(3, 0xEE);
    // 16-bit without masks: red the low byte, green the next, blue and alpha
    // empty; width 1 pads 2 bytes.
    eBytes bmp16 = Bmp(54, 40, 1, 2, 16);
    bmp16.u16(0x1234).u16(0xEEEE).u16(0xABCD).u16(0xEEEE);
    // A 108-byte header: the masks after its first 40 bytes (5-6-5).
    eBytes bmp108 = Bmp(14 + 108, 108, 2, 1, 16);
    bmp108.u32(0xF800).u32(0x07E0).u32(0x001F).u32(0).fill(108 - 56, 0).u16(0xF800).u16(0x001F);
    // 16-bit TGA: 0x7C00 is red widened by a shift of 3, opaque.
    eBytes tga16 = Tga(2, 2, 1, 16, 0);
    tga16.u16(0x7C00).u16(0x03E0);
    // Raw 24-bit 3 x 2, bottom-up, and its run-length twin whose first run
    // of 4 crosses the row end.
    const std::string blue("\xFF\x00\x00", 3), green = std::string("\x00\xFF\x00", 3), red = std::string("\x00\x00\xFF", 3);
    eBytes tgaRaw = Tga(2, 3, 2, 24, 0);
    tgaRaw.raw(blue).raw(blue).raw(blue).raw(blue).raw(green).raw(red);
    eBytes tgaRle = Tga(10, 3, 2, 24, 0);
    tgaRle.u8(0x80 + 3).raw(blue).u8(1).raw(green).raw(red);
    // Grey 1 x 4, bottom-up with interleave 1: rows 0, 2, then 1, 3.
    eBytes tgaInterleave = Tga(3, 1, 4, 8, 0x40);
    tgaInterleave.u8(10).u8(20).u8(30).u8(40);
    // Colour-mapped: two 24-bit entries from index 1, 8-bit indices.
    eBytes tgaMapped = Tga(1, 3, 1, 8, 0x20, 1, 1, 2, 24);
    tgaMapped.raw(red).raw(green).u8(1).u8(2).u8(0);
    // A later colour-mapped file sees nothing of the earlier one's table.
    eBytes tgaMapped2 = Tga(1, 2, 1, 8, 0x20, 1, 0, 1, 24);
    tgaMapped2.raw(blue).u8(0).u8(1);

    const struct {
        const char* file;
        std::string bytes;
        int width, height;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"Rows24.bmp", bmp24.s, 3, 2, {0xFF131211, 0xFF161514, 0xFF191817, 0xFF030201, 0xFF060504, 0xFF090807}},
        {"NoMasks16.bmp", bmp16.s, 1, 2, {0x00CDAB00, 0x00341200}},
        {"Header108.bmp", bmp108.s, 2, 1, {0x00F80000, 0x000000F8}},
        {"Red16.tga", tga16.s, 2, 1, {0xFFF80000, 0xFF00F800}},
        {"Raw.tga", tgaRaw.s, 3, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}},
        {"Rle.tga", tgaRle.s, 3, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}},
        {"Interleave.tga", tgaInterleave.s, 1, 4, {0xFF282828, 0xFF141414, 0xFF1E1E1E, 0xFF0A0A0A}},
        {"Mapped.tga", tgaMapped.s, 3, 1, {0xFFFF0000, 0xFF00FF00, 0x00000000}},
        {"Mapped2.tga", tgaMapped2.s, 2, 1, {0xFF0000FF, 0x00000000}},
    };
    for (const auto& c : cases) {
        const string name = Mounted(c.file, c.bytes);
        std::unique_ptr<eImage> image = OpenImage(name, eOpenRead);
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(image->Size().x, c.width) << c.file;
        EXPECT_EQ(image->Size().y, c.height) << c.file;
        EXPECT_EQ(Pixels(*image), c.pixels) << c.file;
    }
}

// One picture of odd size in every layout each reader takes, and the
// layouts they refuse: the pixels each gives, rows top first, or its one
// report. The block files decode as the whole level's decoder gives them,
// and one block of known colours decodes to them.
TEST_F(eImages, EveryLayoutOfOnePictureGivesItsPixels)
{
    constexpr int w = 5, h = 3;
    std::vector<uint32_t> picture;
    for (int i = 0; i < w * h; ++i)
        picture.push_back(uint32_t(0x10 + 0x0F * i) << 24 | uint32_t(0x13 * i) << 16 | uint32_t(0xFF - 0x11 * i) << 8 |
                          uint32_t(0x2B * i & 0xFF));
    const auto at = [&](int x, int y) { return picture[size_t(y * w + x)]; };
    const auto opaque = [&] {
        std::vector<uint32_t> v;
        for (uint32_t p : picture)
            v.push_back(p | 0xFF000000u);
        return v;
    }();
    // The file's rows in the order given, each pixel through put, each row
    // padded to 4 bytes when asked.
    const auto rows = [&](eBytes b, bool bottomUp, const auto& put, bool pad) {
        for (int r = 0; r < h; ++r) {
            const size_t before = b.s.size();
            for (int x = 0; x < w; ++x)
                put(b, at(x, bottomUp ? h - 1 - r : r));
            while (pad && (b.s.size() - before) % 4 != 0)
                b.u8(0xEE);
        }
        return b.s;
    };
    const auto bgr = [](eBytes& b, uint32_t p) { b.u8(p & 0xFF).u8(p >> 8 & 0xFF).u8(p >> 16 & 0xFF); };
    const auto bgra = [](eBytes& b, uint32_t p) { b.u32(p); };
    const auto rgb565 = [](uint32_t p) { return (p >> 19 & 0x1F) << 11 | (p >> 10 & 0x3F) << 5 | (p >> 3 & 0x1F); };
    std::vector<uint32_t> from565;
    for (uint32_t p : picture) {
        const uint32_t c = rgb565(p);
        from565.push_back((c >> 11) << 19 | (c >> 5 & 0x3F) << 10 | (c & 0x1F) << 3);
    }
    eBytes masked = Bmp(70, 40, w, h, 16);
    masked.u32(0xF800).u32(0x07E0).u32(0x001F).u32(0);
    // Run-length: a run of the first pixel twice, then the rest raw, a
    // packet crossing each row's end.
    eBytes rle = Tga(10, w, h, 32, 0x28);
    rle.u8(0x80 + 1).u32(at(0, 0));
    for (int i = 2; i < w * h; ++i)
        rle.u8(0).u32(picture[size_t(i)]);
    std::vector<uint32_t> runs = picture;
    runs[1] = runs[0];
    // Blocks: random bytes for each kind at the odd size, decoded whole.
    std::vector<std::pair<std::string, std::vector<uint32_t>>> blocks;
    for (const auto& [code, kind] : {std::pair("DXT1", xPlatform::xImage::eDdsKind::bc1),
                                     std::pair("DXT3", xPlatform::xImage::eDdsKind::bc2),
                                     std::pair("DXT5", xPlatform::xImage::eDdsKind::bc3)}) {
        std::string bytes;
        for (size_t i = 0; i < xPlatform::xImage::DdsImageBytes(kind, w, h); ++i)
            bytes.push_back(char((i * 131 + 17) >> 1));
        std::vector<uint32_t> decoded(w * h);
        xPlatform::xImage::DecodeDds(kind, reinterpret_cast<const uint8_t*>(bytes.data()), w, h, decoded.data());
        blocks.emplace_back(Dds(w, h, 1, code).raw(bytes).s, decoded);
    }
    // Red and blue end points, four colours, indices 0 to 3 across each row.
    eBytes known = Dds(4, 4, 1, "DXT1");
    known.u16(0xF800).u16(0x001F).u32(0xE4E4E4E4);
    const std::vector<uint32_t> knownRow{0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA};
    std::vector<uint32_t> knownPixels;
    for (int y = 0; y < 4; ++y)
        knownPixels.insert(knownPixels.end(), knownRow.begin(), knownRow.end());

    const struct {
        const char* file;
        std::string bytes;
        std::vector<uint32_t> pixels;  // empty: refused
    } cases[] = {
        {"Up24.bmp", rows(Bmp(54, 40, w, h, 24), true, bgr, true), opaque},
        {"Up32.bmp", rows(Bmp(54, 40, w, h, 32), true, bgra, true), picture},
        {"Up565.bmp", rows(masked, true, [&](eBytes& b, uint32_t p) { b.u16(int(rgb565(p))); }, true), from565},
        {"Down24.bmp", rows(Bmp(54, 40, w, -h, 24), false, bgr, true), {}},
        {"Down32.bmp", rows(Bmp(54, 40, w, -h, 32), false, bgra, true), {}},
        {"Bits1.bmp", Bmp(62, 40, w, h, 1).fill(8 + 4 * h, 0).s, {}},
        {"Bits4.bmp", Bmp(118, 40, w, h, 4).fill(64 + 4 * h, 0).s, {}},
        {"Bits8.bmp", Bmp(1078, 40, w, h, 8).fill(1024 + 8 * h, 0).s, {}},
        {"Up24.tga", rows(Tga(2, w, h, 24, 0), true, bgr, false), opaque},
        {"Down24.tga", rows(Tga(2, w, h, 24, 0x20), false, bgr, false), opaque},
        {"Up32.tga", rows(Tga(2, w, h, 32, 0x08), true, bgra, false), picture},
        {"Down32.tga", rows(Tga(2, w, h, 32, 0x28), false, bgra, false), picture},
        {"Runs32.tga", rle.s, runs},
        {"Argb.dds", rows(Dds(w, h, 1), false, bgra, false), picture},
        {"Odd.Dxt1.dds", blocks[0].first, blocks[0].second},
        {"Odd.Dxt3.dds", blocks[1].first, blocks[1].second},
        {"Odd.Dxt5.dds", blocks[2].first, blocks[2].second},
        {"Known.dds", known.s, knownPixels},
    };
    for (const auto& c : cases) {
        const string name = Mounted(c.file, c.bytes);
        xTest::eConsoleCapture capture;
        std::unique_ptr<eImage> image = OpenImage(name, eOpenRead);
        if (c.pixels.empty()) {
            EXPECT_FALSE(image) << c.file;
            ASSERT_EQ(capture.Lines().size(), 1u) << c.file << ": " << capture.Text();
            EXPECT_NE(capture.Text().find("Unsupported BMP image format - " + name), string::npos) << capture.Text();
            continue;
        }
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(Pixels(*image), c.pixels) << c.file;
        EXPECT_TRUE(capture.Lines().empty()) << c.file << ": " << capture.Text();
    }
}

TEST_F(eImages, AnExtensionNoFormatHasIsReportedWithIt)
{
    xTest::eConsoleCapture capture;
    EXPECT_FALSE(OpenImage(Mounted("a.png", "x"), eOpenRead));
    EXPECT_NE(capture.Text().find(".png: unknown bitmap image"), string::npos) << capture.Text();
    // The registry compares exactly: the upper-case key of a name as given.
    EXPECT_FALSE(FindImage(".TGA"));
    EXPECT_TRUE(FindImage(".tga"));
}

TEST_F(eImages, MalformedHeadersAreRefusedWithOneReport)
{
    eBytes bmpTruncated = Bmp(54, 40, 4, 4, 32);
    bmpTruncated.fill(16 * 3, 0);
    eBytes tgaCut = Tga(2, 4, 4, 32, 0);
    tgaCut.fill(10, 0);
    eBytes ddsCut = Dds(64, 64, 1);
    ddsCut.fill(100, 0);
    eBytes ddsSmall = Dds(8, 8, 1);
    ddsSmall.s[4] = 100;  // header size
    const struct {
        const char* file;
        std::string bytes;
        const char* text;
        bool atOpen;
    } cases[] = {
        {"magic.bmp", Bmp(54, 40, 1, 1, 24).s.replace(0, 2, "XX") + "abcd", "is not a BMP image", true},
        {"depth8.bmp", Bmp(54, 40, 1, 1, 8).s + "abcd", "Unsupported BMP image format - /img/depth8.bmp", true},
        {"wide.bmp", Bmp(54, 40, 5000, 1, 24).s, "Unsupported BMP image format", true},
        {"cut.bmp", bmpTruncated.s, "Unsupported BMP image format", false},
        {"type4.tga", Tga(4, 1, 1, 8, 0).s + "a", "/img/type4.tga: Unknown Targa image type", true},
        {"empty.tga", Tga(2, 0, 1, 24, 0).s, "Unknown Targa image type", true},
        {"mapsize.tga", Tga(1, 1, 1, 8, 0, 1, 16000, 400, 24).s, "Too many colors in colormap", true},
        {"badmap.tga", Tga(1, 1, 1, 8, 0, 2, 0, 1, 24).s, "Mapped image with bad color map type", true},
        {"depth.tga", Tga(2, 1, 1, 12, 0).s, "Unknown pixel size", true},
        {"cut.tga", tgaCut.s, "/img/cut.tga: Resource is cut short", true},
        // Headers alone promising 64 MiB of pixels: refused before anyone
        // sizes a surface by them.
        {"huge.tga", Tga(2, 4096, 4096, 32, 0).s, "/img/huge.tga: Resource is cut short", true},
        {"cutrle.tga", Tga(10, 4, 4, 32, 0).fill(10, 0).s, "cut short", false},
        {"hugerle.tga", Tga(10, 4096, 4096, 32, 0).fill(1000, 0xFF).s, "Resource is cut short", true},
        {"hugemap.tga", Tga(1, 4096, 4096, 8, 0, 1, 0, 2, 24).fill(6, 0).s, "Resource is cut short", true},
        {"magic.dds", "XXXX" + Dds(1, 1, 1).s.substr(4), "is not a DDS image", true},
        {"size.dds", ddsSmall.s, "is not a valid DDS image", true},
        {"wide.dds", Dds(8192, 1, 1).s, "is not a valid DDS image", true},
        {"cut.dds", ddsCut.s, "Resource '/img/cut.dds' is not a valid DDS image", true},
        {"cutlevel.dds", Dds(64, 64, 2).fill(64 * 64 * 4, 0).s, "is not a valid DDS image", false},
        {"huge.dds", Dds(4096, 4096, 1).s, "is not a valid DDS image", true},
        {"hugedxt.dds", Dds(4096, 4096, 13, "DXT1").fill(1000, 0).s, "is not a valid DDS image", true},
        // Cube maps and volumes are read whole: every face and slice must be there.
        {"cutcube.dds", Layered(Dds(4, 4, 1)).fill(5 * 64, 0).s, "is not a valid DDS image", false},
        {"flatcube.dds", Layered(Dds(4, 2, 1)).fill(6 * 32, 0).s, "is not a valid DDS image", false},
        {"cutvolume.dds", Layered(Dds(4, 2, 1), 3).fill(2 * 32, 0).s, "is not a valid DDS image", false},
        {"deepvolume.dds", Layered(Dds(1, 1, 1), 0x7FFFFFFF).fill(64, 0).s, "is not a valid DDS image", false},
        {"cutmips.dds", Layered(Dds(4, 4, 3)).fill(6 * 84 - 4, 0).s, "is not a valid DDS image", false},
        {"junk.jpg", "not a jpeg at all", "is not a JPG image", true},
    };
    for (const auto& c : cases) {
        const string name = Mounted(c.file, c.bytes);
        xTest::eConsoleCapture capture;
        std::unique_ptr<eImage> image = OpenImage(name, eOpenRead);
        if (!c.atOpen) {
            ASSERT_TRUE(image) << c.file;
            eOwned s{new eSurface({64, 64}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
            if (image->HasOwnTexture())
                EXPECT_EQ(image->CreateOwnTexture({ST_MANAGED_TEXTURE, SF_ALPHA}, 0), nullptr) << c.file;
            else
                EXPECT_FALSE(image->Load(s.s, {0, 0, 64, 64})) << c.file;
        } else {
            EXPECT_FALSE(image) << c.file;
        }
        EXPECT_EQ(capture.Lines().size(), 1u) << c.file << ": " << capture.Text();
        EXPECT_NE(capture.Text().find(c.text), string::npos) << c.file << ": " << capture.Text();
    }
}

TEST_F(eImages, DdsLevelsSkippedByQualityKeepTheFullSize)
{
    // 512 x 512 with 10 levels, every texel of level k holding k.
    eBytes full = Dds(512, 512, 10);
    for (int level = 0, side = 512; level < 10; ++level, side /= 2)
        for (int i = 0; i < side * side; ++i)
            full.u32(uint32_t(level));
    // DXT1 16 x 16 with 5 levels: skipping stops below 8.
    eBytes dxt = Dds(16, 16, 5, "DXT1");
    dxt.fill(8 * 16 + 8 * 4 + 8 + 8 + 8, 0);
    const struct {
        const char* file;
        std::string bytes;
        int quality;
        uint16_t flags;
        uint32_t levels;
        int dxSide;
        uint32_t top;
    } cases[] = {
        {"Full.dds", full.s, 3, SF_ALPHA, 7, 64, 3},
        {"Exempt.dds", full.s, 3, SF_ALPHA | SF_NO_QUALITY, 10, 512, 0},
        {"Blocks.dds", dxt.s, 5, SF_ALPHA, 3, 4, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<eImage> image = OpenImage(Mounted(c.file, c.bytes), eOpenRead);
        ASSERT_TRUE(image && image->HasOwnTexture()) << c.file;
        eOwned s{image->CreateOwnTexture({ST_MANAGED_TEXTURE, c.flags}, c.quality)};
        ASSERT_NE(s.s, nullptr) << c.file;
        EXPECT_EQ(s->Texture()->GetLevelCount(), c.levels) << c.file;
        EXPECT_EQ(s->Size().x, c.file[0] == 'B' ? 16 : 512) << c.file;
        EXPECT_EQ(s->DXSize().x, c.dxSide) << c.file;
        if (!s->Compressed()) {
            eSurfaceIterator it(s.s);
            EXPECT_EQ(*it(0, 0), c.top) << c.file;
        }
    }
}

// A cube map's six faces and a volume's slices, with their levels, come
// back as the file holds them, whatever the texture quality: face by face
// each face's chain; level by level each level's slices.
TEST_F(eImages, DdsCubeMapsAndVolumesAreReadWhole)
{
    const auto texel = [](uint32_t layer, uint32_t level, uint32_t i) {
        return 0xFF000000u | layer << 16 | level << 8 | i;
    };
    eBytes cube = Layered(Dds(4, 4, 2));
    for (uint32_t face = 0; face < 6; ++face)
        for (uint32_t level = 0, side = 4; level < 2; ++level, side /= 2)
            for (uint32_t i = 0; i < side * side; ++i)
                cube.u32(texel(face, level, i));
    // 4 x 2 x 3, then 2 x 1 x 1.
    eBytes volume = Layered(Dds(4, 2, 2), 3);
    for (uint32_t i = 0; i < 4 * 2 * 3; ++i)
        volume.u32(texel(i / 8, 0, i % 8));
    for (uint32_t i = 0; i < 2; ++i)
        volume.u32(texel(0, 1, i));
    const struct {
        const char* file;
        std::string bytes;
        D3DRESOURCETYPE type;
        uint32_t layers, depth;
        const char* shown;
        int32_t infoBytes;
    } cases[] = {
        {"Sky.Cube.dds", cube.s, D3DRTYPE_CUBETEXTURE, 6, 1, "CUBE", 6 * (16 + 4) * 4},
        {"Fog.Volume.dds", volume.s, D3DRTYPE_VOLUMETEXTURE, 1, 3, "VOLUME", (24 + 2) * 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::unique_ptr<eImage> image = OpenImage(Mounted(c.file, c.bytes), eOpenRead);
        ASSERT_TRUE(image && image->HasOwnTexture());
        xTest::eConsoleCapture capture;
        eOwned s{image->CreateOwnTexture({ST_MANAGED_TEXTURE, SF_ALPHA}, 3)};
        ASSERT_NE(s.s, nullptr);
        EXPECT_TRUE(capture.Lines().empty()) << capture.Text();
        IDirect3DTexture9* texture = s->Texture();
        EXPECT_EQ(texture->GetType(), c.type);
        ASSERT_EQ(texture->GetLevelCount(), 2u);
        const auto& made = headless.Device().Record().texturesMade.back();
        EXPECT_EQ(made.type, c.type);
        EXPECT_EQ(made.depth, c.depth);
        EXPECT_EQ(made.levels, 2u);
        EXPECT_EQ(s->Size().x, 4);
        eSurfaceDebugInfo info;
        s->GetInfo(&info);
        EXPECT_STREQ(info.Type(), c.shown);
        EXPECT_EQ(info.bytes, c.infoBytes);
        for (uint32_t layer = 0; layer < c.layers; ++layer) {
            for (uint32_t level = 0; level < 2; ++level) {
                IDirect3DSurface9* surface = nullptr;
                ASSERT_TRUE(texture->GetCubeMapSurface(layer, level, &surface));
                D3DSURFACE_DESC desc;
                surface->GetDesc(&desc);
                D3DLOCKED_RECT locked;
                ASSERT_TRUE(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY));
                // A volume's level holds its slices one under the other.
                const uint32_t sliceRows = desc.Height / texture->GetLevelDepth(level);
                for (uint32_t y = 0; y < desc.Height; ++y) {
                    const auto* row =
                        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + y * locked.Pitch);
                    for (uint32_t x = 0; x < desc.Width; ++x)
                        EXPECT_EQ(row[x], texel(layer + y / sliceRows, level, y % sliceRows * desc.Width + x))
                            << layer << " " << level << " " << x << ", " << y;
                }
                surface->UnlockRect();
                surface->Release();
            }
        }
    }
}

TEST_F(eImages, DdsWithoutADeviceFormatIsDecodedWithAWarning)
{
    // 24-bit: no device format, decoded to 32 bits; a cube map made whole
    // (its six square faces) without a warning.
    eBytes rgb;
    rgb.u32(0x20534444).u32(124).u32(0x1007).u32(1).u32(2).u32(0).u32(0).u32(0).fill(44, 0);
    rgb.u32(32).u32(0x40).u32(0).u32(24).u32(0xFF0000).u32(0xFF00).u32(0xFF).u32(0).u32(0x1000).fill(16, 0);
    eBytes cube = Dds(2, 2, 1);
    cube.s[4 + 108] = 0x00;
    cube.s[4 + 109] = 0x02;  // caps2 0x200
    rgb.raw("\x01\x02\x03\x04\x05\x06");
    cube.u32(0x80010203).u32(0xFF040506).fill(2 * 4 + 5 * 4 * 4, 0);
    const struct {
        const char* file;
        std::string bytes;
        size_t warnings;
        uint32_t first;
    } cases[] = {{"Rgb24.dds", rgb.s, 1, 0xFF030201}, {"Cube.dds", cube.s, 0, 0x80010203}};
    for (const auto& c : cases) {
        std::unique_ptr<eImage> image = OpenImage(Mounted(c.file, c.bytes), eOpenRead);
        ASSERT_TRUE(image) << c.file;
        xTest::eConsoleCapture capture;
        eOwned s{image->CreateOwnTexture({ST_MANAGED_TEXTURE, SF_ALPHA}, 0)};
        ASSERT_NE(s.s, nullptr) << c.file;
        EXPECT_EQ(capture.Lines().size(), c.warnings) << capture.Text();
        if (c.warnings != 0) {
            EXPECT_NE(capture.Text().find("/img/Rgb24.dds: Unsupported DDS pixel format!"), string::npos)
                << capture.Text();
        }
        eSurfaceIterator it(s.s);
        EXPECT_EQ(*it(0, 0), c.first) << c.file;
    }
}

TEST_F(eImages, StoredFilesKeepTheirLayoutAndReadBack)
{
    eOwned s{new eSurface({3, 2}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    {
        eSurfaceIterator it(s.s);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                it(x, y).RGBA(0x80000000u | uint32_t(y * 3 + x + 1) * 0x010203u);
    }
    // 24 bits through a custom mask: offset 70, bit fields, rows padded with
    // 0xFF, bottom row first.
    eStoreProcessor rgb(s.s);
    rgb.CustomMask({0xFF0000, 0xFF00, 0xFF, 0});
    ASSERT_TRUE(s->SaveImage(xIo::eFileName(temp / "Rgb.bmp"), &rgb));
    const std::string bmp = ReadFileBytes(temp / "rgb.bmp");
    ASSERT_EQ(bmp.size(), 70u + 2 * 12);
    uint32_t offset, compression;
    std::memcpy(&offset, bmp.data() + 10, 4);
    std::memcpy(&compression, bmp.data() + 30, 4);
    EXPECT_EQ(offset, 70u);
    EXPECT_EQ(compression, 3u);
    EXPECT_EQ(bmp[28], 24);
    EXPECT_EQ(bmp.substr(70 + 9, 3), "\xFF\xFF\xFF");
    EXPECT_EQ(uint8_t(bmp[70]), 4 * 3);  // blue of the bottom-left pixel, 4 × 0x03

    xIo::xRepository::Mount(xIo::eFileName(temp / "rgb.bmp"), xIo::eResourceName("/img/rgb.bmp"), 0);
    std::unique_ptr<eImage> back = OpenImage("/img/rgb.bmp", eOpenRead);
    ASSERT_TRUE(back);
    EXPECT_EQ(Pixels(*back)[4], 0xFF000000u | 5 * 0x010203u);

    // Without a processor, the surface's own 32 bits; TGA and JPG alike.
    ASSERT_TRUE(s->SaveImage(xIo::eFileName(temp / "own.tga")));
    const std::string tga = ReadFileBytes(temp / "own.tga");
    ASSERT_EQ(tga.size(), 18u + 3 * 2 * 4);
    EXPECT_EQ(tga[16], 32);
    uint32_t first;
    std::memcpy(&first, tga.data() + 18, 4);
    EXPECT_EQ(first, 0x80000000u | 4 * 0x010203u);
    ASSERT_TRUE(s->SaveImage(xIo::eFileName(temp / "own.jpg")));
    xIo::xRepository::Mount(xIo::eFileName(temp / "own.jpg"), xIo::eResourceName("/img/own.jpg"), 0);
    std::unique_ptr<eImage> jpg = OpenImage("/img/own.jpg", eOpenRead);
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->Size().x, 3);
    EXPECT_EQ(jpg->Size().y, 2);
    EXPECT_EQ(Pixels(*jpg).size(), 6u);
}

TEST_F(eImages, ATargetTextureIsSavedThroughAReadableCopy)
{
    eOwned target{new eSurface({2, 2}, {ST_TARGET_TEXTURE, SF_ALPHA})};
    ASSERT_FALSE(target->Readable());
    // The target itself cannot be opened for reading: only a copy gives
    // the rows.
    ASSERT_TRUE(target->SaveImage(xIo::eFileName(temp / "target.tga")));
    EXPECT_EQ(ReadFileBytes(temp / "target.tga").size(), 18u + 2 * 2 * 4);
    EXPECT_EQ(target->References(), 1);
}

TEST_F(eImages, GreyTgaHeaderSaysTopRowFirst)
{
    const unsigned char pixels[2] = {7, 9};
    ASSERT_TRUE(StoreImageTga("//" + temp / "grey.tga", 2, 1, 1, pixels));
    const std::string bytes = ReadFileBytes(temp / "grey.tga");
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[16], 8);
    EXPECT_EQ(bytes[17], 0x20);
}

TEST_F(eImages, ScreenShotsOfTheBackBufferByExtension)
{
    headless.Device().Clear(0, nullptr, D3DCLEAR_TARGET, 0x00123456u, 1, 0);
    ASSERT_TRUE(SaveScreenShot(xIo::eFileName(temp / "screen.jpg")));
    const std::string jpg = ReadFileBytes(temp / "screen.jpg");
    uint32_t w = 0, h = 0;
    std::vector<uint32_t> texels;
    ASSERT_TRUE(xPlatform::xImage::DecodeJpeg(reinterpret_cast<const uint8_t*>(jpg.data()), jpg.size(), 4096, &w, &h,
                                              &texels));
    EXPECT_EQ(w, 640u);
    EXPECT_EQ(h, 480u);
    const uint32_t p = texels[0];
    EXPECT_NEAR(int(p >> 16 & 0xFF), 0x12, 3);
    EXPECT_NEAR(int(p >> 8 & 0xFF), 0x34, 3);
    EXPECT_NEAR(int(p & 0xFF), 0x56, 3);
    // DDS refuses to store the window.
    xTest::eConsoleCapture capture;
    EXPECT_FALSE(SaveScreenShot(xIo::eFileName(temp / "screen.dds")));
    EXPECT_NE(capture.Text().find("Store is not implemented for DDS image format"), string::npos);
}

// Each scan of a progressive file is a pass over all its blocks: past the
// most a real encoder writes the file is refused, however few its bytes.
TEST_F(eImages, AProgressiveJpegOfTooManyScansIsRefused)
{
    const struct {
        const char* file;
        int scans;
        bool taken;
    } cases[] = {{"ten.jpg", 10, true}, {"most.jpg", 64, true}, {"over.jpg", 65, false}, {"flood.jpg", 20000, false}};
    for (const auto& c : cases) {
        const string name = Mounted(c.file, ProgressiveJpeg(c.scans));
        xTest::eConsoleCapture capture;
        std::unique_ptr<eImage> image = OpenImage(name, eOpenRead);
        ASSERT_TRUE(image) << c.file << ": " << capture.Text();
        EXPECT_EQ(image->Size().x, 8);
        EXPECT_EQ(image->Size().y, 8);
        eOwned s{new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
        EXPECT_EQ(image->Load(s.s, {0, 0, 8, 8}), c.taken) << c.file;
        if (c.taken) {
            eSurfaceIterator it(s.s);
            EXPECT_EQ(it(3, 5).RGBA(), 0xFF808080u) << c.file;
            EXPECT_TRUE(capture.Lines().empty()) << c.file << ": " << capture.Text();
        } else {
            EXPECT_EQ(capture.Text().find("Resource '/img/" + std::string(c.file) + "' is not a JPG image") != string::npos,
                      true)
                << capture.Text();
        }
    }
}

}  // namespace

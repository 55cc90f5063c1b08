// Reading the font descriptions and their glyph files. A glyph file is
// checked against the sizes its own header gives before anything is
// copied; a font whose file is missing, short, or named before its
// "height" is refused with a warning naming its description, and the
// other fonts still load.
#include <algorithm>
#include <cstring>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/outside_read.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/stream.h"
#include "render/text/internal/fonts_module.h"
#include "render/text/text_font.h"

namespace xRender::xText {

namespace {

// The leading word of each description picks a one-bit or a high-quality font, whose items then
// pass through LoadIt. The glyph file item goes on through LoadGlyphFile to that kind's
// ParseGlyphs, so the height has to be known by then. A refusal only marks the font; GM_Create
// inserts just those still valid after a whole read. Insert orders them by size, which the scan in
// FindFont relies on.
constexpr xDebug::eWhere kCantCreate{"text_font", 166};
constexpr xDebug::eWhere kNoFonts{"text_font", 181};
constexpr xDebug::eWhere kRefusedFont{"text_font", 175};
constexpr xDebug::eWhere kRefused{"text_font", 90};

// Little-endian reads from checked places.
uint16_t Word(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Dword(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

}  // namespace

eFont::~eFont() = default;

// Neither LoadIt nor LoadGlyphFile sets the flag back, so one refusal keeps the font out even if
// later items read well.
void eFont::Refuse(const char* why)
{
    valid_ = false;
    xDebug::Warning(0, kRefused, format("%1%: %2%") % fileName % why);
}

void eFont::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    using namespace xIo::xSdl;
    if ((item.Flags() & (eReaderIterator::opening | eReaderIterator::closing)) != 0)
        return;
    eReader& r = item.Reader();
    if (item.IsKey("name")) {
        familyName = r.GetString();
        // Only A to Z are folded: "Arial" is kept as "arial", and FindFont, comparing exactly,
        // finds it under that form alone.
        std::transform(familyName.begin(), familyName.end(), familyName.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    } else if (item.IsKey("size")) {
        size = uint8_t(r.GetInt());
    } else if (item.IsKey("height")) {
        height = uint8_t(r.GetInt());
        heightSet_ = true;
    } else if (item.IsKey("style")) {
        style = uint8_t(r.GetInt());
    } else {
        item.MarkHandled();
        r.SkipBlock(true);
    }
}

void eFont::LoadGlyphFile(xIo::xSdl::eReaderIterator& item)
{
    string name = item.Reader().GetString();
    std::replace(name.begin(), name.end(), '\\', '/');
    xIo::NormalizeName(&name);
    if (!heightSet_)
        return Refuse("\"binary_data\" before \"height\"");
    // Parsing depends on the file's bytes and the height alone: a repeat
    // leaves the glyphs as the first one left them.
    if (glyphParsed_ && name == glyphFile_ && height == glyphHeight_) {
        // A repeat of a bad file refuses again with the stored reason; the pointer stays good
        // because both parsers return string literals.
        if (glyphRefusal_ != nullptr)
            Refuse(glyphRefusal_);
        return;
    }
    const xIo::eResourceName resource(name);
    if (!xIo::xRepository::Exist(resource))
        return Refuse("glyph file missing");
    std::unique_ptr<xIo::eStream> in(xIo::GetStream(resource, xIo::eModeRead, xIo::defaultBufferSize));
    std::vector<uint8_t> bytes(size_t(std::max(0, in->Size())));
    if (!bytes.empty())
        in->Read(bytes.data(), int(bytes.size()));
    glyphFile_ = name;
    glyphHeight_ = height;
    glyphRefusal_ = ParseGlyphs(bytes);
    glyphParsed_ = true;
    if (glyphRefusal_ != nullptr)
        Refuse(glyphRefusal_);
}

void eFontMono::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("binary_data"))
        return eFont::LoadIt(item);
    LoadGlyphFile(item);
}

const char* eFontMono::ParseGlyphs(const std::vector<uint8_t>& bytes)
{
    // Cleared before the length checks, so a file refused as too short leaves no bits and
    // DrawGlyphOpen returns at once.
    bits.clear();
    // The widths, the two-byte offsets and the two-byte stride: 256 + 512 + 2.
    constexpr size_t kHeader = 770;
    if (bytes.size() < kHeader)
        return "glyph file shorter than its header";
    std::memcpy(widths, bytes.data(), 256);
    for (int c = 0; c < 256; ++c)
        offsets[c] = Word(&bytes[256 + 2 * c]);
    stride = Word(&bytes[768]);
    // The stride is at most 65535 and the height 255, so even times 4 this stays at 66,845,700 and
    // cannot overflow.
    const size_t words = size_t(stride) * height;
    if (bytes.size() - kHeader < words * 4)
        return "glyph file shorter than its sheet";
    bits.resize(words);
    for (size_t i = 0; i < words; ++i)
        bits[i] = Dword(&bytes[kHeader + 4 * i]);
    // Every glyph's rows must lie in the sheet.
    for (int c = 0; c < 256; ++c) {
        // One past the last word of the glyph's first row. Width 33 takes two words: at offset 10,
        // with stride 64 and height 12, the end is 12 + 11 * 64 = 716, within the sheet's 768.
        const size_t lastWord = size_t(offsets[c]) + (widths[c] + 31) / 32;
        if (height > 0 && widths[c] > 0 && lastWord + size_t(height - 1) * stride > words)
            return "glyph outside its sheet";
    }
    return nullptr;
}

void eFontHQ::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("binary_data"))
        return eFont::LoadIt(item);
    LoadGlyphFile(item);
}

const char* eFontHQ::ParseGlyphs(const std::vector<uint8_t>& bytes)
{
    data.clear();
    // The widths, the four-byte offsets and the four-byte data length: 256 + 1024 + 4.
    constexpr size_t kHeader = 1284;
    if (bytes.size() < kHeader)
        return "glyph file shorter than its header";
    std::memcpy(widths, bytes.data(), 256);
    for (int c = 0; c < 256; ++c)
        offsets[c] = Dword(&bytes[256 + 4 * c]);
    const uint32_t length = Dword(&bytes[1280]);
    // One byte more than the data, for the border that follows it.
    if (bytes.size() - kHeader < size_t(length) + 1)
        return "glyph file shorter than its glyph data";
    data.assign(bytes.begin() + kHeader, bytes.begin() + kHeader + length);
    border = bytes[kHeader + length];
    for (int c = 0; c < 256; ++c)
        if (size_t(offsets[c]) + size_t(widths[c]) * height > data.size())
            return "glyph outside its glyph data";
    return nullptr;
}

void eFonts::Insert(std::unique_ptr<eFont> font)
{
    // The first larger font, so a newcomer lands after its equals: a second 12 among 8, 12, 16
    // goes just before the 16. FindFont walks down from the last of a size and so meets the newest
    // first.
    const auto at = std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f->size > font->size; });
    fonts.insert(at, std::move(font));
}

void eFonts::GM_Create()
{
    using namespace xIo::xSdl;
    for (xIo::xRepository::eSelect s(xIo::eResourceName("/interface/font/"), xIo::eResourceName(".font")); s.Valid();
         s.Next()) {
        // A damaged description is the mod's: reported, and that font is
        // left out.
        std::unique_ptr<eFont> font;
        const bool whole = xDebug::ReadOutside(kRefusedFont, s.Name().c_str(), [&] {
            eReader r(s.Name(), 0);
            r.GetToken(lexBlockStart);
            const string kind = r.GetIdent(true);
            if (kind == "font")
                font = std::make_unique<eFontMono>();
            else if (kind == "font_hq")
                font = std::make_unique<eFontHQ>();
            else
                xDebug::Error(kCantCreate, format("Can't create font from \"%1%\"") % s.Name());
            // Set before Load, because Refuse puts this name into its warning.
            font->fileName = s.Name();
            font->Load(r);
            r.GetToken(lexBlockEnd);
        });
        // The order of the tests matters: a read that broke off early may have left font null.
        if (whole && font->Valid())
            Insert(std::move(font));
    }
    // Descriptions that were all refused count as none found.
    if (fonts.empty())
        xDebug::Error(kNoFonts, "No fonts found in /interface/font");
}

}  // namespace xRender::xText

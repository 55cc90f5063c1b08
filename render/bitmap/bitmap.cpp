// Bitmaps: their description items, frames and timing, and the surface
// their images are packed and drawn into.
#include "render/bitmap/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/named_enum.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/bitmap/bitmap_image.h"
#include "render/bitmap/bitmap_pack.h"
#include "render/bitmap/bitmap_quality.h"
#include "render/bitmap/internal/checker.h"
#include "render/material/material_names.h"
#include "render/surface/surface.h"

namespace xRender::xBitmap {

namespace {

constexpr xDebug::eWhere kUnknownBlend{"bitmap", 75};
constexpr xDebug::eWhere kNoFrames{"bitmap", 132};
constexpr xDebug::eWhere kTooBig{"bitmap", 133};

// The rows of from over the rows of to, as far as both reach: compressed
// surfaces hold a row of blocks per four pixel rows.
void CopyPixels(eSurface& from, eSurface& to)
{
    // Both surfaces stay locked for the whole copy, because the pointers and pitches used below
    // belong to the locked bits. If either lock gives null, nothing is copied, but both draws are
    // still ended.
    from.BeginDraw();
    to.BeginDraw();
    const auto* source = static_cast<const uint8_t*>(from.LockedBits());
    auto* target = static_cast<uint8_t*>(to.LockedBits());
    if (source != nullptr && target != nullptr) {
        // Rounds up so that a partly filled last block row is copied too: a compressed surface 10
        // pixels high has (10 + 3) / 4 = 3 block rows.
        const auto rows = [](const eSurface& s) { return s.Compressed() ? (s.DXSize().y + 3) / 4 : s.DXSize().y; };
        const int count = std::min(rows(from), rows(to));
        // The pitches may differ, so a row copies only the bytes both can hold, while each side
        // steps by its own pitch.
        const size_t width = size_t(std::min(from.Pitch(), to.Pitch()));
        for (int row = 0; row < count; ++row)
            std::memcpy(target + size_t(row) * size_t(to.Pitch()), source + size_t(row) * size_t(from.Pitch()), width);
    }
    to.EndDraw();
    from.EndDraw();
}

void SetBit(uint16_t* flags, uint16_t bit, bool on) { *flags = on ? uint16_t(*flags | bit) : uint16_t(*flags & ~bit); }

}  // namespace

eBitmap::eBitmap(const xIo::eResourceName& name) : name_(name) {}

// Takes over the caller's reference to the bitmap without capturing another; the destructor gives
// it back. The argument must not be null, since its fields are read at once.
eBitmap::eBitmap(eBitmap* referenced)
    : flags_(referenced->flags_), axis_(referenced->axis_), duration_(referenced->duration_), referenced_(referenced)
{
    UpdateReference();
}

eBitmap::~eBitmap()
{
    CloseImages();
    ReleaseSurface();
    ReleaseReference(referenced_);
}

const xIo::eResourceName& eBitmap::Origin() const
{
    static const xIo::eResourceName noOrigin("no origin");
    return noOrigin;
}

int eBitmap::GetFrameIndexByTime(float time) const
{
    if (frames_.empty())
        return -1;
    // With frames of 0.5 s and 0.25 s, time 0.5 still gives frame 0, 0.6 gives frame 1, and so
    // does 2.0. Time is not wrapped here, whatever the loop or ping-pong flags say.
    float sum = 0;
    for (size_t i = 0; i < frames_.size(); ++i) {
        sum += frames_[i].duration;
        if (sum >= time)
            return int(i);
    }
    return int(frames_.size()) - 1;
}

void eBitmap::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadLocal(item); }

void eBitmap::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    using namespace xIo::xSdl;
    // Only plain items carry values; the opening and closing of a block are passed over before
    // anything is read.
    if ((item.Flags() & (eReaderIterator::opening | eReaderIterator::closing)) != 0)
        return;
    eReader& r = item.Reader();
    if (item.IsKey("axis")) {
        r >> axis_.x >> axis_.y;
    } else if (item.IsKey("cursor")) {
        // Only the lowest bit counts, so 2 means off. The item writes kNoCompression as well, so
        // "cursor" and "nocompression" override each other and the later one in the description
        // wins.
        const bool on = (r.GetInt() & 1) != 0;
        SetBit(&flags_, kCursor, on);
        SetBit(&flags_, kNoCompression, on);
    } else if (item.IsKey("nocompression")) {
        bool on = false;
        r >> on;
        SetBit(&flags_, kNoCompression, on);
    } else if (item.IsKey("blend")) {
        const string name = r.GetIdent(false);
        const xEnumWithNames::eItem* mode =
            xEnumWithNames::Find(xEnumWithNames::eDef<xMaterial::eBlendMode>::Get(), name.c_str());
        // An unknown name keeps the blend mode set so far. A known one replaces just the low four
        // bits and leaves the settings above them alone.
        if (mode == nullptr)
            xDebug::Warning(0, kUnknownBlend, format("%1%: Unknown blend mode") % name);
        else
            flags_ = uint16_t((flags_ & ~kBlendMask) | (uint16_t(mode->value) & kBlendMask));
    } else if (item.IsKey("animation")) {
        const struct {
            const char* name;
            uint16_t bit;
        } bits[] = {{"play", kPlay}, {"reverse", kReverse}, {"loop", kLoop}, {"pingpong", kPingPong},
                    {"asyncstart", kAsyncStart}};
        // Reads words until something other than an identifier follows. Words only add flags: an
        // unknown word is dropped silently, and none can clear a flag set earlier.
        while (r.Test(lexIdent)) {
            const string word = r.GetIdent(true);
            for (const auto& b : bits)
                if (word == b.name)
                    flags_ |= b.bit;
        }
    } else if (item.IsKey("frame")) {
        eFrame frame;
        frame.image = xIo::eResourceName(r.GetString());
        // The duration is optional and stays 0 without one. 100.7 is cut to 100 ms and stored as
        // 0.1 s; the range check comes first because converting an out-of-range float to int is
        // undefined.
        if (r.Test(lexFloat)) {
            // Whole milliseconds; a value beyond an int's range counts as 0.
            const float ms = std::trunc(r.GetFloat());
            frame.duration = std::fabs(ms) < 2e9f ? float(int(ms)) * 0.001f : 0.0f;
        }
        // Keeps the total in step with the frames, since GetFrameIndexByTau multiplies by it to
        // turn a fraction into seconds.
        duration_ += frame.duration;
        frames_.push_back(std::move(frame));
    } else {
        item.MarkHandled();
        r.SkipBlock(true);
    }
}

void eBitmap::OpenImages()
{
    CloseImages();
    // The folder keeps its slash: for "/fx/fire" it is "/fx/", so frame "a.tga" opens "/fx/a.tga"
    // while "/ui/b.tga" is used as it stands. A name without a slash gives an empty folder.
    const size_t slash = name_.rfind('/');
    const string folder = slash == string::npos ? string() : name_.substr(0, slash + 1);
    for (const eFrame& frame : frames_) {
        const string file = !frame.image.empty() && frame.image[0] == '/' ? string(frame.image) : folder + frame.image;
        // A refused image is stored as null rather than left out, so that images_ and frames_ keep
        // matching indices.
        images_.push_back(OpenImage(file, eOpenRead));
    }
}

void eBitmap::CloseImages() { images_.clear(); }

void eBitmap::LoadImageA(const eSurfaceFormat& format, bool close)
{
    if (referenced_ != nullptr) {
        referenced_->LoadImageA(format, close);
        UpdateReference();
        return;
    }
    format_ = format;
    if (surface_ == nullptr) {
        surface_ = MakeSurface(format);
        flags_ &= uint16_t(~kLoadRequest);
        // A picture refused (and reported) shows the checker instead.
        const bool refused = std::any_of(images_.begin(), images_.end(), [](const auto& i) { return !i; });
        // The checker stands in only for a refused image; a bitmap with no frames, or one too big
        // to pack, stays without a surface. The test against this bitmap keeps the checker from
        // borrowing from itself.
        if (surface_ == nullptr && refused) {
            const eBitmap* checker = CheckerBitmap();
            if (checker != this && checker->surface_ != nullptr) {
                surface_ = checker->surface_;
                surface_->Capture();
                flags_ |= kChecker;
            }
        }
    }
    // Closing has to come last: the search for refused images above reads what MakeSurface left
    // open.
    if (close)
        CloseImages();
}

eSurface* eBitmap::MakeSurface(const eSurfaceFormat& surfaceFormat)
{
    OpenImages();
    // A single image with its own texture skips packing and drawing. Its frame covers the whole
    // texture, and a null result is returned as it is, with no attempt to pack instead.
    if (images_.size() == 1 && images_[0] && images_[0]->HasOwnTexture()) {
        eSurface* own = images_[0]->CreateOwnTexture(surfaceFormat, eQualityPresets::Get()->Level(name_));
        if (own != nullptr)
            frames_[0].rect = {0, 0, own->Size().x, own->Size().y};
        return own;
    }
    if (images_.empty()) {
        xDebug::Warning(0, kNoFrames, format("Bitmap '%1%' has no frames") % name_);
        return nullptr;
    }
    std::vector<ePlacement> requests;
    for (size_t i = 0; i < images_.size(); ++i) {
        // A refused image leaves the bitmap without a surface.
        if (!images_[i])
            return nullptr;
        const ePoint2Generic<int> size = images_[i]->Size();
        // The frame's index travels with the request, so the rectangles find their frames below
        // whatever order the requests have after packing.
        requests.push_back({int(i), images_[i].get(), {0, 0, size.x, size.y}});
    }
    ePoint2Generic<int> size;
    if (!Pack(requests, &size)) {
        xDebug::Warning(0, kTooBig, format("Bitmap '%1%' is too big") % name_);
        return nullptr;
    }
    auto* surface = new eSurface(size, surfaceFormat);
    for (const ePlacement& placed : requests) {
        frames_[size_t(placed.index)].rect = placed.rect;
        // On failure the half-drawn surface is dropped here, as nobody else holds it yet. On
        // success its one reference passes to the caller.
        if (!placed.image->Load(surface, placed.rect)) {
            surface->Release();
            return nullptr;
        }
    }
    surface->UpdateSurface();
    if ((surfaceFormat.flags & SF_NO_QUALITY) == 0 && (flags_ & kNoCompression) == 0)
        surface->ApplyQuality(eQualityPresets::Get()->Level(name_));
    return surface;
}

void eBitmap::UpdateReference()
{
    // Dropping the old surface first is harmless even when it is the same one, because the bitmap
    // referred to holds its own reference.
    ReleaseSurface();
    frames_ = referenced_->frames_;
    if (referenced_->surface_ != nullptr) {
        surface_ = referenced_->surface_;
        surface_->Capture();
    }
}

void eBitmap::SetSurface(eSurface* surface, const eSurfaceFormat& format)
{
    // Captured before the release, so that passing the surface already held cannot destroy it in
    // between.
    if (surface != nullptr)
        surface->Capture();
    ReleaseSurface();
    surface_ = surface;
    format_ = format;
}

void eBitmap::ReleaseSurface()
{
    if (surface_ != nullptr)
        surface_->Release();
    surface_ = nullptr;
}

void eBitmap::ReloadSurface()
{
    if (referenced_ != nullptr) {
        referenced_->ReloadSurface();
        UpdateReference();
        return;
    }
    if (surface_ == nullptr)
        return;
    // The object others hold is set aside while the new one is made, and
    // takes its contents.
    eSurface* const kept = surface_;
    surface_ = nullptr;
    // If no surface can be made, the kept one goes back with its old contents. Otherwise the new
    // one serves only as a source for the copy and is released right after.
    if (eSurface* made = MakeSurface(format_)) {
        CopyPixels(*made, *kept);
        made->Release();
    }
    CloseImages();
    surface_ = kept;
}

}  // namespace xRender::xBitmap

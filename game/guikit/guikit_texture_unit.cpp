// Texture units: one atlas frame, mirrored, at its natural or a set size.
#include "game/guikit/guikit_texture_unit.h"

#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_plain_resource.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/internal/guikit_pixel_math.h"
#include "game/guikit/internal/guikit_text_words.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

// Draws one frame of an atlas as a single textured quad, flipped by swapping its texture corners.
// The constructor looks the atlas up once and keeps a plain pointer to the record, which must
// outlive the unit; when the lookup fails the pointer stays null, and drawing and measuring test
// for that. The frame's natural size is the starting size, and only a stretching unit replaces it
// with a size set later.
TextureUnit::TextureUnit(const string& name, const string& file, int tuv, int mirror, bool stretch, bool filtering)
    : name_(Internal::Upper(name)), file_(Internal::Upper(file)), tuv_(tuv), mirror_(mirror), stretch_(stretch),
      filtering_(filtering)
{
    const TextureResourceRecord* record = TextureResourceManager::Instance().FindResource(file_);
    if (!record) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Texture resource not found: " << file_);
        AssertEx(false, "Texture resource not found.\r\nSee log for details");
        return;
    }
    if (!record->resource || record->resource->frames.empty()) {
        GUI_LOG(StdLib::LogManager::StdErr(), "PlainResource not loaded: " << file_);
        AssertEx(false, "PlainResource not loaded.\r\nSee log for details");
        return;
    }
    // Set only after both tests pass, because NaturalSize reads the record and its inner resource
    // without checking either.
    resource_ = record;
    const Point natural = NaturalSize();
    width_ = natural.x;
    height_ = natural.y;
}

// Texture coordinates are fractions of the atlas, so a frame from u 0.25 to 0.5 in an atlas 256
// wide measures 64 pixels. Callers make sure that resource_ is set.
Point TextureUnit::NaturalSize() const
{
    const FrameCorners frame = FrameOf(resource_, tuv_);
    return Point{Internal::TruncatePixels((frame.uRight - frame.uLeft) * resource_->resource->width),
                 Internal::TruncatePixels((frame.vBottom - frame.vTop) * resource_->resource->height)};
}

void TextureUnit::SetSize(const Point& size)
{
    if (!stretch_)
        return;
    width_ = size.x;
    height_ = size.y;
}

Point TextureUnit::GetSize()
{
    // A fixed unit is measured from its frame at each call. A stretching one answers with the
    // stored size, and so does a unit without an atlas, whose stored size starts at 0 x 0.
    if (!stretch_ && resource_)
        return NaturalSize();
    return Point{width_, height_};
}

bool TextureUnit::Draw(const Point& position, const Color& color)
{
    if (!resource_)
        return false;
    TextureInterface* texture = Bind(resource_->texFile);
    FrameCorners frame = FrameOf(resource_, tuv_);
    // Swapping texture corners flips the picture while the screen corners stay put; with both
    // flags set the frame is turned by 180 degrees.
    if (mirror_ & kMirrorHorizontal)
        std::swap(frame.uLeft, frame.uRight);
    if (mirror_ & kMirrorVertical)
        std::swap(frame.vTop, frame.vBottom);
    // The corners go top left, top right, bottom left, bottom right, and the screen quad below has
    // to follow the same order.
    const Quad uv{{frame.uLeft, frame.vTop}, {frame.uRight, frame.vTop}, {frame.uLeft, frame.vBottom},
                  {frame.uRight, frame.vBottom}};
    const Point size = GetSize();
    const float x = static_cast<float>(position.x), y = static_cast<float>(position.y);
    const float right = x + static_cast<float>(size.x), bottom = y + static_cast<float>(size.y);
    const Quad screen{{x, y}, {right, y}, {x, bottom}, {right, bottom}};
    const bool drawn = DriversRegistry::Instance().GetRender().DrawTexturedQuad(texture, color, uv, screen, filtering_);
    if (!drawn)
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot draw rect!!!");
    return drawn;
}

}  // namespace GUI

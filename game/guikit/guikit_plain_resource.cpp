// Plain resources: frames from pixel rectangles and from TUV files.
#include "game/guikit/guikit_plain_resource.h"

#include <memory>

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/internal/guikit_text_words.h"
#include "game/stdlib/stdlib_stream.h"

namespace GUI {
namespace {

// A frame line holds at least four one-digit numbers and three blanks.
constexpr uint64_t kLeastFrameLine = 7;
// What is skipped of a frame line after its four numbers.
constexpr size_t kFrameLineRest = 512;

// Takes the words in one fixed order, the count before the base size. The width and height go
// straight into the resource, so a header that breaks off at the height has already changed the
// width.
bool ReadHeader(Internal::TextWords& words, uint64_t& count, PlainResource& resource)
{
    string word;
    if (!words.NextWord(word) || word != "TUVTXT")
        return false;
    if (!words.NextWord(word) || word != "TUVCOUNT" || !words.NextUnsigned(count))
        return false;
    return words.NextWord(word) && word == "TUVBASE" && words.NextFloat(resource.width) &&
           words.NextFloat(resource.height);
}

}  // namespace

Quad PlainResource::FrameFromPixels(float left, float top, float right, float bottom) const
{
    // Half a pixel moves each number to its pixel's centre: at a width of 256, 0 becomes 0.5 / 256
    // = 0.00195 and 63 becomes 63.5 / 256 = 0.248. Unless both sizes are above zero, nothing is
    // divided.
    if (width > 0.0f && height > 0.0f) {
        left = (left + 0.5f) / width;
        right = (right + 0.5f) / width;
        top = (top + 0.5f) / height;
        bottom = (bottom + 0.5f) / height;
    }
    // Corner order as in WholePicture: top left, top right, bottom left, bottom right.
    return Quad{{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

void PlainResource::SetFromRects(const ResourceSize& size, const std::vector<ResourceRect>& rects)
{
    // The size has to be set before the loop, since FrameFromPixels divides by it.
    width = static_cast<float>(size.width);
    height = static_cast<float>(size.height);
    frames.clear();
    frames.reserve(rects.size());
    for (const ResourceRect& rect : rects)
        frames.push_back(FrameFromPixels(static_cast<float>(rect.left), static_cast<float>(rect.top),
                                         static_cast<float>(rect.right), static_cast<float>(rect.bottom)));
}

bool PlainResource::DirectLoadTUVArray(std::vector<Quad>& frames, PlainResource& resource, const string& fileName,
                                       IFileStreamProvider* provider)
{
    if (!provider)
        return false;
    std::unique_ptr<StdLib::IStreamIn> in(provider->Open(fileName.c_str()));
    if (!in || !in->IsOpen())
        return false;
    std::string text;
    // Only an oversized file ends the load here; after a short read, the text that did arrive is
    // parsed.
    if (Internal::ReadWholeStream(*in, text) == Internal::ReadResult::TooLarge)
        return false;
    Internal::TextWords words(text);
    uint64_t count = 0;
    // Refusing a zero count also keeps the unsigned count - 1 below from wrapping round.
    if (!ReadHeader(words, count, resource) || count == 0)
        return false;
    // The count sizes the list: no more frames than the rest of the file can hold.
    if ((count - 1) > words.Remaining() / kLeastFrameLine)
        return false;
    frames.assign(static_cast<size_t>(count), Quad{});
    size_t filled = 0;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    // The test of filled comes first, so lines beyond the count are not read.
    while (filled < frames.size() && words.NextFloat(left) && words.NextFloat(top) && words.NextFloat(right) &&
           words.NextFloat(bottom)) {
        words.SkipLine(kFrameLineRest);
        frames[filled++] = resource.FrameFromPixels(left, top, right, bottom);
    }
    // One frame may be missing: a count of 5 passes with 4 frames read, and a count of 1 with
    // none.
    return filled + 1 >= frames.size();
}

}  // namespace GUI

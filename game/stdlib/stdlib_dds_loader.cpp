/*
 * Loads a single flat DDS image from a stream into a bitmap and passes block palette work on to
 * the platform's image code. Load checks the magic, the header, the kind of pixels and then the
 * sides and data size, and only after that creates the bitmap and decodes into it. Refusals over
 * the file's form are logged; a failed bitmap, read or decode just answers false.
 */
#include "game/stdlib/stdlib_dds_loader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_stream.h"
#include "platform/image_blocks.h"
#include "platform/image_dds.h"

namespace StdLib {
namespace {

using namespace xPlatform::xImage;

// Answers false in every case, so that a caller can log and fail in one statement.
bool Refuse(const char* message)
{
    DEBUG_LOG(LogManager::StdErr(), "StdLibrary", message);
    return false;
}

bool SideFits(uint32_t side)
{
    return side >= 1 && side <= uint32_t(kMaxImageSide);
}

} // namespace

bool DDSLoader::Load(IStreamIn& stream, RAWBitmap& bitmap)
{
    // The magic is read separately because the header structure begins after it.
    uint32_t magic = 0;
    if (stream.Read(&magic, 4) != 4 || magic != ddsMagic)
        return Refuse("This is not a DDS file.");
    eDdsHeader header;
    const bool whole = stream.Read(&header, sizeof header) == int(sizeof header);
    if (!whole || stream.IsEOF() || header.size != sizeof header ||
        (header.flags & ddsdRequired) != ddsdRequired || header.format.size != sizeof header.format ||
        !(header.caps & ddsCapsTexture))
        return Refuse("This DDS file is not valid.");
    const eDdsKind kind = Classify(header.format);
    if ((header.caps2 & ddsCaps2Volume) || kind == eDdsKind::none)
        return Refuse("This DDS file is not supported.");
    if (header.caps2 & ddsCaps2Cubemap)
        return Refuse("Cannot load cubemap!");
    // The header sizes nothing before its sides and the bytes they need are
    // known to be there.
    const size_t bytes = DdsImageBytes(kind, header.width, header.height);
    // The sides are tested before the byte count is used, so a count computed from oversized sides
    // never decides. The max keeps a negative remainder from becoming a huge size_t: size 100 at
    // position 128 counts as 0 bytes left.
    if (!SideFits(header.width) || !SideFits(header.height) ||
        bytes > size_t(std::max(stream.GetSize() - stream.GetPos(), 0)))
        return Refuse("This DDS file is not valid.");
    if (!bitmap.Create(int(header.width), int(header.height)))
        return false;
    // Bytes the stream holds in memory are decoded where they lie.
    std::vector<uint8_t> copy;
    const uint8_t* data = stream.GetDataPtr();
    if (data != nullptr) {
        // Moves past the image, so the stream advances by the same number of bytes as when they
        // are read.
        stream.Seek(int(bytes), SEEK_FROM_CURRENT);
    } else {
        copy.resize(bytes);
        if (stream.Read(copy.data(), int(bytes)) != int(bytes))
            return false;
        // The pointer leads into copy, which is declared outside this branch so that it outlives
        // the decoding.
        data = copy.data();
    }
    return DecodeDds(kind, data, header.width, header.height, bitmap.GetPixels());
}

// This function and the two below check nothing themselves: the block and the output must have the
// sizes the platform function expects.
void DXTColorPalette(const uint8_t* block, uint8_t* palette)
{
    ColorPalette(block, palette);
}

void DXTAlphaPalette(const uint8_t* block, uint8_t* palette)
{
    AlphaPalette(block, palette);
}

void DXTAlphaIndices(const uint8_t* block, uint8_t* indices)
{
    AlphaIndices(block, indices);
}

} // namespace StdLib

// Uncompressed TGA images written through the repository, rows as given.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "io/repository.h"
#include "io/stream.h"
#include "render/bitmap/bitmap.h"
#include "render/bitmap/bitmap_image.h"

namespace xRender::xBitmap {

std::unique_ptr<xIo::eStream> StoreImageTgaHeader(const string& name, int width, int height, int bytesPerPixel)
{
    // The header has 16 bits for each side, hence the limit of 65535. Two-byte pixels are refused
    // along with all other depths but 1, 3 and 4.
    if (width <= 0 || height <= 0 || width > 0xffff || height > 0xffff ||
        (bytesPerPixel != 1 && bytesPerPixel != 3 && bytesPerPixel != 4))
        return nullptr;
    std::unique_ptr<xIo::eStream> stream(
        xIo::GetStream(xIo::eResourceName(name.c_str()), xIo::eModeWrite | xIo::eModeCreate, xIo::defaultBufferSize));
    if (!stream)
        return nullptr;
    uint8_t header[18] = {};
    // Type 2 is uncompressed true colour and type 3 uncompressed greyscale.
    header[2] = uint8_t(bytesPerPixel > 1 ? 2 : 3);
    // The sides are stored low byte first: a width of 300 becomes 44, 1.
    header[12] = uint8_t(width & 0xff);
    header[13] = uint8_t(width >> 8);
    header[14] = uint8_t(height & 0xff);
    header[15] = uint8_t(height >> 8);
    header[16] = uint8_t(bytesPerPixel * 8);
    header[17] = 0x20;  // the first row is the top row
    // The stream is handed over just behind the header, ready for the caller to append the rows.
    stream->Write(header, int(sizeof header));
    return stream;
}

bool StoreImageTga(const string& name, int width, int height, int bytesPerPixel, const void* data)
{
    if (data == nullptr)
        return false;
    const std::unique_ptr<xIo::eStream> stream = StoreImageTgaHeader(name, width, height, bytesPerPixel);
    if (!stream)
        return false;
    // Computed in 64 bits, since the largest accepted image exceeds the range of int.
    const int64_t bytes = int64_t(width) * height * bytesPerPixel;
    const auto* p = static_cast<const uint8_t*>(data);
    for (int64_t done = 0; done < bytes;) {
        // Blocks of at most 1 MiB keep each count within int. For 1000 x 1000 x 4 there are three
        // full blocks and a last one of 854272 bytes.
        const int chunk = int(std::min<int64_t>(bytes - done, 1 << 20));
        stream->Write(p + done, chunk);
        done += chunk;
    }
    return true;
}

}  // namespace xRender::xBitmap

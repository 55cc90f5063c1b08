// Uncompressed TGA images written through the repository.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "io/repository.h"
#include "io/stream.h"
#include "render/bitmap/bitmap.h"

namespace xRender::xBitmap {

bool StoreImageTga(const string& name, int width, int height, int bytesPerPixel, const void* data)
{
    if (width <= 0 || height <= 0 || width > 0xffff || height > 0xffff ||
        (bytesPerPixel != 1 && bytesPerPixel != 3 && bytesPerPixel != 4) || !data)
        return false;
    const std::unique_ptr<xIo::eStream> stream(
        xIo::GetStream(xIo::eResourceName(name.c_str()), xIo::eModeWrite | xIo::eModeCreate, xIo::defaultBufferSize));
    if (!stream)
        return false;
    const uint8_t header[18] = {0,
                                0,
                                uint8_t(bytesPerPixel == 1 ? 3 : 2),
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                0,
                                uint8_t(width & 0xff),
                                uint8_t(width >> 8),
                                uint8_t(height & 0xff),
                                uint8_t(height >> 8),
                                uint8_t(bytesPerPixel * 8),
                                uint8_t(bytesPerPixel == 4 ? 8 : 0)};
    stream->Write(header, int(sizeof header));
    const int64_t bytes = int64_t(width) * height * bytesPerPixel;
    const auto* p = static_cast<const uint8_t*>(data);
    for (int64_t done = 0; done < bytes;) {
        const int chunk = int(std::min<int64_t>(bytes - done, 1 << 20));
        stream->Write(p + done, chunk);
        done += chunk;
    }
    return true;
}

}  // namespace xRender::xBitmap

/*
 * Makes MPEG-4 test frames with the Xvid encoder. One shared loop creates an encoder, has a paint
 * function fill each source picture, and collects what the encoder writes, one string per call
 * that gave bytes. The three public functions differ in what they paint: flat colours, repeatable
 * noise or a moving pattern.
 */
#include "tests/video/xvid_frames.h"

#include <xvid.h>

#include <stdexcept>

namespace xVideoTest {

namespace {

// Each source picture from its index.
template <class Paint>
std::vector<std::string> Encode(int width, int height, int count, int bframes, Paint paint)
{
    // The library has to be set up before an encoder is created; doing it on each call spares the
    // callers an order to keep.
    xvid_gbl_init_t init = {};
    init.version = XVID_VERSION;
    xvid_global(nullptr, XVID_GBL_INIT, &init, nullptr);
    xvid_enc_create_t create = {};
    create.version = XVID_VERSION;
    create.width = width;
    create.height = height;
    // One step of 1/25 second per frame, which matches the 40,000 microseconds of the AVI header.
    create.fincr = 1;
    create.fbase = 25;
    create.max_key_interval = 250;
    create.max_bframes = bframes;
    create.bquant_ratio = 150;
    create.bquant_offset = 100;
    if (xvid_encore(nullptr, XVID_ENC_CREATE, &create, nullptr) < 0)
        throw std::runtime_error("the encoder was refused");
    std::vector<std::string> frames;
    std::vector<uint8_t> picture(size_t(width) * size_t(height) * 4);
    std::vector<uint8_t> out(picture.size() + 65536);
    // One call per source picture, then calls without one until the
    // encoder has written what it held back.
    for (size_t i = 0; i <= size_t(count) + size_t(bframes) + 1; ++i) {
        xvid_enc_frame_t frame = {};
        frame.version = XVID_VERSION;
        frame.vop_flags = XVID_VOP_HALFPEL;
        frame.quant = 3;
        frame.type = XVID_TYPE_AUTO;
        frame.bitstream = out.data();
        frame.length = int(out.size());
        if (i < size_t(count)) {
            paint(i, picture);
            frame.input.csp = XVID_CSP_BGRA;
            frame.input.plane[0] = picture.data();
            frame.input.stride[0] = width * 4;
        } else {
            frame.input.csp = XVID_CSP_NULL;
        }
        const int bytes = xvid_encore(create.handle, XVID_ENC_ENCODE, &frame, nullptr);
        // No bytes while pictures remain means that the encoder is holding one back, so the loop
        // goes on; after the last picture it means that nothing is left. The bytes are copied, as
        // the next call overwrites the buffer.
        if (bytes > 0)
            frames.emplace_back(reinterpret_cast<const char*>(out.data()), size_t(bytes));
        else if (i >= size_t(count))
            break;
    }
    xvid_encore(create.handle, XVID_ENC_DESTROY, nullptr, nullptr);
    return frames;
}

}  // namespace

std::vector<std::string> EncodeFlat(int width, int height, const std::vector<eColour>& colours, int bframes)
{
    return Encode(width, height, int(colours.size()), bframes, [&colours](size_t i, std::vector<uint8_t>& picture) {
        for (size_t p = 0; p < picture.size(); p += 4) {
            picture[p] = colours[i].b;
            picture[p + 1] = colours[i].g;
            picture[p + 2] = colours[i].r;
            picture[p + 3] = 255;
        }
    });
}

std::vector<std::string> EncodeNoise(int width, int height, int count)
{
    // The fixed seed gives the same pictures on every run, and the state carries over from one to
    // the next, so they differ and compress badly.
    uint32_t state = 12345;
    return Encode(width, height, count, 0, [&state](size_t, std::vector<uint8_t>& picture) {
        for (uint8_t& byte : picture) {
            state = state * 1103515245u + 12345u;
            byte = uint8_t(state >> 24);
        }
    });
}

std::vector<std::string> EncodeMoving(int width, int height, int count)
{
    return Encode(width, height, count, 0, [width, height](size_t i, std::vector<uint8_t>& picture) {
        const int shift = int(i) * 3;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* pixel = &picture[(size_t(y) * size_t(width) + size_t(x)) * 4];
                // The pattern moves 3 pixels a frame and wraps at 256. In frame 10 the corner (0,
                // 0) has band 30: blue 60, green 10, red 225.
                const int band = x + y + shift;
                pixel[0] = uint8_t(band * 2);
                pixel[1] = uint8_t(band / 3 + y);
                pixel[2] = uint8_t(255 - band);
                pixel[3] = 255;
            }
    });
}

}  // namespace xVideoTest

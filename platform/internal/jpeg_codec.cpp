// The JPEG codec behind platform/image_jpeg.h. The library reports errors
// by a long jump: the functions that set the jump point hold only plain
// data of their own, so nothing is left undestroyed.
#include <csetjmp>
#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/image_jpeg.h"

namespace xPlatform::xImage {

namespace {

struct eJumpError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<eJumpError*>(info->err)->jump, 1);
}

// Warnings of a damaged file are not printed.
void Quiet(j_common_ptr, int) {}

// The most scans a progressive file may have. libjpeg's own progressive
// script writes 10 (6 for grey), and one that refines every bit of each
// band of three components stays well under this; each scan costs a pass
// over all the image's blocks, so a file of many empty scans would take
// time out of all proportion to its bytes.
constexpr int kMostScans = 64;

// Called by the library as it reads: past kMostScans the decode ends as
// an error does.
void ScanBound(j_common_ptr common)
{
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > kMostScans)
        JumpOut(common);
}

jpeg_error_mgr* Errors(eJumpError* error)
{
    jpeg_std_error(&error->manager);
    error->manager.error_exit = &JumpOut;
    error->manager.emit_message = &Quiet;
    return &error->manager;
}

// Reads the header, and with texels the pixels (resized to the header's
// size once it is known and accepted), or into rows when given (the size
// must then be the one in width and height).
bool Decode(const uint8_t* bytes, size_t size, uint32_t maxSide, uint32_t* width, uint32_t* height,
            std::vector<uint32_t>* texels, uint32_t* rows = nullptr, size_t pitch = 0)
{
    jpeg_decompress_struct info;
    eJumpError error;
    info.err = Errors(&error);
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = &ScanBound;
    info.progress = &progress;
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (rows != nullptr && (info.image_width != *width || info.image_height != *height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    *width = info.image_width;
    *height = info.image_height;
    if ((texels == nullptr && rows == nullptr) || *width == 0 || *height == 0 || *width > maxSide || *height > maxSide) {
        jpeg_destroy_decompress(&info);
        return texels == nullptr && rows == nullptr && *width != 0 && *height != 0;
    }
    // Bytes blue, green, red, alpha: the texel words of a little-endian
    // machine.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    if (rows == nullptr)
        texels->resize(size_t(*width) * *height);
    uint32_t* const out = rows != nullptr ? rows : texels->data();
    const size_t step = rows != nullptr ? pitch : *width;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(out + size_t(info.output_scanline) * step);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool Encode(const uint32_t* texels, uint32_t width, uint32_t height, size_t pitch, unsigned char** out,
            unsigned long* outSize)
{
    jpeg_compress_struct info;
    eJumpError error;
    info.err = Errors(&error);
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, jpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library reads the rows only.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(texels + info.next_scanline * pitch));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool JpegSize(const uint8_t* bytes, size_t size, uint32_t* width, uint32_t* height)
{
    *width = *height = 0;
    return size > 0 && Decode(bytes, size, 0, width, height, nullptr);
}

bool DecodeJpeg(const uint8_t* bytes, size_t size, uint32_t maxSide, uint32_t* width, uint32_t* height,
                std::vector<uint32_t>* texels)
{
    texels->clear();
    *width = *height = 0;
    if (size == 0 || !Decode(bytes, size, maxSide, width, height, texels)) {
        texels->clear();
        return false;
    }
    return true;
}

bool DecodeJpegInto(const uint8_t* bytes, size_t size, uint32_t width, uint32_t height, uint32_t* rows, size_t pitch)
{
    uint32_t w = width, h = height;
    return size > 0 && width > 0 && height > 0 && pitch >= width &&
           Decode(bytes, size, std::max(width, height), &w, &h, nullptr, rows, pitch);
}

bool EncodeJpeg(const uint32_t* texels, uint32_t width, uint32_t height, size_t pitch, std::vector<uint8_t>* file)
{
    file->clear();
    if (width == 0 || height == 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION)
        return false;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const bool done = Encode(texels, width, height, pitch, &out, &outSize);
    if (done)
        file->assign(out, out + outSize);
    std::free(out);
    return done;
}

}  // namespace xPlatform::xImage

#pragma once
// The image formats' creators, registered by the library in the order BMP,
// DDS, JPG, TGA, and the lookup of a format's record.
#include "render/bitmap/bitmap_image.h"

namespace xRender::xBitmap::xInternal {

RENDER_LOCAL eImage* NewImageBMP();
RENDER_LOCAL eImage* NewImageDDS();
RENDER_LOCAL eImage* NewImageJPG();
RENDER_LOCAL eImage* NewImageTGA();
// The record registered under the key.
RENDER_LOCAL const eImageInfo* InfoOf(const char* key);

}  // namespace xRender::xBitmap::xInternal

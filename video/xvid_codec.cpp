/*
 * Load resolves two entry points from the library, runs the global setup, then creates the decoder
 * that Decode passes to decore_. Decode tests none of these pointers, so it needs a Load that
 * returned true. A Load that fails midway leaves the cleanup to the destructor.
 */
#include "video/internal/xvid_codec.h"

#include <dlfcn.h>

namespace xVideo::xInternal {

namespace {

// The codec's interface version 1.1.0, which every later 1.x library takes.
constexpr int interfaceVersion = 0x10100;

}  // namespace

eXvidCodec::~eXvidCodec()
{
    // The decoder goes first: decore_ points into the library and must not be called after
    // dlclose.
    if (decoder_)
        decore_(decoder_, XVID_DEC_DESTROY, nullptr, nullptr);
    if (library_)
        dlclose(library_);
}

bool eXvidCodec::Load(const char* file)
{
    library_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library_)
        return false;
    global_ = reinterpret_cast<eEntry>(dlsym(library_, "xvid_global"));
    decore_ = reinterpret_cast<eEntry>(dlsym(library_, "xvid_decore"));
    if (!global_ || !decore_)
        return false;
    xvid_gbl_init_t init = {};
    init.version = interfaceVersion;
    global_(nullptr, XVID_GBL_INIT, &init, nullptr);
    xvid_dec_create_t create = {};
    create.version = interfaceVersion;
    if (decore_(nullptr, XVID_DEC_CREATE, &create, nullptr) != 0)
        return false;
    decoder_ = create.handle;
    return decoder_ != nullptr;
}

int eXvidCodec::Decode(const void* bits, int length, void* pixels, int pitch, xvid_dec_stats_t& stats)
{
    xvid_dec_frame_t frame = {};
    frame.version = interfaceVersion;
    frame.bitstream = const_cast<void*>(bits);
    frame.length = length;
    // Without pixels the decoder is told to write none, whatever it finds.
    frame.output.csp = pixels ? XVID_CSP_BGRA : XVID_CSP_NULL;
    frame.output.plane[0] = pixels;
    frame.output.stride[0] = pixels ? pitch : 0;
    // Cleared on each call, so a type left from the previous picture is not taken for a new one.
    stats = {};
    stats.version = interfaceVersion;
    return decore_(decoder_, XVID_DEC_DECODE, &frame, &stats);
}

}  // namespace xVideo::xInternal

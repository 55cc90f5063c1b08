// The video library's process-wide state: the codec's file name and the
// library in the start-up list.
#include <string>

#include "base/debug.h"
#include "video/internal/codec_file.h"

namespace xVideo::xInternal {

namespace {

constexpr const char* defaultCodecFile = "libxvidcore.so.4";
std::string codecFile = defaultCodecFile;

const xDebug::eRegisterLib registration("loom", "video");

}  // namespace

const char* CodecFile() { return codecFile.c_str(); }

void SetCodecFile(const char* file) { codecFile = file ? file : defaultCodecFile; }

}  // namespace xVideo::xInternal

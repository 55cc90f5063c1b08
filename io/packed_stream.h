#pragma once
// A memory stream that packs its content into one zlib stream and back.
// Packed form: the unpacked length (32 bits, little-endian), then the zlib
// stream (header, deflate data, Adler-32) of the content.
#include "io/buffer_stream.h"
#include "io/io_api.h"

namespace xIo {

// zlib's compression levels: 0 to 9, or -1 for its default.
enum eCompressLevel : int {
    eCompressDefault = -1,
    eCompressNone = 0,
    eCompressFastest = 1,
    eCompressBest = 9,
};

class IO_API eMemoryStreamPacked : public eMemoryStream {
public:
    explicit eMemoryStreamPacked(int capacity = defaultBufferSize);

    // Replaces the content by its packed form and rewinds. On failure the
    // content stays as it was and the result is false.
    bool Pack(eCompressLevel level);
    // Replaces the packed form by the content and rewinds. Packed data that
    // is corrupt, or whose stored length disagrees with it, stays as it was;
    // the stream is marked failed and the result is false.
    bool Unpack();
};

}  // namespace xIo

#pragma once
// Text written to a stream that the text stream owns.
#include "io/io_api.h"
#include "io/name.h"
#include "io/stream.h"

namespace xIo {

class IO_API eTextStream {
public:
    // Takes ownership of stream.
    explicit eTextStream(eStream* stream);
    // Opens a file stream on name with the default buffer size.
    eTextStream(const eName<eFileNameTag>& name, int mode);
    ~eTextStream();
    eTextStream(const eTextStream&) = delete;
    eTextStream& operator=(const eTextStream&) = delete;

    eStream* Stream() const { return stream_; }
    // The text's bytes: no length, no terminating zero.
    eTextStream& WriteStr(const char* text);
    eTextStream& operator<<(eTextStream& (*manipulator)(eTextStream&)) { return manipulator(*this); }

private:
    eStream* stream_;
};

}  // namespace xIo

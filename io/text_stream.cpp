/*
 * Writes C strings to a stream held by raw pointer, which the destructor deletes whichever
 * constructor supplied it.
 */
#include "io/text_stream.h"

#include <cstring>

#include "io/file_stream.h"

namespace xIo {

eTextStream::eTextStream(eStream* stream) : stream_(stream) {}

eTextStream::eTextStream(const eName<eFileNameTag>& name, int mode)
{
    auto* file = new eFileStream;
    file->Open(name, mode, defaultBufferSize);
    stream_ = file;
}

eTextStream::~eTextStream()
{
    delete stream_;
}

eTextStream& eTextStream::WriteStr(const char* text)
{
    // A null stream or null text writes nothing.
    if (stream_ && text)
        stream_->Write(text, int(std::strlen(text)));
    return *this;
}

}  // namespace xIo

#pragma once
// A stream on a disk file. A file opened for writing is written under its
// name with ".tmp" appended and takes its own name when the stream closes,
// so that an interrupted or failed save never replaces a good file. The
// temporary is always created afresh (a stale one or a link at its name is
// replaced, never followed); unless the mode starts empty, it starts as a
// copy of the file, so the file ends holding exactly what was written to it.
#include "io/io_api.h"
#include "io/name.h"
#include "io/stream.h"

namespace xIo {

class IO_API eFileStream : public eStream {
public:
    eFileStream() = default;
    ~eFileStream() override;

    // False when the open failed (the stream's not-open bit is set then).
    bool Open(const eName<eFileNameTag>& name, int mode, int bufferSize);
    // Writes out what is buffered and gives the file its name. A file whose
    // writing failed keeps its old content and the stream is marked failed.
    void Close();
    bool IsReadyToUse() const { return fd_ != -1; }

    void Flush() override;
    void Trunc() override;

protected:
    void Overflow() override;
    void Underflow() override { Fresh(); }
    // Refills the buffer from the file at the window's base.
    void Fresh();

    string name_;
    int32_t fd_ = -1;
    // A write, flush or close of the descriptor failed.
    bool writeFailed_ = false;
};

}  // namespace xIo

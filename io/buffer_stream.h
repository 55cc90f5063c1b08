#pragma once
// Streams over memory: a window on a caller's block, and a stream that owns a
// growing block.
#include "io/io_api.h"
#include "io/stream.h"

namespace xIo {

// A window on a block the caller owns. It reads the block; after Open it
// also writes into it, but never beyond it: a seek past the block stops at
// its end, where writing fails.
class IO_API eBufferStream : public eStream {
public:
    eBufferStream() = default;
    eBufferStream(const void* block, unsigned long length);

    void Assign(const void* block, unsigned long length);
    uint8_t* Buffer() const { return begin_; }

    void Flush() override;
    // Makes the stream writable.
    virtual void Open();

protected:
    // The block cannot grow: only ends a seek beyond it at its end.
    void Overflow() override;
    void Underflow() override {}
};

// Marks the construction of a memory stream without a buffer.
enum ZerotType { Zerot };

// A stream in memory that grows as it is written: by its step, or to twice
// its buffer where that is more. Its window is always its whole buffer: a
// seek beyond the buffer grows it to the target. Bytes between the data and
// a later write read as zeros.
class IO_API eMemoryStream : public eBufferStream {
public:
    explicit eMemoryStream(int capacity = 256, int step = 256);
    explicit eMemoryStream(ZerotType);
    ~eMemoryStream() override;

    eStream& CopyFrom(eStream& source, int count) override;
    // Cuts the data at the position; the bytes cut off become zeros.
    void Trunc() override;

    int Step() const { return step_; }

protected:
    void Overflow() override;
    // Grows the buffer to at least n bytes, keeping the position; the new
    // bytes are zeros.
    void ResizeBuffer(int n);

    int32_t step_ = 0;
};

}  // namespace xIo

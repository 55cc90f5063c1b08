#pragma once
// A fixed buffer of bytes read from a chunk reader: the unread bytes start
// at the read position; once more than half is used, the rest moves to the
// front and the freed space is filled again.
#include <cstdint>
#include <vector>

#include "video/internal/chunk_reader.h"

namespace xVideo::xInternal {

class VIDEO_LOCAL eByteBuffer {
public:
    // Allocates the capacity, and a few zero bytes past it that a decoder
    // reading whole words beyond its input finds.
    void Allocate(int capacity);
    void Free();

    // Fills the free space from the reader.
    void Fill(eChunkReader& reader);
    // Moves and fills once more than half is used; false when the reader
    // had already finished.
    bool Refill(eChunkReader& reader);
    // Marks bytes read; at most the bytes available.
    void Advance(int count);
    void Drop() { available_ = 0; }

    const uint8_t* Data() const { return bytes_.data() + read_; }
    int Available() const { return available_; }

private:
    std::vector<uint8_t> bytes_;
    int capacity_ = 0;
    int read_ = 0;
    int available_ = 0;
};

}  // namespace xVideo::xInternal

/*
 * Holds the unread bytes as a window of available_ bytes starting at read_ inside one allocation.
 * Fill appends behind the window, Advance shrinks it from the front, and Refill slides it back to
 * the start. Allocate has to come first.
 */
#include "video/internal/byte_buffer.h"

#include <algorithm>
#include <cstring>

namespace xVideo::xInternal {

namespace {

constexpr int guardBytes = 16;

}  // namespace

void eByteBuffer::Allocate(int capacity)
{
    bytes_.assign(size_t(capacity) + guardBytes, 0);
    capacity_ = capacity;
    read_ = 0;
    available_ = 0;
}

void eByteBuffer::Free()
{
    std::vector<uint8_t>().swap(bytes_);
    capacity_ = read_ = available_ = 0;
}

void eByteBuffer::Fill(eChunkReader& reader)
{
    const int end = read_ + available_;
    available_ += reader.Read(bytes_.data() + end, capacity_ - end);
}

bool eByteBuffer::Refill(eChunkReader& reader)
{
    if (read_ <= capacity_ / 2)
        return true;
    std::memmove(bytes_.data(), bytes_.data() + read_, size_t(available_));
    read_ = 0;
    // The leftover bytes are already at the front, so false can come with data still available.
    if (reader.State() == eChunkReader::eFinished)
        return false;
    Fill(reader);
    return true;
}

void eByteBuffer::Advance(int count)
{
    count = std::min(count, available_);
    read_ += count;
    available_ -= count;
}

}  // namespace xVideo::xInternal
